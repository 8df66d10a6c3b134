// The engine's own element factory (empty prefix): makes the nodes of the engine's elements and
// runs each class's attribute reader in the pass its kind is read in.
#pragma once

#include "xuiXMLExtension.h"

namespace kel {

class xuicmnXMLExtension : public xuiXMLExtension {
public:
    xuicmnXMLExtension();

    std::unique_ptr<xuiNode> createElement(const std::string& name) override;
    // Runs the reader of the first kind, in a fixed order, that the node counts as; a game class
    // counting as several engine kinds gets the reader of the first one only.
    void readAttributes(xuiNode* parent, xuiNode* node, const xuiXMLAttributes& attributes,
                        const xuiXMLNodeCache& cache, int pass) override;
    int32_t typeIdOf(const std::string& name) const override;
};

} // namespace kel
