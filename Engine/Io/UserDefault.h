#pragma once

#include <optional>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The player's settings and progress as named values, in a SQLite file of its own in the writable path.
// A missing key reads as the caller's default. Writes join one open transaction that flush() commits with a
// synchronous write, so a process killed at any moment leaves a readable store holding every flushed value;
// what was set after the last flush may be lost.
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

    // Commits what was set since the last flush and waits until it is on storage. False if it could not.
    bool flush();
    // Commits and closes the file; the next use opens it again.
    void close();

private:
    enum class Kind { Integer, Text };

    bool open();
    bool begin();
    // A stored value as each of the kinds it reads as.
    struct Stored {
        long long integer = 0;
        std::string text;
    };

    std::optional<Stored> find(const std::string& key);
    void write(const std::string& key, Kind kind, long long integer, const std::string& text);
    void reportError(const char* what);

    std::string path;
    sqlite3* db = nullptr;
    sqlite3_stmt* selectStatement = nullptr;
    sqlite3_stmt* upsertStatement = nullptr;
    bool inTransaction = false;
    // Once opening failed, the store answers defaults instead of retrying on every read.
    bool unusable = false;
};

} // namespace engine
