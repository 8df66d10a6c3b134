// The writer of the game's own files (options, high scores, the player list, saved games): the
// head lines, one element a line under the game's "vnr" prefix with its attributes in the order
// they are given, and the closing "</xui>". Lines end in CR LF whatever the host, so the files
// are the same byte for byte on every system. The text is built in memory and then written in one
// piece with writeFileAtomically, so a failed save never leaves half a file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kel {

class kelDocumentWriter {
public:
    // How an element's line closes: "/>", or " />" as the high-score file has it.
    enum class Close { Tight, Spaced };

    // The comment line holds the two version texts.
    kelDocumentWriter(std::string_view versionText, std::string_view productVersionText);
    // The comment line holds comment.
    explicit kelDocumentWriter(std::string_view comment);

    // "<vnr:name"; the attributes follow, then endElement.
    kelDocumentWriter& beginElement(std::string_view name, int indent = 0);
    // "<name": an engine element, without the game's prefix.
    kelDocumentWriter& beginPlainElement(std::string_view name, int indent = 0);
    kelDocumentWriter& integer(std::string_view name, int32_t value);
    // "%f" in the "C" locale: six decimals and a point, whatever the user's language.
    kelDocumentWriter& decimal(std::string_view name, double value);
    kelDocumentWriter& flag(std::string_view name, bool value);
    // Escaped: every text may hold the XML special characters.
    kelDocumentWriter& text(std::string_view name, std::string_view value);
    // "/>" (or " />") and the line end.
    kelDocumentWriter& endElement(Close close = Close::Tight);

    // "<vnr:container id="...">" on its own line, and its closing line.
    kelDocumentWriter& openContainer(std::string_view id, int indent = 0);
    kelDocumentWriter& closeContainer(int indent = 0);
    // "<label caption="..."/>": the plain engine element, without the prefix.
    kelDocumentWriter& label(std::string_view caption, int indent = 0);

    // The whole document with its closing line; the writer is then spent.
    std::string finish();
    // finish() written atomically to path; throws Win32Exception when it cannot be written.
    void writeTo(const std::string& path);

    // The five XML escapes. Control characters that XML cannot hold at all are dropped, so a
    // stray one in a name can never make the whole file unreadable.
    static std::string escape(std::string_view text);
    // The three lines every file of the game begins with; comment holds the version texts.
    static std::string head(std::string_view comment);
    static std::string decimalText(double value);

private:
    void indentBy(int indent);
    void attribute(std::string_view name, std::string_view rawValue);
    void endLine() { out_ += "\r\n"; }

    std::string out_;
};

} // namespace kel
