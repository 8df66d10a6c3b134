// Makes one owner the owner of every game control of a tree that reports to an owner.
#pragma once

namespace kel {

class kelOwner;
class xuiNode;

void adoptGameControls(xuiNode* root, kelOwner* owner);

} // namespace kel
