// Two tables: the elements this factory makes, and the attribute reader of each kind in the order
// kinds are tested. A class joins with one line in each: its factory entry, and its reader as
// readAs<Class> (a member readAttributes(attributes, cache)) in its pass.
#include "xuicmnXMLExtension.h"

#include "xuiAudioStream.h"
#include "xuiButton.h"
#include "xuiCharInfo.h"
#include "xuiCheckbox.h"
#include "xuiContainer.h"
#include "xuiCursor.h"
#include "xuiCursorShape.h"
#include "xuiDocument.h"
#include "xuiFont.h"
#include "xuiFrame.h"
#include "xuiGroup.h"
#include "xuiImage.h"
#include "xuiKern.h"
#include "xuiLabel.h"
#include "xuiMusicPlayer.h"
#include "xuiMusicTrack.h"
#include "xuiSFX.h"
#include "xuiSlider.h"
#include "xuiTexture.h"
#include "xuiUse.h"

#include <string_view>

namespace kel {

namespace {

using NodeFactory = std::unique_ptr<xuiNode> (*)();
using AttributeReader = void (*)(xuiNode* node, const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache);

template <typename Node>
std::unique_ptr<xuiNode> make()
{
    return std::make_unique<Node>();
}

template <typename Node>
void readAs(xuiNode* node, const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache)
{
    static_cast<Node*>(node)->readAttributes(attributes, cache);
}

struct CommonElement {
    std::string_view name;
    int32_t typeId;
    NodeFactory create; // null: recognised, but no node (yet) for it
};

// Tested in this order; "clock" is known and makes no node.
constexpr CommonElement kElements[] = {
    {"xui", XUI_TYPE_DOCUMENT, make<xuiDocument>},
    {"audiostream", XUI_TYPE_AUDIOSTREAM, make<xuiAudioStream>},
    {"container", XUI_TYPE_CONTAINER, make<xuiContainer>},
    {"cursor", XUI_TYPE_CURSOR, make<xuiCursor>},
    {"cursorshape", XUI_TYPE_CURSORSHAPE, make<xuiCursorShape>},
    {"group", XUI_TYPE_GROUP, make<xuiGroup>},
    {"clock", XUI_TYPE_CLOCK, nullptr},
    {"button", XUI_TYPE_BUTTON, make<xuiButton>},
    {"checkbox", XUI_TYPE_CHECKBOX, make<xuiCheckbox>},
    {"frame", XUI_TYPE_FRAME, make<xuiFrame>},
    {"image", XUI_TYPE_IMAGE, make<xuiImage>},
    {"charinfo", XUI_TYPE_CHARINFO, make<xuiCharInfo>},
    {"kerninfo", XUI_TYPE_KERN, make<xuiKern>},
    {"label", XUI_TYPE_LABEL, make<xuiLabel>},
    {"slider", XUI_TYPE_SLIDER, make<xuiSlider>},
    {"font", XUI_TYPE_FONT, make<xuiFont>},
    {"musicplayer", XUI_TYPE_MUSICPLAYER, make<xuiMusicPlayer>},
    {"musictrack", XUI_TYPE_MUSICTRACK, make<xuiMusicTrack>},
    {"sfx", XUI_TYPE_SFX, make<xuiSFX>},
    {"texture", XUI_TYPE_TEXTURE, make<xuiTexture>},
    {"use", XUI_TYPE_USE, make<xuiUse>},
};

struct KindReader {
    int32_t kind;
    int pass;
    AttributeReader read; // null: the kind has no reader (yet), and still ends the search
};

// Labels, fonts and textures are read at the start tag, so what they refer to must come earlier
// in the document; everything else once every id of the document is known.
constexpr KindReader kReaders[] = {
    {XUI_TYPE_CLOCK, 0, nullptr},
    {XUI_TYPE_AUDIOSTREAM, 1, readAs<xuiAudioStream>},
    {XUI_TYPE_BUTTON, 1, readAs<xuiButton>},
    {XUI_TYPE_CHECKBOX, 1, readAs<xuiCheckbox>},
    {XUI_TYPE_CURSOR, 1, readAs<xuiCursor>},
    {XUI_TYPE_CURSORSHAPE, 1, readAs<xuiCursorShape>},
    {XUI_TYPE_FRAME, 1, readAs<xuiFrame>},
    {XUI_TYPE_IMAGE, 1, readAs<xuiImage>},
    {XUI_TYPE_KERN, 1, readAs<xuiKern>},
    {XUI_TYPE_CHARINFO, 1, readAs<xuiCharInfo>},
    {XUI_TYPE_LABEL, 0, readAs<xuiLabel>},
    {XUI_TYPE_SLIDER, 1, readAs<xuiSlider>},
    {XUI_TYPE_FONT, 0, readAs<xuiFont>},
    {XUI_TYPE_MUSICPLAYER, 1, readAs<xuiMusicPlayer>},
    {XUI_TYPE_MUSICTRACK, 1, readAs<xuiMusicTrack>},
    {XUI_TYPE_SFX, 1, readAs<xuiSFX>},
    {XUI_TYPE_TEXTURE, 0, readAs<xuiTexture>},
    {XUI_TYPE_USE, 1, readAs<xuiUse>},
};

const CommonElement* findElement(std::string_view name)
{
    for (const CommonElement& element : kElements) {
        if (element.name == name)
            return &element;
    }
    return nullptr;
}

} // namespace

xuicmnXMLExtension::xuicmnXMLExtension() : xuiXMLExtension("", "") {}

std::unique_ptr<xuiNode> xuicmnXMLExtension::createElement(const std::string& name)
{
    const CommonElement* element = findElement(name);
    return element != nullptr && element->create != nullptr ? element->create() : nullptr;
}

void xuicmnXMLExtension::readAttributes(xuiNode*, xuiNode* node, const xuiXMLAttributes& attributes,
                                        const xuiXMLNodeCache& cache, int pass)
{
    for (const KindReader& reader : kReaders) {
        if (!node->isKindOf(reader.kind))
            continue;
        if (reader.read != nullptr && reader.pass == pass)
            reader.read(node, attributes, cache);
        return;
    }
}

int32_t xuicmnXMLExtension::typeIdOf(const std::string& name) const
{
    const CommonElement* element = findElement(name);
    return element != nullptr ? element->typeId : 0;
}

} // namespace kel
