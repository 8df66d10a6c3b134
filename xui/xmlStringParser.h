// Fills a string table from one section of a strings file:
//     <strings><section name="main"><text id="title">Quillmoor</text></section></strings>
// Only the "text" elements of the wanted section count; a text is kept exactly as written
// between its tags. A section that occurs twice is read twice, the later texts winning.
#pragma once

#include "xmlParser.h"

#include <string>
#include <string_view>

namespace kel {

class xmlStringTable;

class xmlStringParser : public xmlParser {
public:
    // The element being read: its name, attributes and the text collected since its start tag.
    struct xmlStringElement {
        virtual ~xmlStringElement() = default;
        std::string name;
        std::string text;
        xuiXMLAttributes attributes;
    };

    explicit xmlStringParser(xmlStringTable& table);

    // False when the file is missing or malformed; a missing section adds nothing and succeeds.
    bool loadSection(const std::string& path, const std::string& section);

    void startElement(const std::string& name, const xuiXMLAttributes& attributes) override;
    void characters(std::string_view text) override;
    void endElement(const std::string& name) override;

private:
    // Set while inside the wanted section, null elsewhere.
    using EndHandler = void (xmlStringParser::*)(const std::string& name);
    void endInSection(const std::string& name);

    xmlStringElement current_;
    std::string section_;
    EndHandler endHandler_ = nullptr;
    xmlStringTable& table_;
};

} // namespace kel
