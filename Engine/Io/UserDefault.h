#pragma once

#include <map>
#include <optional>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The player's settings and progress as named values, in a SQLite file of its own in the writable path.
// A missing key reads as the caller's default. What is set is kept in memory until flush() commits it with a
// synchronous write, so a process killed at any moment leaves a readable store holding every value whose
// flush returned true; what was set after that may be lost.
//
// Only a file that is no database, or fails its full integrity check, is damage. Damage confined to the key
// index is mended from the stored values, with a log line; any other is kept aside as ".broken" and a new
// store is started. A full disk, a lock held by another program, an I/O error or a read-only folder
// leave the files as they are. While the store is readable but cannot be written, what was set stays in
// memory, reads see it, and every later flush tries again. A store that cannot be read at all is left for the
// next start: nothing is read from it or written to it in this run, since values the game derives from the
// defaults it was given must not overwrite the player's progress. Each of these is logged once. A stored
// number outside the int range is no value of the game's: it is logged and reads as the default.
class UserDefault {
public:
    static constexpr const char* kFileName = "UserDefault.sqlite";

    // The store in the writable path; it follows the writable path when that changes.
    static UserDefault& instance();

    // A store in a file of the caller's choice.
    explicit UserDefault(std::string filePath);
    ~UserDefault();
    UserDefault(const UserDefault&) = delete;
    UserDefault& operator=(const UserDefault&) = delete;

    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    int getIntegerForKey(const std::string& key, int defaultValue = 0);
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = {});
    bool hasKey(const std::string& key);

    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setStringForKey(const std::string& key, const std::string& value);

    // Commits what was set since the last flush that succeeded and waits until it is on storage. False if it
    // could not; the values are then kept for the next flush.
    bool flush();
    // Flushes and closes the file; the next use opens it again.
    void close();

private:
    enum class State { Closed, Open, Unreadable };
    // How opening went: the file is sound, damaged, or could not be read for a reason that may pass.
    enum class Health { Sound, Damaged, Unavailable };

    // A value as each of the kinds it reads as, and the kind it was set as.
    struct Stored {
        bool isText = false;
        long long integer = 0;
        std::string text;
    };

    bool open();
    Health connect(int flags, const std::string& name);
    bool prepareReads();
    bool prepareWrites();
    bool commitUnsaved();
    void moveAside();
    void closeConnection();
    void set(const std::string& key, Stored value);
    std::optional<Stored> find(const std::string& key);
    // The text of the failure that `code` stands for, with SQLite's message when there is one.
    std::string describe(int code) const;
    void tellUnsaved(int code);

    std::string path;
    sqlite3* db = nullptr;
    sqlite3_stmt* selectStatement = nullptr;
    sqlite3_stmt* upsertStatement = nullptr;
    State state = State::Closed;
    // The folder or the file cannot be written, so the file is only read (in a folder that cannot be written,
    // as it is, without its journal's locks); opening said so, and saves say no more.
    bool readOnly = false;
    // Values set since the last successful flush.
    std::map<std::string, Stored> unsaved;
    // The "cannot be saved" line is said once for each spell of failures.
    bool toldUnsaved = false;
    int failureCode = 0;
};

} // namespace engine
