/*
 * Works on paths as plain strings, with a few calls that reach the disk through POSIX: mkdir,
 * stat, getcwd, chdir and readlink of /proc/self/exe. makeUserFolder gets its base from
 * userDataBase, which prefers an absolute XDG_DATA_HOME and otherwise uses HOME plus .local/share.
 * It creates that base with all its parents, then creates the two named levels one at a time. The
 * getcwd and readlink buffers start small and double until the result fits.
 */
#include "sglPath.h"

#include "Exception.h"

#include <cerrno>
#include <cstdlib>
#include <cctype>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace kel {

namespace {

bool isSeparator(char c)
{
    return c == '/' || c == '\\';
}

// Creates one folder level. An existing folder, or one refused for any reason other than a
// missing parent, is not reported here: the first file written into it reports instead.
void createFolderLevel(const std::string& path)
{
    if (::mkdir(path.c_str(), 0755) != 0 && errno == ENOENT)
        KEL_THROW(IOException, errno);
}

bool createFolderWithParents(const std::string& path)
{
    // Calls mkdir on each prefix that ends just before a separator, and on the whole path once i
    // reaches its size. For "/a/b" it tries "/a", then "/a/b". Starting at 1 keeps a leading "/"
    // from producing an empty prefix.
    for (std::size_t i = 1; i <= path.size(); ++i) {
        if (i < path.size() && !isSeparator(path[i]))
            continue;
        const std::string level = path.substr(0, i);
        if (::mkdir(level.c_str(), 0755) != 0 && errno != EEXIST)
            return false;
    }
    // An existing file also answers EEXIST, so stat confirms that the final path really is a
    // folder.
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string userDataBase()
{
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative or empty value is ignored, and HOME is tried instead.
    if (dataHome && *dataHome == '/')
        return dataHome;
    const char* home = std::getenv("HOME");
    if (home && *home == '/')
        return combine(home, ".local/share");
    // An empty base makes makeUserFolder throw.
    return {};
}

} // namespace

std::string directoryOf(const std::string& path)
{
    const std::size_t last = path.find_last_of("\\/");
    // Keeps the trailing separator, so "a/b.txt" gives "a/".
    return last == std::string::npos ? std::string() : path.substr(0, last + 1);
}

std::string extensionOf(const std::string& path)
{
    const std::size_t dot = path.rfind('.');
    // The dot may lie in a folder name: "dir.d/file" gives "d/file".
    return dot == std::string::npos ? std::string() : path.substr(dot + 1);
}

bool endsWithSeparator(const std::string& path)
{
    return !path.empty() && isSeparator(path.back());
}

std::string combine(const std::string& folder, const std::string& name)
{
    if (folder.empty() || endsWithSeparator(folder))
        return folder + name;
    return folder + "/" + name;
}

bool isHostPath(const std::string& path)
{
    if (!path.empty() && path[0] == '/')
        return true;
    // Matches "C:..." as well as paths starting with "/".
    return path.size() >= 2 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':';
}

std::string currentFolder()
{
    std::vector<char> buffer(4096);
    // ERANGE means the buffer was too small, so it doubles and getcwd is retried. Any other
    // failure gives an empty string.
    while (!::getcwd(buffer.data(), buffer.size())) {
        if (errno != ERANGE)
            return {};
        buffer.resize(buffer.size() * 2);
    }
    return buffer.data();
}

std::string absolutePath(const std::string& path)
{
    if (path.empty() || path[0] == '/')
        return path;
    // If the current folder cannot be read, path is returned unchanged, because combine returns
    // the name alone for an empty folder.
    return combine(currentFolder(), path);
}

void setWorkingDirectory(const std::string& path)
{
    if (::chdir(path.c_str()) != 0)
        KEL_THROW(IOException, errno);
}

std::string programPath()
{
    std::vector<char> buffer(256);
    for (;;) {
        const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0)
            KEL_THROW(Exception, "unable to find the program's own path");
        // readlink writes no terminator and truncates silently. A length equal to the buffer size
        // may therefore be cut short, so the buffer doubles and the read is retried.
        if (static_cast<std::size_t>(length) < buffer.size())
            return std::string(buffer.data(), static_cast<std::size_t>(length));
        buffer.resize(buffer.size() * 2);
    }
}

std::string makeUserFolder(const std::string& distributorName, const std::string& windowTitle)
{
    const std::string base = userDataBase();
    if (base.empty() || !createFolderWithParents(base))
        KEL_THROW(Exception, "unable to create default folder");
    // Each level ends in "/", so the returned folder can be joined directly to a file name.
    const std::string distributorFolder = combine(base, distributorName) + "/";
    createFolderLevel(distributorFolder);
    const std::string titleFolder = distributorFolder + windowTitle + "/";
    createFolderLevel(titleFolder);
    return titleFolder;
}

} // namespace kel
