// The texts of a user interface by key, kept out of the documents: a value written as '@' and a
// key is replaced by the table's text when the table is attached to the load. Keys compare exactly;
// setting a key again replaces its text, so the last definition read wins.
#pragma once

#include <map>
#include <string>

namespace kel {

class xmlStringTable {
public:
    void setText(const std::string& key, const std::string& text);
    // True and out set when the key exists; otherwise false and out untouched.
    bool findText(const std::string& key, std::string& out) const;

    std::size_t size() const { return texts_.size(); }
    bool empty() const { return texts_.empty(); }
    void clear() { texts_.clear(); }

private:
    std::map<std::string, std::string, std::less<>> texts_;
};

} // namespace kel
