/*
 * Builds a kelHighScoreRow from one element's attributes, reading each field by its own attribute
 * name. Name and gender are read with rawText, so they are not looked up in the string table, and
 * gender is mapped to a value by genderOfWord.
 */
#include "kelHighScoreRow.h"

#include "xui/xuiValueSyntax.h"
#include "xui/xuiXMLAttributes.h"

namespace kel {

kelHighScoreRow readHighScoreRow(const xuiXMLAttributes& attributes)
{
    kelHighScoreRow row;
    row.width = integerAttribute(attributes, "w");
    row.height = integerAttribute(attributes, "h");
    row.name = attributes.rawText("name");
    row.score = integerAttribute(attributes, "score");
    row.rank = integerAttribute(attributes, "rank");
    // Time is read as a decimal number of seconds; it is the only field that is not an integer.
    row.time = decimalAttribute(attributes, "time");
    row.specialItem1 = integerAttribute(attributes, "specialitem1");
    row.specialItem2 = integerAttribute(attributes, "specialitem2");
    row.hiddenItem = integerAttribute(attributes, "hiddenitem");
    row.maxSpecialItem1 = integerAttribute(attributes, "maxspecialitem1");
    row.gamesPlayed = integerAttribute(attributes, "gamesplayed");
    row.gender = genderOfWord(attributes.rawText("gender"));
    return row;
}

} // namespace kel
