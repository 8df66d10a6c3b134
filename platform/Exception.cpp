/*
 * Builds exception texts. The base keeps the message, detail, source and line, and text() joins
 * them with the source path shortened by compactPath. The constructors that take an error number
 * turn it into the system's message through strerror.
 */
#include "Exception.h"

#include <cstring>
#include <utility>

namespace kel {

namespace {

constexpr std::size_t kCompactedSourceLength = 29;
constexpr const char* kEllipsis = "...";

std::string errorText(int errorNumber)
{
    return std::strerror(errorNumber);
}

} // namespace

Exception::Exception(std::string message, const char* source, int line, std::string detail)
    : message_(std::move(message)), detail_(std::move(detail)), source_(source ? source : ""), line_(line)
{
}

std::string Exception::text() const
{
    std::string text = "Exception : '" + message_ + "'";
    if (!detail_.empty())
        text += " " + detail_;
    text += " in " + compactPath(source_, kCompactedSourceLength);
    text += " line " + std::to_string(line_);
    return text;
}

Win32Exception::Win32Exception(int errorNumber, const char* source, int line)
    : Exception(errorText(errorNumber), source, line)
{
}

IOException::IOException(int errorNumber, const char* source, int line)
    : Exception(errorText(errorNumber), source, line)
{
}

std::string compactPath(const std::string& path, std::size_t maxLength)
{
    if (path.size() <= maxLength)
        return path;
    const std::size_t ellipsisLength = std::strlen(kEllipsis);
    // With no room for the ellipsis, the path is simply cut to maxLength characters.
    if (maxLength <= ellipsisLength)
        return path.substr(0, maxLength);

    const std::size_t lastSeparator = path.find_last_of("\\/");
    // The file name keeps its leading separator, which counts toward its length.
    const std::string fileName = lastSeparator == std::string::npos ? path : path.substr(lastSeparator);
    // A name that cannot stand whole keeps its beginning.
    if (fileName.size() + ellipsisLength > maxLength || lastSeparator == std::string::npos)
        return path.substr(0, maxLength - ellipsisLength) + kEllipsis;

    // Example at 29: "src/platform/audio/AudioMixer.cpp" (33 characters) keeps "/AudioMixer.cpp"
    // (15), which leaves 11 head characters: "src/platfor.../AudioMixer.cpp".
    const std::size_t headLength = maxLength - ellipsisLength - fileName.size();
    return path.substr(0, headLength) + kEllipsis + fileName;
}

} // namespace kel
