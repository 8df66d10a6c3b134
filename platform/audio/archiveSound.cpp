#include "archiveSound.h"

#include "platform/Exception.h"
#include "platform/vfs/gfvfs.h"

#include <memory>

namespace kel {

bool withArchiveSound(const std::string& path, const std::function<void(const uint8_t*, std::size_t)>& use)
{
    std::unique_ptr<VfsStream, int (*)(VfsStream*)> stream(nullptr, vfsClose);
    try {
        stream.reset(vfsOpen(path, "rb"));
    } catch (const Exception&) {
        // A missing or unreadable member leaves the sound silent, like a missing file.
        return false;
    }
    const uint8_t* data = vfsBlockData(stream.get());
    const uint32_t length = vfsBlockLength(stream.get());
    if (data == nullptr || length == 0)
        return false;
    use(data, length);
    return true;
}

} // namespace kel
