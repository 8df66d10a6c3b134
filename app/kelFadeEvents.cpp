/*
 * Frees both pictures a fade draws by clearing their texture handles.
 */
#include "kelFadeEvents.h"

namespace kel {

void kelFadeEvent::release()
{
    picture.setHandle(nullptr);
    background.setHandle(nullptr);
}

} // namespace kel
