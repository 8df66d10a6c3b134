// One line of the console's answers taken apart into its words ("target", an id, a quoted text)
// and its key=value fields, in order. A word or a value in double quotes may hold spaces, with
// '"' and '\' inside escaped by '\'. A field's key is a name of letters, digits and '_'.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kel::autoplay {

class AnswerLine {
public:
    explicit AnswerLine(std::string_view text);

    // Everything that is not a key=value field, in order.
    const std::vector<std::string>& words() const { return words_; }
    // The words from index first on, joined by single spaces: an id written with spaces.
    std::string wordsFrom(std::size_t first) const;

    const std::vector<std::pair<std::string, std::string>>& fields() const { return fields_; }
    bool has(std::string_view key) const;
    // The field's value; empty when the line has no such field.
    std::string text(std::string_view key) const;
    // The field's value read as an integer; fallback when the line has no such field.
    int integer(std::string_view key, int fallback = 0) const;

private:
    const std::string* find(std::string_view key) const;

    std::vector<std::string> words_;
    std::vector<std::pair<std::string, std::string>> fields_;
};

} // namespace kel::autoplay
