// The packed demo adventure for the content tests: the archive the build made, mounted through the
// game's own file system and handed to the graphics library the way the program does it; its
// member names; and its documents read with Expat alone, so that a reference the engine would
// quietly leave unset is seen here with its line.
//
// QUILLMOOR_CONTENT_ARCHIVE names another archive to check instead (a staging folder packed by
// hand with vzpack, for example).
#pragma once

#include "platform/Exception.h"
#include "app/kelStartup.h"
#include "game/hiddenobject/kelSceneLoader.h"
#include "platform/vfs/gfvfs.h"
#include "support/InProcessGraphics.h"

#include <expat.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kel::test {

struct ScannedElement {
    std::string name; // qualified, as written
    int line = 0;
    std::vector<std::pair<std::string, std::string>> attributes; // in document order

    const std::string* attribute(std::string_view wanted) const
    {
        for (const auto& [name, value] : attributes) {
            if (name == wanted)
                return &value;
        }
        return nullptr;
    }
};

struct ScannedDocument {
    std::string member;
    std::string error;                    // empty when the text is well-formed
    std::vector<ScannedElement> elements; // in document order; the first is the root

    // A document of the engine's format: one the game reads as a node tree.
    bool isNodeDocument() const { return error.empty() && !elements.empty() && elements.front().name == "xui"; }
};

inline ScannedDocument scanDocument(const std::string& member, const std::string& text)
{
    struct Scan {
        XML_Parser parser;
        ScannedDocument document;
    };
    Scan scan{XML_ParserCreate("UTF-8"), {member, {}, {}}};
    XML_SetUserData(scan.parser, &scan);
    XML_SetStartElementHandler(scan.parser, [](void* user, const XML_Char* name, const XML_Char** attributes) {
        auto& self = *static_cast<Scan*>(user);
        ScannedElement element{name, static_cast<int>(XML_GetCurrentLineNumber(self.parser)), {}};
        for (int i = 0; attributes[i] != nullptr; i += 2)
            element.attributes.emplace_back(attributes[i], attributes[i + 1]);
        self.document.elements.push_back(std::move(element));
    });
    if (XML_Parse(scan.parser, text.data(), static_cast<int>(text.size()), 1) == XML_STATUS_ERROR) {
        scan.document.error = "line " + std::to_string(XML_GetCurrentLineNumber(scan.parser)) + ": " +
                              XML_ErrorString(XML_GetErrorCode(scan.parser));
    }
    XML_ParserFree(scan.parser);
    return std::move(scan.document);
}

class ContentArchive {
public:
    static constexpr const char* kMount = "content";

    static std::string path()
    {
        const char* chosen = std::getenv("QUILLMOOR_CONTENT_ARCHIVE");
        return chosen && *chosen ? chosen : QUILLMOOR_BINARY_DIR "/data/Vantorbay.z";
    }

    ContentArchive()
    {
        try {
            const std::unique_ptr<VfsArchive> listing = VfsArchive::open(path());
            for (const auto& [name, entry] : listing->entries())
                members_.insert(name);
        } catch (const Exception& error) {
            error_ = error.text();
            return;
        }
        vfsMountArchive(path(), kMount);
        vfsSelect(kMount);
        handFileAccessToLibrary();
    }
    ~ContentArchive()
    {
        gfSDLSetCallBacksForRWOps(nullptr, nullptr, nullptr, nullptr, nullptr);
        vfsUnmount(kMount);
    }
    ContentArchive(const ContentArchive&) = delete;
    ContentArchive& operator=(const ContentArchive&) = delete;

    // Empty when the archive was opened.
    const std::string& error() const { return error_; }
    // Archive names are lower-case: a document names a member exactly as it is listed here.
    const std::set<std::string>& members() const { return members_; }
    bool hasMember(const std::string& name) const { return members_.count(name) != 0; }

    // The member's bytes through the file system; empty when it cannot be read.
    std::string read(const std::string& member) const
    {
        VfsStream* stream = nullptr;
        try {
            stream = vfsOpen(member, "rb");
        } catch (const Exception&) {
            return {};
        }
        if (!stream)
            return {};
        const auto* bytes = reinterpret_cast<const char*>(vfsBlockData(stream));
        std::string text = bytes ? std::string(bytes, vfsBlockLength(stream)) : std::string();
        vfsClose(stream);
        return text;
    }

    // Every member that holds XML: documents, string tables, key/value files and the
    // spot-the-difference levels.
    std::vector<std::string> xmlMembers() const
    {
        std::vector<std::string> found;
        for (const std::string& name : members_) {
            for (const char* extension : {".xui", ".mse", ".xml", ".msl", ".std"}) {
                if (name.size() > 4 && name.compare(name.size() - 4, 4, extension) == 0)
                    found.push_back(name);
            }
        }
        return found;
    }

    // The scenes the archive holds a document for.
    std::vector<std::string> sceneNames() const
    {
        std::vector<std::string> names;
        for (const std::string& member : members_) {
            if (std::string name = kelSceneLoader::sceneNameOf(member); !name.empty())
                names.push_back(std::move(name));
        }
        return names;
    }

private:
    // Bound first, so that the file access is handed to a library that is there.
    InProcessGraphics graphics_;
    std::set<std::string> members_;
    std::string error_;
};

} // namespace kel::test
