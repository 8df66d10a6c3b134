/*
 * Splits a decoded caption into lines at its break escapes and tags each line with the break that
 * opened it. The scan remembers where the current line began; each escape closes the text before
 * it and opens the next line. Whatever follows the last escape always becomes the final line, so
 * an empty caption still gives one empty FIRST line.
 */
#include "xuiCaption.h"

#include <algorithm>

namespace kel {

namespace {

int32_t digitValue(std::u32string_view text, std::size_t index)
{
    if (index >= text.size() || text[index] < U'0' || text[index] > U'9')
        return 0;
    return static_cast<int32_t>(text[index] - U'0');
}

} // namespace

std::vector<xuiCaptionLine> splitCaption(std::u32string_view caption)
{
    std::vector<xuiCaptionLine> lines;
    std::size_t start = 0;
    xuiCaptionLine current;
    std::size_t i = 0;
    while (i < caption.size()) {
        // A backslash as the caption's last character is not an escape and stays in the text.
        const bool escape = caption[i] == U'\\' && i + 1 < caption.size();
        const char32_t kind = escape ? caption[i + 1] : 0;
        if (kind != U'n' && kind != U'h') {
            ++i;
            continue;
        }
        current.text = caption.substr(start, i - start);
        lines.push_back(current);
        if (kind == U'n') {
            current = {{}, xuiCaptionLine::NEW_LINE, 0};
            i += 2;
        } else {
            // A caption that ends inside the escape reads its missing digits as 0, never past its end.
            current = {{}, xuiCaptionLine::MOVED_DOWN, digitValue(caption, i + 2) * 10 + digitValue(caption, i + 3)};
            // For "a\h12b", the line "a" closes, the next line goes down 12, and i jumps past the
            // four-character escape to "b". For a caption ending in "\h1", the line goes down 10
            // and i stops at the end.
            i = std::min(i + 4, caption.size());
        }
        start = i;
    }
    current.text = caption.substr(start);
    lines.push_back(current);
    return lines;
}

} // namespace kel
