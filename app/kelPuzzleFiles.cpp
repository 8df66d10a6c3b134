/*
 * Maps a level file's extension to the screen its puzzle is played on, by a linear search of a
 * fixed table. An extension that is not in the table gives kScreenNone.
 */
#include "kelPuzzleFiles.h"

#include "app/kelScreenTable.h"
#include "platform/sglPath.h"

#include <string_view>

namespace kel {

namespace {

struct kelPuzzleKind {
    std::string_view extension;
    int32_t screen;
};

// No extension appears twice, so the first match is the only one. A new kind needs an extension
// not already listed.
constexpr kelPuzzleKind kPuzzleKinds[] = {
    {"tgl", 10}, {"trg", 11}, {"jsw", 13}, {"wsg", 14}, {"m2g", 17}, {"mtg", 18},
    {"sgl", 20}, {"pog", 12}, {"bpg", 19}, {"ssg", 21}, {"std", 9},
};

} // namespace

int32_t puzzleScreenOf(const std::string& fileName)
{
    const std::string extension = extensionOf(fileName);
    for (const kelPuzzleKind& kind : kPuzzleKinds) {
        if (kind.extension == extension)
            return kind.screen;
    }
    return kScreenNone;
}

} // namespace kel
