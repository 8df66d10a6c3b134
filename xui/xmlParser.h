// The engine's XML reader: a thin wrapper over Expat that reads a whole file and hands its start
// tags, end tags and (on request) character data to the virtual operations of a parser object.
// The bytes are always decoded as UTF-8, whatever the document declares; a UTF-8 byte-order mark
// is accepted. External entities declared in the document type are read from the file they name,
// the same way as the document itself.
#pragma once

#include "xuiXMLAttributes.h"

#include <string>
#include <string_view>
#include <utility>

namespace kel {

class xmlStringTable;

class xmlParser {
public:
    xmlParser() = default;
    virtual ~xmlParser() = default;

    xmlParser(const xmlParser&) = delete;
    xmlParser& operator=(const xmlParser&) = delete;

    virtual void startElement(const std::string& name, const xuiXMLAttributes& attributes);
    virtual void endElement(const std::string& name);
    // Expat may deliver one element's text in several pieces.
    virtual void characters(std::string_view text);

    // The latest piece of character data.
    const std::string& text() const { return text_; }
    void setText(std::string_view text) { text_.assign(text); }

    // Attached to every attribute record of the following parses; not owned, may be null.
    void setStringTable(const xmlStringTable* table) { stringTable_ = table; }
    const xmlStringTable* stringTable() const { return stringTable_; }

    // Set when an operation gave up on the document; the running parse then fails.
    const std::string& stopReason() const { return stopReason_; }

protected:
    // Ends the running parse after the current operation, as a failed parse; reason is reported
    // on stderr with the file's name.
    void stopParse(std::string reason) { stopReason_ = std::move(reason); }

private:
    friend bool parseFile(const std::string& path, xmlParser& parser, int flags);

    std::string text_;
    std::string stopReason_;
    const xmlStringTable* stringTable_ = nullptr;
};

// Flag bit of parseFile: deliver character data to characters().
inline constexpr int XML_PARSE_CHARACTERS = 1;

// How deep external entities may include one another; a document that includes itself, directly
// or through others, stops here as a failed parse.
inline constexpr int kXmlMaxEntityDepth = 8;

// Reads the file at path (a host path from the disk, any other through the mounted file systems)
// and runs parser over it. True when Expat accepted the whole document. A missing or unreadable
// file, an empty path, malformed XML and a missing or malformed external entity give false;
// malformed content is also reported on stderr with the file's name.
//
// Exceptions thrown by the parser's operations never pass through Expat: the parse is stopped
// and the exception is thrown again once Expat has returned. A document type naming an encoding
// Expat cannot decode raises Exception "unknown encoding" the same way.
bool parseFile(const std::string& path, xmlParser& parser, int flags);

} // namespace kel
