// The writing side of a packed archive, for the packing tool and the tests. Members are named
// folded (see foldVfsName), written in name order so the same input gives the same bytes, and
// each is stored LZMA-compressed only when that is strictly smaller than raw, so a compressed
// member never looks raw.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace kel {

class VfsArchiveWriter {
public:
    // Throws ArgumentException for an empty name, one that is not UTF-8 or longer than the
    // format allows, a member above the readable size, or a name already added (after folding).
    void add(const std::string& name, std::vector<uint8_t> contents);

    // Adds every regular file below folder, named by its "/"-separated path relative to it.
    // Throws IOException naming the folder or file that cannot be read.
    void addFolder(const std::string& folder);

    std::size_t memberCount() const { return members_.size(); }

    // The whole archive. Throws ArgumentException when it would pass the format's 4 GiB.
    std::vector<uint8_t> build() const;

    // Writes the archive to a temporary file beside path, then renames it over path, so a failed
    // write never leaves a partial archive. Throws IOException naming path.
    void write(const std::string& path) const;

private:
    using Sink = std::function<void(const uint8_t* bytes, std::size_t length)>;
    void pack(const Sink& sink) const;

    std::map<std::string, std::vector<uint8_t>> members_;
};

} // namespace kel
