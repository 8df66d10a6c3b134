/*
 * Collects a flat key/value map from an XML file through the parser callbacks, then answers typed
 * lookups from it. startElement resets the element record, characters appends to it, and
 * endElement files the record's name and text into values_. Every getter goes through find, which
 * gives null for an absent key.
 */
#include "xmlConfigParser.h"

#include "platform/numberReaders.h"

namespace kel {

bool xmlConfigParser::load(const std::string& path)
{
    return parseFile(path, *this, XML_PARSE_CHARACTERS);
}

void xmlConfigParser::startElement(const std::string& name, const xuiXMLAttributes& attributes)
{
    current_.name = name;
    current_.text.clear();
    current_.attributes = attributes;
}

void xmlConfigParser::characters(std::string_view text)
{
    current_.text.append(text);
}

// The value is the text since the latest start tag, so keys are written flat below the root.
void xmlConfigParser::endElement(const std::string& name)
{
    // Without this check the last key would be filed again, and its value would then also hold the
    // text, such as whitespace, that followed its end tag.
    if (name != "xui")
        values_.insert_or_assign(current_.name, current_.text);
}

const std::string* xmlConfigParser::find(const std::string& key) const
{
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
}

bool xmlConfigParser::getString(const std::string& key, std::string& out) const
{
    const std::string* value = find(key);
    if (value == nullptr)
        return false;
    out = *value;
    return true;
}

bool xmlConfigParser::getBool(const std::string& key, bool& out) const
{
    const std::string* value = find(key);
    if (value == nullptr)
        return false;
    // Example: "1" and "true" give true, while "2", "yes" and "True" give false.
    if (!value->empty() && value->front() >= '0' && value->front() <= '9')
        out = readInteger(*value) == 1;
    else
        out = *value == "true";
    return true;
}

bool xmlConfigParser::getInt(const std::string& key, int32_t& out) const
{
    const std::string* value = find(key);
    if (value == nullptr)
        return false;
    out = readInteger(*value);
    return true;
}

bool xmlConfigParser::getFloat(const std::string& key, float& out) const
{
    const std::string* value = find(key);
    if (value == nullptr)
        return false;
    // Narrowed to float, so precision beyond a float's is lost.
    out = static_cast<float>(readDecimal(*value));
    return true;
}

} // namespace kel
