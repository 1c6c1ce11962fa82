#pragma once

#include <string>

// What the game's two SQLite files (the key-value store and the save database) share about where they live.
namespace engine::sqlitefiles {

// The file as a URI that reads it as it is, taking no lock and writing no journal: for a folder that nobody
// can write, where no lock could be taken and no writer can change it underneath.
std::string unlockedUri(const std::string& path);

// Whether the folder holding the file can be written, so that SQLite can put its journal beside it.
bool folderIsWritable(const std::string& path);

} // namespace engine::sqlitefiles
