// The one formatter for format strings that come from data (labels, string tables): printf's
// directives for integers and text, written into a growable string. The arguments carry their
// type, so a directive whose argument is missing or of the wrong type prints nothing instead of
// reading memory it was never given, and no output is ever cut to a fixed buffer.
//
// Understood: %d %i %u %x %X %o (integers), %c (an integer as one byte), %s (text), %% (a percent
// sign), each with the flags "-+ 0#", a width and a precision ("%.02d" is two digits at least);
// length modifiers (h, l, ll, z, ...) are accepted and ignored. A width or precision written as
// '*', or any other conversion, prints nothing and uses up one argument. Widths and precisions
// are capped at kSafeFormatMaxField so that a data error cannot ask for gigabytes.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace kel {

inline constexpr int kSafeFormatMaxField = 1024;

class SafeFormatArg {
public:
    SafeFormatArg(int32_t value) : value_(int64_t{value}) {}
    SafeFormatArg(int64_t value) : value_(value) {}
    SafeFormatArg(uint32_t value) : value_(int64_t{value}) {}
    SafeFormatArg(std::string_view text) : value_(text) {}
    SafeFormatArg(const char* text) : value_(std::string_view(text ? text : "")) {}
    SafeFormatArg(const std::string& text) : value_(std::string_view(text)) {}

    const int64_t* integer() const { return std::get_if<int64_t>(&value_); }
    const std::string_view* text() const { return std::get_if<std::string_view>(&value_); }

private:
    std::variant<int64_t, std::string_view> value_;
};

// Appends format with args to out.
void safeFormatAppend(std::string& out, std::string_view format, std::span<const SafeFormatArg> args);

inline std::string safeFormat(std::string_view format, std::initializer_list<SafeFormatArg> args = {})
{
    std::string out;
    safeFormatAppend(out, format, std::span<const SafeFormatArg>(args.begin(), args.size()));
    return out;
}

} // namespace kel
