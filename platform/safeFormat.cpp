/*
 * Walks a data-supplied format string once. It copies plain text, turns %% into one percent sign,
 * and parses every other directive into a Directive. Each directive takes the next argument in
 * order, whether or not it prints, so a directive that prints nothing does not shift later
 * directives onto the wrong arguments. Integers are printed by rebuilding a printf spec from the
 * parsed parts and calling snprintf twice: once to measure and once to write. Characters and text
 * are padded here by hand.
 */
#include "safeFormat.h"

#include <algorithm>
#include <cstdio>

namespace kel {

namespace {

// One parsed directive. A width or precision of -1 means none was written.
struct Directive {
    std::string flags;
    int width = -1;
    int precision = -1;
    bool starred = false; // a '*' field: its value would come from an argument we do not trust
    char conversion = 0;  // 0: the format ended inside the directive
};

bool isFlag(char c)
{
    return c == '-' || c == '+' || c == ' ' || c == '0' || c == '#';
}

bool isLengthModifier(char c)
{
    return c == 'h' || c == 'l' || c == 'L' || c == 'q' || c == 'j' || c == 'z' || c == 't';
}

// A field of digits, or '*'; position moves past it. -1 when there is neither.
int readField(std::string_view format, std::size_t& position, bool& starred)
{
    if (position < format.size() && format[position] == '*') {
        ++position;
        starred = true;
        return -1;
    }
    if (position >= format.size() || format[position] < '0' || format[position] > '9')
        return -1;
    int value = 0;
    while (position < format.size() && format[position] >= '0' && format[position] <= '9') {
        // Capped at every digit, so a run such as "%99999999999d" can neither overflow int nor
        // exceed the cap; the width becomes 1024.
        value = std::min(value * 10 + (format[position] - '0'), kSafeFormatMaxField);
        ++position;
    }
    return value;
}

// position is just past the '%'; on return it is just past the directive.
Directive readDirective(std::string_view format, std::size_t& position)
{
    Directive directive;
    while (position < format.size() && isFlag(format[position]))
        directive.flags += format[position++];
    directive.width = readField(format, position, directive.starred);
    if (position < format.size() && format[position] == '.') {
        ++position;
        // A '.' with no digits gives precision 0, as in printf, so "%.s" prints no text.
        directive.precision = std::max(0, readField(format, position, directive.starred));
    }
    // Length modifiers are skipped because each argument already carries its own 64-bit or text
    // type.
    while (position < format.size() && isLengthModifier(format[position]))
        ++position;
    if (position < format.size())
        directive.conversion = format[position++];
    return directive;
}

void pad(std::string& out, std::string_view text, const Directive& directive)
{
    const std::size_t width = directive.width > 0 ? static_cast<std::size_t>(directive.width) : 0;
    const std::size_t fill = width > text.size() ? width - text.size() : 0;
    const bool left = directive.flags.find('-') != std::string::npos;
    if (!left)
        out.append(fill, ' ');
    out.append(text);
    if (left)
        out.append(fill, ' ');
}

// The C library formats the number: the directive is rebuilt from checked parts only and the
// argument's type always matches it.
void appendInteger(std::string& out, const Directive& directive, int64_t value)
{
    std::string spec = "%" + directive.flags;
    if (directive.width >= 0)
        spec += std::to_string(directive.width);
    if (directive.precision >= 0)
        spec += "." + std::to_string(directive.precision);
    // Always "ll", matching the long long or unsigned long long passed below, whatever modifier
    // the data wrote. 'i' is rewritten as 'd' because the two print alike.
    spec += "ll";
    spec += directive.conversion == 'i' ? 'd' : directive.conversion;

    const bool isSigned = directive.conversion == 'd' || directive.conversion == 'i';
    // A negative 32-bit value shows as its unsigned 32-bit pattern, as the data's authors expect.
    const unsigned long long bits = value < 0 && value >= INT32_MIN ? uint64_t{static_cast<uint32_t>(value)}
                                                                     : static_cast<uint64_t>(value);
    const auto print = [&](char* buffer, std::size_t size) {
        return isSigned ? std::snprintf(buffer, size, spec.c_str(), static_cast<long long>(value))
                        : std::snprintf(buffer, size, spec.c_str(), bits);
    };
    // This first call only measures the output. A negative result means snprintf failed, and
    // nothing is appended.
    const int length = print(nullptr, 0);
    if (length <= 0)
        return;
    const std::size_t start = out.size();
    // One extra byte holds the terminating zero that snprintf writes; the next resize trims it
    // away.
    out.resize(start + static_cast<std::size_t>(length) + 1);
    print(out.data() + start, static_cast<std::size_t>(length) + 1);
    out.resize(start + static_cast<std::size_t>(length));
}

void appendConversion(std::string& out, const Directive& directive, const SafeFormatArg* arg)
{
    // The caller has already counted this argument as used, so skipping here keeps later arguments
    // aligned.
    if (arg == nullptr || directive.starred)
        return;
    switch (directive.conversion) {
    case 'd':
    case 'i':
    case 'u':
    case 'x':
    case 'X':
    case 'o':
        if (const int64_t* value = arg->integer())
            appendInteger(out, directive, *value);
        return;
    case 'c':
        if (const int64_t* value = arg->integer()) {
            // Only the low byte is printed, so 0x141 prints "A".
            const char byte = static_cast<char>(*value & 0xFF);
            pad(out, std::string_view(&byte, 1), directive);
        }
        return;
    case 's':
        if (const std::string_view* text = arg->text()) {
            // A precision cuts the text to that many bytes before padding: "%.3s" of "abcdef"
            // gives "abc".
            const std::size_t limit = directive.precision >= 0 ? static_cast<std::size_t>(directive.precision)
                                                               : text->size();
            pad(out, text->substr(0, limit), directive);
        }
        return;
    default:
        return;
    }
}

} // namespace

void safeFormatAppend(std::string& out, std::string_view format, std::span<const SafeFormatArg> args)
{
    std::size_t next = 0;
    std::size_t position = 0;
    while (position < format.size()) {
        const std::size_t percent = format.find('%', position);
        if (percent == std::string_view::npos) {
            out.append(format.substr(position));
            return;
        }
        out.append(format.substr(position, percent - position));
        position = percent + 1;
        // %% takes no argument.
        if (position < format.size() && format[position] == '%') {
            out += '%';
            ++position;
            continue;
        }
        const Directive directive = readDirective(format, position);
        // A directive cut off by the end of the format ends the output. The text before it is
        // kept.
        if (directive.conversion == 0)
            return;
        // Past the last argument, a directive still advances next but prints nothing.
        const SafeFormatArg* arg = next < args.size() ? &args[next] : nullptr;
        ++next;
        appendConversion(out, directive, arg);
    }
}

} // namespace kel
