// The tree builder: turns a document into a node tree through the registered element factories.
// One parser serves one load (or several, one after another); it owns its factories, never the
// nodes: the finished document belongs to the caller.
//
// Attributes are read in two passes: pass 0 at each start tag (the attributes every element
// understands, then the factories), pass 1 once the root has closed, over the child lists of the
// finished tree, so references by id reach nodes defined later in the document.
#pragma once

#include "xmlParser.h"
#include "xuiXMLExtension.h"
#include "xuiXMLNodeCache.h"

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace kel {

class xuiDocument;

class xuiXMLParser : public xmlParser {
public:
    xuiXMLParser();
    ~xuiXMLParser() override;

    // The parser owns extension from now on; it replaces an earlier one of the same prefix.
    void registerExtension(std::unique_ptr<xuiXMLExtension> extension);
    xuiXMLExtension* extension(const std::string& prefix) const;

    // The document at path, or null when the file is missing or malformed or its outermost
    // element is not a document. Every node built by a load that yields nothing is destroyed.
    std::unique_ptr<xuiDocument> loadDocument(const std::string& path);

    void startElement(const std::string& qualifiedName, const xuiXMLAttributes& attributes) override;
    void endElement(const std::string& qualifiedName) override;

    virtual std::unique_ptr<xuiNode> createNode(const std::string& prefix, const std::string& name);
    // Links node below parent, reads the attributes every element understands, opens containers
    // and groups for their content, then lets the factories read pass 0.
    virtual void initNode(const std::string& prefix, xuiNode* parent, xuiNode* node, const xuiXMLAttributes& attributes);
    virtual int32_t typeIdOf(const std::string& prefix, const std::string& name) const;

    // The ids of the latest load; it points into the tree that load returned.
    const xuiXMLNodeCache& cache() const { return cache_; }

    // Deeper element nesting fails the load; no real document comes near it, and the tree's
    // own recursive destruction must stay within the stack.
    static constexpr std::size_t kMaxNesting = 1000;

private:
    struct OpenElement {
        xuiNode* node = nullptr;
        bool pushed = false; // whether the element opened a level of the element stack
    };
    struct PendingAttributes {
        std::string prefix;
        xuiXMLAttributes attributes;
    };

    void attachToParent(xuiNode* parent, xuiNode* node);
    void readCommonAttributes(xuiNode* node, const xuiXMLAttributes& attributes);
    void readWithExtensions(const std::string& prefix, xuiNode* parent, xuiNode* node,
                            const xuiXMLAttributes& attributes, int pass);
    void readSecondPass(xuiDocument* document);
    void finishDocument(xuiNode* node);
    std::unique_ptr<xuiDocument> takeResult(bool accepted);
    void discardUnowned();
    void resetLoad();

    std::vector<xuiNode*> elementStack_;
    std::vector<OpenElement> openElements_;
    xuiXMLNodeCache cache_;
    std::map<std::string, std::string> basePrefixes_;
    std::map<std::string, std::unique_ptr<xuiXMLExtension>> extensions_;
    std::unordered_map<const xuiNode*, PendingAttributes> pending_;
    // Nodes of the running load that no child list owns, in the order they were made: the
    // outermost element, and nodes that are no control written directly inside a container.
    std::vector<xuiNode*> unowned_;
    xuiDocument* result_ = nullptr;
};

} // namespace kel
