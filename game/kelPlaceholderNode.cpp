/*
 * Builds the placeholder node for a family. Each family picks the engine class the placeholder
 * derives from, and the node keeps the given type id and family so its kind checks answer for
 * both. makePlaceholderNode is the only entry point; the helper just wraps the allocation.
 */
#include "kelPlaceholderNode.h"

#include "xui/xuiButton.h"
#include "xui/xuiContainer.h"
#include "xui/xuiDialog.h"
#include "xui/xuiImage.h"
#include "xui/xuiResource.h"
#include "xui/xuiSlider.h"

namespace kel {

namespace {

template <typename Base>
std::unique_ptr<xuiNode> make(int32_t typeId, kelFamily family)
{
    return std::make_unique<kelPlaceholderNode<Base>>(typeId, family);
}

} // namespace

std::unique_ptr<xuiNode> makePlaceholderNode(int32_t typeId, kelFamily family)
{
    // Container and DataContainer share one base class; a family value outside these cases falls
    // through to a null result.
    switch (family) {
    case kelFamily::Control:
        return make<xuiControl>(typeId, family);
    case kelFamily::Button:
        return make<xuiButton>(typeId, family);
    case kelFamily::Slider:
        return make<xuiSlider>(typeId, family);
    case kelFamily::Image:
        return make<xuiImage>(typeId, family);
    case kelFamily::Container:
    case kelFamily::DataContainer:
        return make<xuiContainer>(typeId, family);
    case kelFamily::Dialog:
        return make<xuiDialog>(typeId, family);
    case kelFamily::Resource:
        return make<xuiResource>(typeId, family);
    }
    return nullptr;
}

} // namespace kel
