// An element factory: makes the nodes of the elements written under one prefix ("" for the
// engine's own elements) and reads their own attributes. A factory with a base prefix has its
// elements read first by the factory of that prefix, so game classes get the engine's reading
// of the engine kinds they count as before their own.
#pragma once

#include "xuiXMLAttributes.h"
#include "xuiXMLNodeCache.h"

#include <cstdint>
#include <memory>
#include <string>

namespace kel {

class xuiNode;

class xuiXMLExtension {
public:
    xuiXMLExtension(std::string prefix, std::string basePrefix);
    virtual ~xuiXMLExtension() = default;

    xuiXMLExtension(const xuiXMLExtension&) = delete;
    xuiXMLExtension& operator=(const xuiXMLExtension&) = delete;

    // A new node for the element name, or null for a name the factory does not know.
    virtual std::unique_ptr<xuiNode> createElement(const std::string& name);
    // pass 0 runs at the start tag; pass 1 after the whole document, when every id is known.
    virtual void readAttributes(xuiNode* parent, xuiNode* node, const xuiXMLAttributes& attributes,
                                const xuiXMLNodeCache& cache, int pass);
    // The type id createElement would give the name; 0 for an unknown name.
    virtual int32_t typeIdOf(const std::string& name) const;

    const std::string& prefix() const { return prefix_; }
    const std::string& basePrefix() const { return basePrefix_; }

private:
    std::string prefix_;
    std::string basePrefix_;
};

} // namespace kel
