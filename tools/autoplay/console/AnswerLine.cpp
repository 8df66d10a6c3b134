/*
 * Splits a console line in one pass from the left: runs of spaces are skipped, a name followed
 * directly by '=' starts a field, and anything else is a word. For example, target "a b" x=3 gives
 * the words target and a b and the field x with the value 3.
 */
#include "AnswerLine.h"

#include "platform/numberReaders.h"

#include <algorithm>
#include <cctype>

namespace kel::autoplay {

namespace {

bool isNameCharacter(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Reads a word or a value from at: quoted up to the closing quote, else up to the next space.
std::string readValue(std::string_view text, std::size_t& at)
{
    std::string value;
    // Inside quotes a backslash keeps the character after it, so an escaped quote does not end the
    // value; a backslash at the very end of the text is kept as it is.
    if (at < text.size() && text[at] == '"') {
        for (++at; at < text.size() && text[at] != '"'; ++at) {
            if (text[at] == '\\' && at + 1 < text.size())
                ++at;
            value += text[at];
        }
        // Steps past the closing quote; when there is none, at ends one past the end, which still
        // ends the caller's loop.
        ++at;
        return value;
    }
    const std::size_t end = std::min(text.find(' ', at), text.size());
    value = text.substr(at, end - at);
    at = end;
    return value;
}

} // namespace

AnswerLine::AnswerLine(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == ' ') {
            ++at;
            continue;
        }
        std::size_t nameEnd = at;
        while (nameEnd < text.size() && isNameCharacter(text[nameEnd]))
            ++nameEnd;
        // A key needs at least one name character with '=' right after it, so "=x" is read as a
        // word, while "x=" at the end of a line is a field with an empty value.
        if (nameEnd > at && nameEnd < text.size() && text[nameEnd] == '=') {
            std::string key(text.substr(at, nameEnd - at));
            at = nameEnd + 1;
            fields_.emplace_back(std::move(key), readValue(text, at));
        } else {
            words_.push_back(readValue(text, at));
        }
    }
}

std::string AnswerLine::wordsFrom(std::size_t first) const
{
    std::string joined;
    for (std::size_t i = first; i < words_.size(); ++i)
        joined += (i > first ? " " : "") + words_[i];
    return joined;
}

bool AnswerLine::has(std::string_view key) const
{
    return find(key) != nullptr;
}

std::string AnswerLine::text(std::string_view key) const
{
    const std::string* value = find(key);
    return value ? *value : std::string();
}

int AnswerLine::integer(std::string_view key, int fallback) const
{
    const std::string* value = find(key);
    return value ? readInteger(*value) : fallback;
}

const std::string* AnswerLine::find(std::string_view key) const
{
    for (const auto& [name, value] : fields_) {
        if (name == key)
            return &value;
    }
    return nullptr;
}

} // namespace kel::autoplay
