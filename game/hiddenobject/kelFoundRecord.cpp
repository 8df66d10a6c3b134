/*
 * Writes and reads found records. format joins the scene, the counters text, the row and the item
 * id into one string. parse takes such a string apart by looking for its markers from the item id
 * backwards, so that a scene name holding a colon still splits at the last colon before the
 * counters.
 */
#include "kelFoundRecord.h"

#include "platform/safeFormat.h"

#include <charconv>

namespace kel {

namespace {

int32_t rowNumber(std::string_view text)
{
    int32_t row = -1;
    // from_chars stops at the first character that is not a digit, so the row counts only when the
    // whole text was read: "12" gives 12, while "12x", "+3" or " 3" give -1.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), row);
    return error == std::errc() && end == text.data() + text.size() ? row : -1;
}

} // namespace

std::string kelFoundRecord::countersText(int32_t gamesPlayed, int32_t levels, int32_t level)
{
    return safeFormat("%d,%d,%d", {gamesPlayed, levels, level});
}

std::string kelFoundRecord::format(std::string_view scene, int32_t gamesPlayed, int32_t levels, int32_t level,
                                   int32_t row, std::string_view itemId)
{
    // For example, scene "hall", counters 3, 2, 1, row 4 and id "obj7" give
    // "(hall:3,2,1):4['obj7']".
    return safeFormat("(%s:%s):%d['%s']", {scene, countersText(gamesPlayed, levels, level), row, itemId});
}

std::optional<kelFoundRecord> kelFoundRecord::parse(std::string_view record)
{
    const std::size_t open = record.find('(');
    if (open == std::string_view::npos)
        return std::nullopt;
    const std::size_t idStart = record.find("['", open);
    if (idStart == std::string_view::npos)
        return std::nullopt;
    const std::size_t idEnd = record.find("']", idStart + 2);
    if (idEnd == std::string_view::npos)
        return std::nullopt;
    kelFoundRecord parsed;
    // For "(hall:3,2,1):4['obj7']", idStart is 14 and idEnd is 20, so the id is the 4 characters
    // from 16: "obj7".
    parsed.itemId = record.substr(idStart + 2, idEnd - idStart - 2);
    if (!parsed.itemId.starts_with("obj"))
        return std::nullopt;

    // "):row" stands right before the item; the header "scene:counters" between "(" and ")".
    const std::size_t rowColon = record.rfind(':', idStart);
    // Requiring rowColon >= open + 2 keeps the header's length, rowColon - 1 - (open + 1), from
    // going below zero.
    if (rowColon == std::string_view::npos || rowColon < open + 2 || record[rowColon - 1] != ')')
        return std::nullopt;
    // A row that is not a number does not reject the record; row stays -1.
    parsed.row = rowNumber(record.substr(rowColon + 1, idStart - rowColon - 1));
    const std::string_view header = record.substr(open + 1, rowColon - 1 - (open + 1));
    // The last colon of the header splits it, so a scene name may itself hold colons. In the
    // example the header "hall:3,2,1" gives scene "hall" and counters "3,2,1".
    const std::size_t sceneColon = header.rfind(':');
    if (sceneColon == std::string_view::npos)
        return std::nullopt;
    parsed.scene = header.substr(0, sceneColon);
    parsed.counters = header.substr(sceneColon + 1);
    return parsed;
}

} // namespace kel
