#include "kelFadeEvents.h"

namespace kel {

void kelFadeScreenEvent::release()
{
    picture.setHandle(nullptr);
    background.setHandle(nullptr);
}

void kelFadeDialogEvent::release()
{
    picture.setHandle(nullptr);
    background.setHandle(nullptr);
}

} // namespace kel
