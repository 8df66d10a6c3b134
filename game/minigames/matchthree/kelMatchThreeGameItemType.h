// One kind of match-three piece (element "matchthreegameitemtype", a child of the board's
// "itemtypes"): its three looks and drawing offset. Never drawn itself. Its kind comes from its
// id: "item0" is kind 1 up to "item7", kind 8; any other id is kind 0, which matches nothing.
#pragma once

#include "xui/game/kelTypeIds.h"
#include "xui/xuiControl.h"

#include <cstdint>
#include <string_view>

namespace kel {

class xuiTexture;
class xuiXMLAttributes;
class xuiXMLNodeCache;

class kelMatchThreeGameItemType : public xuiControl {
public:
    static constexpr int32_t kMaxKind = 8;

    kelMatchThreeGameItemType();
    ~kelMatchThreeGameItemType() override;

    static kelMatchThreeGameItemType* cast(xuiNode* node);
    bool isKindOf(int32_t kind) const override;

    // "statictex", "animatedtex", "bombtex", "framew", "frameh", "framedur", "ox", "oy".
    void readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache);
    static int32_t kindFromId(std::string_view id);

    int32_t kind() const { return kindFromId(id()); }
    // A piece can be made of this type: all three looks are there.
    bool complete() const { return normal_ && hover_ && bomb_; }
    xuiTexture* normal() const { return normal_; }
    xuiTexture* hover() const { return hover_; }
    xuiTexture* bomb() const { return bomb_; }
    int32_t frameWidth() const { return frameWidth_; }
    int32_t frameHeight() const { return frameHeight_; }
    float frameSeconds() const { return frameSeconds_; }
    int32_t offsetX() const { return offsetX_; }
    int32_t offsetY() const { return offsetY_; }

private:
    xuiTexture* normal_ = nullptr;
    xuiTexture* hover_ = nullptr;
    xuiTexture* bomb_ = nullptr;
    int32_t frameWidth_ = 0;
    int32_t frameHeight_ = 0;
    float frameSeconds_ = 0.0f;
    int32_t offsetX_ = 0;
    int32_t offsetY_ = 0;
};

} // namespace kel
