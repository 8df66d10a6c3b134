// A scratch folder for reader tests: small files written in code, loaded by absolute path.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace kel::test {

class ScratchFolder {
public:
    ScratchFolder()
    {
        static int serial = 0;
        root_ = std::filesystem::temp_directory_path()
                / ("quillmoor-xml-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
        std::filesystem::create_directories(root_);
    }
    ~ScratchFolder() { std::filesystem::remove_all(root_); }

    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // Writes text as the file name and answers its absolute path.
    std::string write(const std::string& name, const std::string& text) const
    {
        std::ofstream(root_ / name, std::ios::binary) << text;
        return path(name);
    }
    std::string path(const std::string& name) const { return (root_ / name).string(); }

private:
    std::filesystem::path root_;
};

} // namespace kel::test
