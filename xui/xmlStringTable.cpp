/*
 * Maps keys to texts in an ordered map; setText overwrites, and findText copies out only on a hit.
 */
#include "xmlStringTable.h"

namespace kel {

void xmlStringTable::setText(const std::string& key, const std::string& text)
{
    texts_.insert_or_assign(key, text);
}

bool xmlStringTable::findText(const std::string& key, std::string& out) const
{
    const auto found = texts_.find(key);
    if (found == texts_.end())
        return false;
    out = found->second;
    return true;
}

} // namespace kel
