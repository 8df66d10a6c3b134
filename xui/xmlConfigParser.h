// A flat key/value file: each element below the root "xui" is a key, its text the value:
//     <xui><fullscreen>1</fullscreen><musicvol>80</musicvol></xui>
// A later element of the same name replaces the earlier value. The getters answer false for an
// absent key and then leave their output alone, so the caller's default stands.
#pragma once

#include "xmlParser.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace kel {

class xmlConfigParser : public xmlParser {
public:
    // The element being read: its name, attributes and the text collected since its start tag.
    struct xmlConfigElement {
        virtual ~xmlConfigElement() = default;
        std::string name;
        std::string text;
        xuiXMLAttributes attributes;
    };

    // False when the file is missing or malformed.
    bool load(const std::string& path);

    void startElement(const std::string& name, const xuiXMLAttributes& attributes) override;
    void characters(std::string_view text) override;
    void endElement(const std::string& name) override;

    bool getString(const std::string& key, std::string& out) const;
    // A value starting with a digit is true exactly when it reads as the integer 1; any other
    // value exactly when it is "true".
    bool getBool(const std::string& key, bool& out) const;
    // Read as the C runtime reads integers: "80dB" gives 80, "loud" gives 0.
    bool getInt(const std::string& key, int32_t& out) const;
    bool getFloat(const std::string& key, float& out) const;

private:
    const std::string* find(const std::string& key) const;

    std::map<std::string, std::string, std::less<>> values_;
    xmlConfigElement current_;
};

} // namespace kel
