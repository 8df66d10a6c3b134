// The one reader of the game's own files in the per-user folder (options, high scores, the player
// list, saved games); kelDocumentWriter is their one writer.
//
// The files are read with the game's elements and no string table, so a player's own words come
// back exactly as they were written. Nothing the player had is replaced unseen: a file that exists
// but cannot be read is kept aside (".bad") before anything is written in its place.
#pragma once

#include <memory>
#include <string>

namespace kel {

class xuiDocument;

bool userFileExists(const std::string& path);

// The document at path (a host path or a resource name); null when it is missing or cannot be read.
std::unique_ptr<xuiDocument> loadUserDocument(const std::string& path);

// What became of a document that was to be read.
enum class kelUnreadable { Missing, KeptAside, NotKept };

// kept tells why the answer is null: the file is missing, or was unreadable and has been kept
// aside, or was unreadable and could not be kept aside (nothing may then be written over it).
std::unique_ptr<xuiDocument> loadUserDocumentKeepingBadOnes(const std::string& path, kelUnreadable* kept = nullptr);

} // namespace kel
