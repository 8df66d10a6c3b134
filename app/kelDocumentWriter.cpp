/*
 * Builds one of the game's XML files as text in out_. The constructor writes the head, and each
 * begin, attribute and end call appends to it in document order. finish appends the closing
 * "</xui>" line and moves the text out. The text and id values pass through escape, while integer,
 * decimal and flag write only digits, a point, a minus sign or the words true and false, which
 * need no escaping.
 */
#include "kelDocumentWriter.h"

#include "platform/atomicFile.h"

#include <charconv>
#include <cmath>

namespace kel {

namespace {

// The namespace prefix of each element begun with beginElement and of the container's closing tag;
// beginPlainElement and label leave it off.
constexpr std::string_view kPrefix = "vnr";

// XML 1.0 allows no control characters but tab, line feed and carriage return.
bool forbiddenInXml(char c)
{
    // The cast to unsigned keeps bytes of 0x80 and above (UTF-8 lead and continuation bytes) from
    // turning negative and counting as controls: 0x1B is dropped, 0xC3 is kept.
    auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r';
}

} // namespace

// Delegates with the two texts joined by ", ", so "A" and "B" give the comment "A, B".
kelDocumentWriter::kelDocumentWriter(std::string_view versionText, std::string_view productVersionText)
    : kelDocumentWriter(std::string(versionText) + ", " + std::string(productVersionText))
{
}

// out_ starts as the head, so every later call appends after the opening <xui> line.
kelDocumentWriter::kelDocumentWriter(std::string_view comment) : out_(head(comment))
{
}

std::string kelDocumentWriter::head(std::string_view comment)
{
    // The comment is escaped like an attribute value, and every line ends in CR LF.
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<!-- " + escape(comment) + " -->\r\n<xui>\r\n";
}

// The tag is left open: attributes are appended next, then endElement or a '>' closes it.
kelDocumentWriter& kelDocumentWriter::beginElement(std::string_view name, int indent)
{
    indentBy(indent);
    out_ += '<';
    out_ += kPrefix;
    out_ += ':';
    out_ += name;
    return *this;
}

kelDocumentWriter& kelDocumentWriter::beginPlainElement(std::string_view name, int indent)
{
    indentBy(indent);
    out_ += '<';
    out_ += name;
    return *this;
}

kelDocumentWriter& kelDocumentWriter::integer(std::string_view name, int32_t value)
{
    attribute(name, std::to_string(value));
    return *this;
}

kelDocumentWriter& kelDocumentWriter::decimal(std::string_view name, double value)
{
    attribute(name, decimalText(value));
    return *this;
}

kelDocumentWriter& kelDocumentWriter::flag(std::string_view name, bool value)
{
    attribute(name, value ? "true" : "false");
    return *this;
}

kelDocumentWriter& kelDocumentWriter::text(std::string_view name, std::string_view value)
{
    attribute(name, escape(value));
    return *this;
}

kelDocumentWriter& kelDocumentWriter::endElement(Close close)
{
    out_ += close == Close::Spaced ? " />" : "/>";
    endLine();
    return *this;
}

// The id is escaped, and the tag closes with '>' so that children can follow until closeContainer.
kelDocumentWriter& kelDocumentWriter::openContainer(std::string_view id, int indent)
{
    beginElement("container", indent);
    attribute("id", escape(id));
    out_ += '>';
    endLine();
    return *this;
}

kelDocumentWriter& kelDocumentWriter::closeContainer(int indent)
{
    indentBy(indent);
    out_ += "</";
    out_ += kPrefix;
    out_ += ":container>";
    endLine();
    return *this;
}

kelDocumentWriter& kelDocumentWriter::label(std::string_view caption, int indent)
{
    return beginPlainElement("label", indent).text("caption", caption).endElement();
}

// Moving out_ leaves the writer's buffer in a valid but unspecified state, so any later call
// builds on that; the writer is used once.
std::string kelDocumentWriter::finish()
{
    out_ += "</xui>";
    endLine();
    return std::move(out_);
}

void kelDocumentWriter::writeTo(const std::string& path)
{
    // The finished text goes to writeFileAtomically in a single call, and its errors reach the
    // caller.
    writeFileAtomically(path, finish());
}

std::string kelDocumentWriter::escape(std::string_view text)
{
    std::string escaped;
    // The input length is reserved up front: escapes grow the text and dropped controls shrink it.
    escaped.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '"': escaped += "&quot;"; break;
        case '&': escaped += "&amp;"; break;
        case '\'': escaped += "&apos;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        default:
            // Any other byte below 0x20 except tab, LF and CR is dropped, so "a\x01b" becomes
            // "ab".
            if (!forbiddenInXml(c))
                escaped += c;
        }
    }
    return escaped;
}

std::string kelDocumentWriter::decimalText(double value)
{
    // A value that is not a number would read back as 0 anyway; say so in the file.
    if (!std::isfinite(value))
        return "0.000000";
    // std::to_chars never looks at the locale, unlike printf's "%f".
    char buffer[512];
    // Fixed notation with six decimals: 2.5 gives "2.500000" and -0.125 gives "-0.125000". The
    // largest finite double has 309 digits before the point, so with its sign, point and decimals
    // it fits in 512 bytes.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    // A failure (errc::value_too_large) falls back to writing zero.
    if (result.ec != std::errc())
        return "0.000000";
    return std::string(buffer, result.ptr);
}

void kelDocumentWriter::indentBy(int indent)
{
    // A negative indent writes no tabs instead of wrapping round to a huge size_t count.
    out_.append(static_cast<size_t>(indent > 0 ? indent : 0), '\t');
}

void kelDocumentWriter::attribute(std::string_view name, std::string_view rawValue)
{
    // The value is written as given, so callers escape first where needed, as text and
    // openContainer do.
    out_ += ' ';
    out_ += name;
    out_ += "=\"";
    out_ += rawValue;
    out_ += '"';
}

} // namespace kel
