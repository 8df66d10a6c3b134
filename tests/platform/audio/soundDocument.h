// For the sound node tests: sound files packed into an archive mounted as "sndtest", a document
// read through the engine's element factory, and the process mixer driven offline.
#pragma once

#include "audioTestSupport.h"

#include "platform/audio/AudioMixer.h"
#include "platform/vfs/VfsArchiveWriter.h"
#include "platform/vfs/gfvfs.h"
#include "xui/xuiDocument.h"
#include "xui/xuiXMLParser.h"
#include "xui/xuicmnXMLExtension.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>

namespace kel::test {

class SoundDocument {
public:
    explicit SoundDocument(const std::map<std::string, Bytes>& members)
    {
        static int serial = 0;
        folder_ = std::filesystem::temp_directory_path()
                  / ("quillmoor-sound-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
        std::filesystem::create_directories(folder_);
        VfsArchiveWriter writer;
        for (const auto& [name, bytes] : members)
            writer.add(name, bytes);
        writer.write(path("sounds.z"));
        vfsMountArchive(path("sounds.z"), "sndtest");
        parser_.registerExtension(std::make_unique<xuicmnXMLExtension>());
    }
    ~SoundDocument()
    {
        document_.reset();
        vfsUnmount("sndtest");
        std::filesystem::remove_all(folder_);
    }

    std::string path(const std::string& name) const { return (folder_ / name).string(); }
    void writeLoose(const std::string& name, const Bytes& bytes) const
    {
        std::ofstream(path(name), std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                          std::streamsize(bytes.size()));
    }

    // Loads "<xui>" + body + "</xui>"; the document lives as long as this fixture.
    xuiDocument* load(const std::string& body)
    {
        std::ofstream(path("doc.xui"), std::ios::binary) << "<xui>" << body << "</xui>";
        document_ = parser_.loadDocument(path("doc.xui"));
        return document_.get();
    }
    template <typename Node>
    Node* find(const std::string& id, int32_t kind) const
    {
        return parser_.cache().lookupAs<Node>(id, kind);
    }
    std::unique_ptr<xuiDocument>& document() { return document_; }

private:
    std::filesystem::path folder_;
    xuiXMLParser parser_;
    std::unique_ptr<xuiDocument> document_;
};

// Plays milliseconds of output through the process mixer, then delivers what ended, as one frame
// of the application would.
inline void advance(int milliseconds)
{
    render(audioMixer(), framesOf(milliseconds));
    audioMixer().deliverCompletions();
}

} // namespace kel::test
