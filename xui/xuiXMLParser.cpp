#include "xuiXMLParser.h"

#include "xuiContainer.h"
#include "xuiDocument.h"
#include "xuiGroup.h"
#include "xuiValueSyntax.h"

#include <utility>

namespace kel {

namespace {

// "prefix:name" split at the first ':'; a plain name has the empty prefix.
std::pair<std::string, std::string> splitName(const std::string& qualifiedName)
{
    const std::size_t colon = qualifiedName.find(':');
    if (colon == std::string::npos)
        return {std::string(), qualifiedName};
    return {qualifiedName.substr(0, colon), qualifiedName.substr(colon + 1)};
}

bool isListed(const xuiNode* node)
{
    if (xuiContainer* container = xuiContainer::cast(node->parent()))
        return container->indexOfChild(node) >= 0;
    if (xuiGroup* group = xuiGroup::cast(node->parent()))
        return group->indexOfChild(node) >= 0;
    return false;
}

// A node just linked in is the last of its parent's list.
bool isListedLast(const xuiNode* node)
{
    if (xuiContainer* container = xuiContainer::cast(node->parent()))
        return container->childAt(container->childCount() - 1) == node;
    if (xuiGroup* group = xuiGroup::cast(node->parent()))
        return group->childAt(group->childCount() - 1) == node;
    return false;
}

bool opensLevel(xuiNode* node)
{
    return xuiContainer::cast(node) != nullptr || xuiGroup::cast(node) != nullptr;
}

} // namespace

xuiXMLParser::xuiXMLParser() = default;

xuiXMLParser::~xuiXMLParser()
{
    discardUnowned();
}

void xuiXMLParser::registerExtension(std::unique_ptr<xuiXMLExtension> extension)
{
    if (!extension)
        return;
    const std::string prefix = extension->prefix();
    basePrefixes_.insert_or_assign(prefix, extension->basePrefix());
    extensions_.insert_or_assign(prefix, std::move(extension));
}

xuiXMLExtension* xuiXMLParser::extension(const std::string& prefix) const
{
    const auto found = extensions_.find(prefix);
    return found == extensions_.end() ? nullptr : found->second.get();
}

std::unique_ptr<xuiDocument> xuiXMLParser::loadDocument(const std::string& path)
{
    resetLoad();
    cache_.clear();
    bool accepted = false;
    try {
        accepted = parseFile(path, *this, 0);
    } catch (...) {
        discardUnowned();
        resetLoad();
        throw;
    }
    std::unique_ptr<xuiDocument> document = takeResult(accepted);
    resetLoad();
    return document;
}

void xuiXMLParser::startElement(const std::string& qualifiedName, const xuiXMLAttributes& attributes)
{
    if (openElements_.size() >= kMaxNesting) {
        stopParse("elements nested deeper than " + std::to_string(kMaxNesting) + " levels");
        return;
    }
    xuiNode* parent = elementStack_.empty() ? nullptr : elementStack_.back();
    const auto [prefix, name] = splitName(qualifiedName);
    OpenElement open;
    if (std::unique_ptr<xuiNode> created = createNode(prefix, name)) {
        open.node = created.release();
        if (xuiDocument* document = xuiDocument::cast(parent == nullptr ? open.node : nullptr))
            document->holdInvalidation(true);
        // Held until a child list takes it, so a load that fails frees it.
        unowned_.push_back(open.node);
        pending_.insert_or_assign(open.node, PendingAttributes{prefix, attributes});
        const std::size_t levels = elementStack_.size();
        initNode(prefix, parent, open.node, attributes);
        open.pushed = elementStack_.size() > levels;
        if (isListedLast(open.node))
            unowned_.pop_back();
    }
    openElements_.push_back(open);
}

// Closes exactly what the matching start tag opened: no node is made again to learn its kind.
void xuiXMLParser::endElement(const std::string&)
{
    // Expat may still close an empty element whose start tag stopped the parse.
    if (openElements_.empty() || !stopReason().empty())
        return;
    const OpenElement open = openElements_.back();
    openElements_.pop_back();
    if (open.pushed && !elementStack_.empty())
        elementStack_.pop_back();
    if (open.node != nullptr && openElements_.empty())
        finishDocument(open.node);
}

std::unique_ptr<xuiNode> xuiXMLParser::createNode(const std::string& prefix, const std::string& name)
{
    xuiXMLExtension* factory = extension(prefix);
    return factory != nullptr ? factory->createElement(name) : nullptr;
}

void xuiXMLParser::initNode(const std::string& prefix, xuiNode* parent, xuiNode* node, const xuiXMLAttributes& attributes)
{
    attachToParent(parent, node);
    readCommonAttributes(node, attributes);
    if (opensLevel(node))
        elementStack_.push_back(node);
    readWithExtensions(prefix, parent, node, attributes, 0);
}

int32_t xuiXMLParser::typeIdOf(const std::string& prefix, const std::string& name) const
{
    const xuiXMLExtension* factory = extension(prefix);
    return factory != nullptr ? factory->typeIdOf(name) : 0;
}

// Only controls join a container's list; anything joins a group. Other nodes inside a container
// get their parent link alone (the document adopts them when the load succeeds).
void xuiXMLParser::attachToParent(xuiNode* parent, xuiNode* node)
{
    if (parent == nullptr)
        return;
    node->setParent(parent);
    if (xuiContainer* container = xuiContainer::cast(parent)) {
        if (xuiControl::cast(node) != nullptr)
            container->addChild(node);
    } else if (xuiGroup* group = xuiGroup::cast(parent)) {
        group->addChild(node);
    }
}

void xuiXMLParser::readCommonAttributes(xuiNode* node, const xuiXMLAttributes& attributes)
{
    node->setId(attributes.getAttribute("id"));
    cache_.put(node->id(), node);
    if (attributes.hasAttribute("flags"))
        node->setFlags(readFlags(attributes.getAttribute("flags")));
    if (xuiContainer* container = xuiContainer::cast(node)) {
        static constexpr const char* kCoordinates[] = {"x", "y", "w", "h"};
        for (int i = 0; i < 4; ++i)
            container->setAutoLayout(i, attributes.getAttribute(kCoordinates[i]).empty() ? 1 : 0);
    }
    if (xuiControl* control = xuiControl::cast(node)) {
        control->setRect(integerAttribute(attributes, "x"), integerAttribute(attributes, "y"),
                         integerAttribute(attributes, "w"), integerAttribute(attributes, "h"), true);
        if (attributes.hasAttribute("clip"))
            control->setClip(readBoolean(attributes.getAttribute("clip")));
    }
}

// An extension with a base prefix has the base's factory read first.
void xuiXMLParser::readWithExtensions(const std::string& prefix, xuiNode* parent, xuiNode* node,
                                      const xuiXMLAttributes& attributes, int pass)
{
    xuiXMLExtension* factory = extension(prefix);
    if (factory == nullptr)
        return;
    if (!factory->prefix().empty() || !factory->basePrefix().empty()) {
        const auto base = basePrefixes_.find(prefix);
        xuiXMLExtension* baseFactory = base != basePrefixes_.end() ? extension(base->second) : nullptr;
        if (baseFactory != nullptr && baseFactory != factory)
            baseFactory->readAttributes(parent, node, attributes, cache_, pass);
    }
    factory->readAttributes(parent, node, attributes, cache_, pass);
}

// Pre-order over the child lists, each node before its children; kept iterative so a deep
// document cannot exhaust the stack here.
void xuiXMLParser::readSecondPass(xuiDocument* document)
{
    std::vector<xuiNode*> toVisit{document};
    while (!toVisit.empty()) {
        xuiNode* node = toVisit.back();
        toVisit.pop_back();
        const auto found = pending_.find(node);
        if (found != pending_.end())
            readWithExtensions(found->second.prefix, node->parent(), node, found->second.attributes, 1);
        if (xuiContainer* container = xuiContainer::cast(node)) {
            for (int i = container->childCount() - 1; i >= 0; --i)
                toVisit.push_back(container->childAt(i));
        } else if (xuiGroup* group = xuiGroup::cast(node)) {
            for (int i = group->childCount() - 1; i >= 0; --i)
                toVisit.push_back(group->childAt(i));
        }
    }
    pending_.clear();
}

// Only the outermost element can finish a load; a document nested in another is read with it.
void xuiXMLParser::finishDocument(xuiNode* node)
{
    if (xuiDocument* document = xuiDocument::cast(node)) {
        result_ = document;
        readSecondPass(document);
        document->holdInvalidation(false);
        document->invalidateAll();
    }
}

std::unique_ptr<xuiDocument> xuiXMLParser::takeResult(bool accepted)
{
    if (!accepted || result_ == nullptr) {
        discardUnowned();
        return nullptr;
    }
    std::unique_ptr<xuiDocument> document(result_);
    std::vector<xuiNode*> orphans;
    for (xuiNode* node : unowned_) {
        if (node != result_ && !isListed(node))
            orphans.push_back(node);
    }
    unowned_.clear();
    // Nodes that are no control, written directly inside a container, are in no child list:
    // the document owns them from here, after the second pass has skipped them.
    for (xuiNode* orphan : orphans) {
        if (!document->addChild(orphan))
            delete orphan;
    }
    return document;
}

// Later nodes first: an orphan's container is destroyed only after the orphan.
void xuiXMLParser::discardUnowned()
{
    for (auto node = unowned_.rbegin(); node != unowned_.rend(); ++node) {
        if (!isListed(*node))
            delete *node;
    }
    unowned_.clear();
}

void xuiXMLParser::resetLoad()
{
    elementStack_.clear();
    openElements_.clear();
    pending_.clear();
    unowned_.clear();
    result_ = nullptr;
}

} // namespace kel
