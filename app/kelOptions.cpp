#include "kelOptions.h"

#include "platform/sglPath.h"

namespace kel {

const std::string& kelOptions::getUserFolder()
{
    if (userFolder_.empty())
        userFolder_ = makeUserFolder(distributorName, windowTitle);
    return userFolder_;
}

} // namespace kel
