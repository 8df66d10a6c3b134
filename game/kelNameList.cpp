/*
 * Splits comma-separated names into trimmed, non-empty strings, with a helper that strips spaces,
 * tabs and line ends from both ends.
 */
#include "kelNameList.h"

namespace kel {

namespace {

constexpr std::string_view kBlanks = " \t\r\n";

} // namespace

std::string_view trimBlanks(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

std::vector<std::string> splitNameList(std::string_view text)
{
    std::vector<std::string> names;
    while (true) {
        const std::size_t comma = text.find(',');
        const std::string_view name = trimBlanks(text.substr(0, comma));
        if (!name.empty())
            names.emplace_back(name);
        if (comma == std::string_view::npos)
            return names;
        // For " a, ,b" the pieces " a", " " and "b" give "a" and "b"; the blank middle piece is
        // dropped.
        text.remove_prefix(comma + 1);
    }
}

} // namespace kel
