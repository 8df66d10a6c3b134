/*
 * Writes value in decimal and puts the separator before a digit when that digit and the digits
 * after it in its run number a multiple of three. A character that is not a digit, such as the
 * minus sign, is copied as is and starts a new run.
 */
#include "formatNumber.h"

#include <cctype>

namespace kel {

std::string formatNumber(int32_t value, const std::string& separator)
{
    const std::string digits = std::to_string(value);
    std::string text;
    text.reserve(digits.size() + digits.size() / 3 * separator.size());
    // Count each run of digits from its right end.
    std::size_t runEnd = 0;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(digits[i]))) {
            text += digits[i];
            continue;
        }
        // At the first digit of a run, finds where the run ends.
        if (i == 0 || !std::isdigit(static_cast<unsigned char>(digits[i - 1]))) {
            runEnd = i;
            while (runEnd < digits.size() && std::isdigit(static_cast<unsigned char>(digits[runEnd])))
                ++runEnd;
        }
        const std::size_t digitsLeft = runEnd - i;
        // -1234567 gives "-1,234,567": at '2', digitsLeft is 6 and at '5' it is 3.
        if (i > 0 && std::isdigit(static_cast<unsigned char>(digits[i - 1])) && digitsLeft % 3 == 0)
            text += separator;
        text += digits[i];
    }
    return text;
}

} // namespace kel
