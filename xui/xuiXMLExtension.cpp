/*
 * Default factory behaviour: no element name is known, so createElement gives null, typeIdOf gives
 * 0, and readAttributes reads nothing. A subclass overrides these for its own prefix.
 */
#include "xuiXMLExtension.h"

#include "xuiNode.h"

#include <utility>

namespace kel {

xuiXMLExtension::xuiXMLExtension(std::string prefix, std::string basePrefix)
    : prefix_(std::move(prefix)), basePrefix_(std::move(basePrefix))
{
}

std::unique_ptr<xuiNode> xuiXMLExtension::createElement(const std::string&)
{
    return nullptr;
}

void xuiXMLExtension::readAttributes(xuiNode*, xuiNode*, const xuiXMLAttributes&, const xuiXMLNodeCache&, int) {}

int32_t xuiXMLExtension::typeIdOf(const std::string&) const
{
    return 0;
}

} // namespace kel
