#pragma once

#include <string>

struct sqlite3;

// What the game's two SQLite files (the key-value store and the save database) share about where they live.
namespace engine::sqlitefiles {

// The file as a URI that reads it as it is, taking no lock and writing no journal: for a folder that nobody
// can write, where no lock could be taken and no writer can change it underneath.
std::string unlockedUri(const std::string& path);

// Whether the folder holding the file can be written, so that SQLite can put its journal beside it.
bool folderIsWritable(const std::string& path);

// Whether a SQLite code says the file is damaged or no database, rather than busy, locked or unwritable.
bool isDamage(int code);

// What the full integrity check of an open file found. The quick check compares no index with its table, so a
// key index that lost entries passes it while every key it lost reads as missing.
enum class Integrity {
    Sound,
    // Only an index was damaged, and it is built again from the table's rows.
    Repaired,
    Damaged,
    // The check could not run for a reason that may pass (a lock, an I/O error, a file that cannot be written).
    Unknown,
};
struct IntegrityReport {
    Integrity integrity = Integrity::Unknown;
    // SQLite's code when the check or the repair failed.
    int code = 0;
    // The first fault the check named, when it named one.
    std::string fault;
};
IntegrityReport checkIntegrity(sqlite3* db);

} // namespace engine::sqlitefiles
