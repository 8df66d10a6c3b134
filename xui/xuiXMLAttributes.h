// The attributes of one start tag as every reader gets them: the name/value pairs in document
// order and the string table attached to the load (may be null). The record is a value: the tree
// builder keeps a copy of it for the second attribute pass, and the table substitution is applied
// on every read, never stored.
#pragma once

#include "xmlStringTable.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kel {

struct xuiXMLAttribute {
    std::string name;
    std::string value;
};

class xuiXMLAttributes {
public:
    xuiXMLAttributes() = default;
    xuiXMLAttributes(std::vector<xuiXMLAttribute> pairs, const xmlStringTable* table)
        : pairs_(std::move(pairs)), table_(table)
    {
    }

    // The value of the first attribute called name (exact match), or defaultValue when there is
    // none. A value of '@' and a key is replaced by the table's text for that key; without a
    // table, or for an unknown key, it stays as written, '@' included.
    std::string getAttribute(std::string_view name, std::string_view defaultValue = {}) const
    {
        const std::string* value = rawValue(name);
        if (value == nullptr)
            return std::string(defaultValue);
        std::string text;
        if (table_ != nullptr && !value->empty() && value->front() == '@' && table_->findText(value->substr(1), text))
            return text;
        return *value;
    }

    bool hasAttribute(std::string_view name) const { return rawValue(name) != nullptr; }

    // The value as written, before any table substitution; null when absent.
    const std::string* rawValue(std::string_view name) const
    {
        for (const xuiXMLAttribute& pair : pairs_) {
            if (pair.name == name)
                return &pair.value;
        }
        return nullptr;
    }

    // The value as written, empty when absent: for names and other texts that are never keys.
    std::string rawText(std::string_view name) const
    {
        const std::string* value = rawValue(name);
        return value ? *value : std::string();
    }

    void add(std::string name, std::string value) { pairs_.push_back({std::move(name), std::move(value)}); }

    int count() const { return static_cast<int>(pairs_.size()); }
    const std::vector<xuiXMLAttribute>& pairs() const { return pairs_; }
    const xmlStringTable* stringTable() const { return table_; }
    void setStringTable(const xmlStringTable* table) { table_ = table; }

private:
    std::vector<xuiXMLAttribute> pairs_;
    const xmlStringTable* table_ = nullptr;
};

} // namespace kel
