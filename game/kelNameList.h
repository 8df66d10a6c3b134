// Lists of names written in one attribute, separated by commas ("library, harbour,attic"): each
// name is trimmed of blanks and empty entries are dropped, so a stray comma or a space after one
// never makes a name that nothing is called.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kel {

std::vector<std::string> splitNameList(std::string_view text);

// text without the blanks (spaces, tabs, line ends) at either end.
std::string_view trimBlanks(std::string_view text);

} // namespace kel
