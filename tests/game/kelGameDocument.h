// A game document written in code and loaded through the game's factory, its nodes found by id.
#pragma once

#include "game/kelXMLExtension.h"
#include "xui/xmlParserTestFolder.h"
#include "xui/xuiDocument.h"
#include "xui/xuiXMLParser.h"

#include <memory>
#include <string>

namespace kel::test {

class GameDocument {
public:
    // body: the elements inside the document's root, the "vnr" prefix bound.
    explicit GameDocument(const std::string& body)
    {
        registerGameExtensions(parser_);
        const std::string path = folder_.write("game.xui", "<xui xmlns:vnr=\"urn:quillmoor\">" + body + "</xui>");
        document_ = parser_.loadDocument(path);
    }

    xuiDocument* document() const { return document_.get(); }

    // The node of that id, as the class the test expects; null for an unknown id.
    template <typename Node = xuiNode>
    Node* byId(const std::string& id) const
    {
        return static_cast<Node*>(parser_.cache().lookup(id));
    }

private:
    ScratchFolder folder_;
    xuiXMLParser parser_;
    std::unique_ptr<xuiDocument> document_;
};

} // namespace kel::test
