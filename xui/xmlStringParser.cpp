/*
 * Loads the texts of one named section into a string table. The start callback arms endInSection
 * when the wanted section opens, and the end callback runs it only while armed. endInSection files
 * each finished text element under its id, and it disarms at the section's end.
 */
#include "xmlStringParser.h"

#include "xmlStringTable.h"

namespace kel {

xmlStringParser::xmlStringParser(xmlStringTable& table) : table_(table) {}

bool xmlStringParser::loadSection(const std::string& path, const std::string& section)
{
    section_ = section;
    // Cleared so that a section left open by an earlier failed parse cannot carry into this file.
    endHandler_ = nullptr;
    return parseFile(path, *this, XML_PARSE_CHARACTERS);
}

void xmlStringParser::startElement(const std::string& name, const xuiXMLAttributes& attributes)
{
    if (name == "section" && attributes.rawValue("name") != nullptr && *attributes.rawValue("name") == section_)
        endHandler_ = &xmlStringParser::endInSection;
    // A "text" element must hold character data only: an element inside it takes over.
    current_.name = name;
    current_.text.clear();
    current_.attributes = attributes;
}

void xmlStringParser::characters(std::string_view text)
{
    current_.text.append(text);
}

void xmlStringParser::endElement(const std::string& name)
{
    if (endHandler_ != nullptr)
        (this->*endHandler_)(name);
}

void xmlStringParser::endInSection(const std::string& name)
{
    if (name == "text") {
        const std::string* key = current_.attributes.rawValue("id");
        // A text without an id is filed under an empty key.
        table_.setText(key != nullptr ? *key : std::string(), current_.text);
    } else if (name == "section") {
        endHandler_ = nullptr;
    }
}

} // namespace kel
