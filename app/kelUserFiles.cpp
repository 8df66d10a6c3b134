/*
 * Reads user documents with the game's extensions registered. When a read fails on a file that
 * exists, the file is kept aside and the caller learns which of three outcomes happened.
 */
#include "kelUserFiles.h"

#include "game/kelXMLExtension.h"
#include "platform/atomicFile.h"
#include "platform/sglPath.h"
#include "xui/xuiDocument.h"
#include "xui/xuiXMLParser.h"

#include <filesystem>

namespace kel {

bool userFileExists(const std::string& path)
{
    std::error_code error;
    // Resource names are not host paths and count as absent; a filesystem error also reads as
    // absent.
    return isHostPath(path) && std::filesystem::exists(path, error);
}

std::unique_ptr<xuiDocument> loadUserDocument(const std::string& path)
{
    xuiXMLParser parser;
    registerGameExtensions(parser);
    return parser.loadDocument(path);
}

std::unique_ptr<xuiDocument> loadUserDocumentKeepingBadOnes(const std::string& path, kelUnreadable* kept)
{
    std::unique_ptr<xuiDocument> document = loadUserDocument(path);
    kelUnreadable why = kelUnreadable::Missing;
    if (!document && userFileExists(path))
        why = keepAside(path).empty() ? kelUnreadable::NotKept : kelUnreadable::KeptAside;
    if (kept)
        *kept = why;
    return document;
}

} // namespace kel
