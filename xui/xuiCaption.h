// The line-break escapes of captions. Inside a caption, backslash n starts a new line; backslash
// h and two characters d1 d2 starts a new line moved down by the number d1 d2 (a character that is
// not a digit, or that is missing at the end of the caption, reads as 0). A backslash followed by
// anything else is an ordinary character. Measuring and drawing split captions here, so they
// always agree on the lines.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace kel {

struct xuiCaptionLine {
    enum Break : int32_t {
        FIRST = 0,  // the caption's first line
        NEW_LINE,   // backslash n: down by three quarters of the line height
        MOVED_DOWN, // backslash h d1 d2: down by the number
    };

    std::u32string_view text;
    Break lineBreak = FIRST;
    int32_t down = 0; // the number of a MOVED_DOWN break
};

// Always at least one line; the views point into caption.
std::vector<xuiCaptionLine> splitCaption(std::u32string_view caption);

} // namespace kel
