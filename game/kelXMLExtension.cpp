#include "kelXMLExtension.h"

#include "kelElementTable.h"
#include "kelPlaceholderNode.h"
#include "xui/xuiContainer.h"
#include "xui/xuiXMLParser.h"
#include "xui/xuicmnXMLExtension.h"

namespace kel {

kelXMLExtension::kelXMLExtension() : xuiXMLExtension(std::string(kPrefix), "") {}

std::unique_ptr<xuiNode> kelXMLExtension::createElement(const std::string& name)
{
    const kelElement* element = findGameElement(name);
    if (element == nullptr)
        return nullptr;
    return element->create != nullptr ? element->create() : makePlaceholderNode(element->typeId, element->family);
}

void kelXMLExtension::readAttributes(xuiNode* parent, xuiNode* node, const xuiXMLAttributes& attributes,
                                     const xuiXMLNodeCache& cache, int pass)
{
    // Every first pass of a load runs before its second, so a button recorded by an earlier load,
    // which may be gone by now, is never taken for one of this document.
    if (pass == 0)
        pauseButton_ = nullptr;
    const kelKindReader* reader = findKindReader(*node);
    if (reader != nullptr && reader->pass == pass)
        reader->read(node, kelElementReading{*this, parent, attributes, cache});
}

int32_t kelXMLExtension::typeIdOf(const std::string& name) const
{
    return name == "imagefader" ? KEL_TYPE_IMAGEFADER : 0;
}

xuiNode* kelXMLExtension::linkPauseOverlay(xuiContainer& container)
{
    const bool overlayId = container.id() == "pauseoverlay" || container.id() == "eyespypauseoverlay";
    if (!overlayId || pauseButton_ == nullptr)
        return nullptr;
    attachPauseOverlay(pauseButton_, container);
    return pauseButton_;
}

void kelXMLExtension::attachPauseOverlay(xuiNode*, xuiContainer&) {}

void registerGameExtensions(xuiXMLParser& parser)
{
    parser.registerExtension(std::make_unique<xuicmnXMLExtension>());
    parser.registerExtension(std::make_unique<kelXMLExtension>());
}

} // namespace kel
