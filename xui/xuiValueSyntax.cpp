/*
 * Turns attribute value texts into engine values: booleans, alignments, node flag bitmasks and
 * colours. Colours go through a small cursor scanner that matches literal words and signed
 * integers after skipping blanks. scanComponents drives that scanner over the "word(n, n, ...)"
 * pattern and writes each number into the colour as soon as it is read. The *Attribute helpers
 * first check that the attribute is present, then convert its substituted text with these readers
 * or with readInteger and readDecimal.
 */
#include "xuiValueSyntax.h"

#include "platform/numberReaders.h"
#include "xuiTypes.h"

#include <algorithm>
#include <array>
#include <limits>

namespace kel {

namespace {

bool isBlank(char c)
{
    // The six characters isspace accepts in the C locale.
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Walks a colour text the way a scan format does: a blank in the format matches any run of
// blanks, including none; a literal must match exactly; a number needs at least one digit.
class ColourScanner {
public:
    explicit ColourScanner(std::string_view text) : text_(text) {}

    bool literal(std::string_view word)
    {
        skipBlanks();
        // substr is shorter near the end of the text, so a word cut off by the end of the text
        // fails to match instead of reading past it.
        if (text_.substr(pos_, word.size()) != word)
            return false;
        pos_ += word.size();
        return true;
    }

    bool number(int32_t& out)
    {
        skipBlanks();
        std::size_t at = pos_;
        bool negative = false;
        if (at < text_.size() && (text_[at] == '+' || text_[at] == '-'))
            negative = text_[at++] == '-';
        // A sign with no digit after it fails without consuming the sign, so the cursor stays
        // before it.
        if (at >= text_.size() || text_[at] < '0' || text_[at] > '9')
            return false;
        int64_t value = 0;
        for (; at < text_.size() && text_[at] >= '0' && text_[at] <= '9'; ++at)
            value = std::min<int64_t>(value * 10 + (text_[at] - '0'), int64_t{1} << 32);
        value = negative ? -value : value;
        out = static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                       std::numeric_limits<int32_t>::max()));
        pos_ = at;
        return true;
    }

private:
    void skipBlanks()
    {
        while (pos_ < text_.size() && isBlank(text_[pos_]))
            ++pos_;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

// Scans "word ( n , n , ... )" and stores each number as it is read, as a scan function does;
// returns how many were stored.
int scanComponents(std::string_view text, std::string_view word, int32_t* const* targets, int count)
{
    ColourScanner scanner(text);
    if (!scanner.literal(word) || !scanner.literal("("))
        return 0;
    for (int i = 0; i < count; ++i) {
        // A comma is required only between numbers. The first failing step returns how many
        // numbers were stored, and nothing after the last number, the closing parenthesis
        // included, is checked.
        if ((i > 0 && !scanner.literal(",")) || !scanner.number(*targets[i]))
            return i;
    }
    return count;
}

int32_t clampComponent(int32_t value)
{
    return std::clamp<int32_t>(value, 0, 255);
}

struct FlagKeyword {
    std::string_view word;
    int32_t bit;
};

constexpr std::array<FlagKeyword, 4> kFlagKeywords{{
    {"traverse", XUI_FLAG_TRAVERSE},
    {"update", XUI_FLAG_UPDATE},
    {"render", XUI_FLAG_RENDER},
    {"events", XUI_FLAG_EVENTS},
}};

int32_t flagOf(std::string_view word)
{
    for (const FlagKeyword& keyword : kFlagKeywords) {
        if (keyword.word == word)
            return keyword.bit;
    }
    return 0;
}

} // namespace

bool readBoolean(std::string_view text)
{
    return text == "true";
}

int32_t readHAlign(std::string_view text)
{
    return text == "center" ? XUI_HALIGN_CENTER : text == "right" ? XUI_HALIGN_RIGHT : XUI_HALIGN_LEFT;
}

int32_t readVAlign(std::string_view text)
{
    return text == "middle" ? XUI_VALIGN_MIDDLE : text == "bottom" ? XUI_VALIGN_BOTTOM : XUI_VALIGN_TOP;
}

void readColour(std::string_view text, xuiColour& colour)
{
    int32_t* const components[] = {&colour.r, &colour.g, &colour.b, &colour.a};
    // The rgb form is tried only when rgba did not give four numbers; what the first scan stored
    // stays, as with the runtime's scan functions.
    if (scanComponents(text, "rgba", components, 4) < 4)
        scanComponents(text, "rgb", components, 3);
    for (int32_t* component : components)
        *component = clampComponent(*component);
}

int32_t readFlags(std::string_view text)
{
    int32_t flags = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        // Runs of blanks and commas collapse, so "render,,events" sets both bits.
        if (isBlank(text[pos]) || text[pos] == ',') {
            ++pos;
            continue;
        }
        std::size_t end = pos;
        while (end < text.size() && !isBlank(text[end]) && text[end] != ',')
            ++end;
        // An unknown word adds 0, and a repeated word sets the same bit again.
        flags |= flagOf(text.substr(pos, end - pos));
        pos = end;
    }
    return flags;
}

int32_t integerAttribute(const xuiXMLAttributes& attributes, std::string_view name, int32_t missing)
{
    // hasAttribute tests the raw pair, while getAttribute returns the text after string-table
    // substitution.
    return attributes.hasAttribute(name) ? readInteger(attributes.getAttribute(name)) : missing;
}

float decimalAttribute(const xuiXMLAttributes& attributes, std::string_view name, float missing)
{
    return attributes.hasAttribute(name) ? static_cast<float>(readDecimal(attributes.getAttribute(name))) : missing;
}

bool booleanAttribute(const xuiXMLAttributes& attributes, std::string_view name, bool missing)
{
    return attributes.hasAttribute(name) ? readBoolean(attributes.getAttribute(name)) : missing;
}

void colourAttribute(const xuiXMLAttributes& attributes, std::string_view name, xuiColour& colour)
{
    if (attributes.hasAttribute(name))
        readColour(attributes.getAttribute(name), colour);
}

} // namespace kel
