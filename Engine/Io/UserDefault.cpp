#include "Io/UserDefault.h"

#include "Core/Log.h"
#include "Core/Numbers.h"
#include "Io/FileUtils.h"
#include "Io/SqliteFiles.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <unistd.h>

namespace engine {

using sqlitefiles::isDamage;

namespace {
constexpr const char* kMemory = ":memory:";
// A second writer (another copy of the game) waits this long for the lock before a write gives up.
constexpr int kBusyMillis = 2000;
// Once a write has given up, later saves only glance at the lock, so that the game does not stall at each one.
constexpr int kRetryBusyMillis = 50;
constexpr int kWriteFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
constexpr int kReadFlags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;

} // namespace

UserDefault& UserDefault::instance()
{
    static std::unique_ptr<UserDefault> store;
    const std::string& directory = FileUtils::instance().getWritablePath();
    std::string wanted = directory.empty() ? kMemory : directory + kFileName;
    if (!store || store->path != wanted) {
        if (directory.empty())
            log("UserDefault: no writable path is set; values last only until the game ends");
        store = std::make_unique<UserDefault>(wanted);
    }
    return *store;
}

UserDefault::UserDefault(std::string filePath)
    : path(std::move(filePath))
{ }

UserDefault::~UserDefault()
{
    close();
}

std::string UserDefault::describe(int code) const
{
    std::string text = sqlite3_errstr(code);
    const char* message = db && sqlite3_extended_errcode(db) == code ? sqlite3_errmsg(db) : nullptr;
    if (message && text != message)
        text += std::string(": ") + message;
    return text;
}

UserDefault::Health UserDefault::connect(int flags, const std::string& name)
{
    failureCode = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
    if (failureCode != SQLITE_OK)
        return isDamage(failureCode) ? Health::Damaged : Health::Unavailable;
    sqlite3_busy_timeout(db, kBusyMillis);
    // WAL keeps the last commit intact whatever moment the process dies at; FULL makes each commit wait for
    // the disk, which is what flush() promises, and covers the repair of a damaged index below. WAL is taken
    // at the first commit.
    sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    const sqlitefiles::IntegrityReport report = sqlitefiles::checkIntegrity(db);
    failureCode = report.code;
    switch (report.integrity) {
    case sqlitefiles::Integrity::Sound:
        return Health::Sound;
    case sqlitefiles::Integrity::Repaired:
        logResourceError(
            path, "the store's index was damaged (" + report.fault + "); it is built again from the stored values");
        return Health::Sound;
    case sqlitefiles::Integrity::Damaged:
        break;
    case sqlitefiles::Integrity::Unknown:
        return Health::Unavailable;
    }
    return Health::Damaged;
}

void UserDefault::moveAside()
{
    std::string aside = path + ".broken";
    std::rename(path.c_str(), aside.c_str());
    std::remove((path + "-wal").c_str());
    std::remove((path + "-shm").c_str());
}

bool UserDefault::open()
{
    if (state == State::Open)
        return true;
    if (state == State::Unreadable)
        return false;
    Health health = connect(kWriteFlags, path);
    if (health == Health::Damaged && path != kMemory) {
        // A damaged file is kept aside for whoever wants to look at it, and the game starts a fresh store.
        logResourceError(path,
            "not a readable store (" + describe(failureCode) + "); kept as " + kFileName
                + ".broken and a new store is started");
        closeConnection();
        moveAside();
        health = connect(kWriteFlags, path);
    }
    if (health == Health::Unavailable && !sqlitefiles::folderIsWritable(path)
        && std::filesystem::is_regular_file(path)) {
        int refused = failureCode;
        closeConnection();
        health = connect(kReadFlags, sqlitefiles::unlockedUri(path));
        if (health == Health::Sound) {
            readOnly = true;
            logResourceError(
                path, "the store's folder cannot be written; progress is read from it but cannot be saved");
        } else {
            failureCode = refused;
        }
    }
    if (health == Health::Sound && !readOnly && sqlite3_db_readonly(db, "main") == 1) {
        // SQLite opens a file it may not write (a read-only mount) for reading only.
        readOnly = true;
        logResourceError(path, "the store cannot be written; progress is read from it but cannot be saved");
    }
    if (health != Health::Sound) {
        logResourceError(path,
            "the store cannot be read (" + describe(failureCode)
                + "); the file is left as it is, and this run's progress lasts only until the game ends");
        closeConnection();
        state = State::Unreadable;
        return false;
    }
    state = State::Open;
    prepareReads();
    return true;
}

bool UserDefault::prepareReads()
{
    // A new file has no table until its first flush, and reads as empty until then.
    return selectStatement
        || sqlite3_prepare_v2(db, "SELECT value FROM store WHERE key = ?1", -1, &selectStatement, nullptr) == SQLITE_OK;
}

bool UserDefault::prepareWrites()
{
    if (readOnly) {
        // A folder and file that have become writable are opened again as usual.
        if (!sqlitefiles::folderIsWritable(path) || ::access(path.c_str(), W_OK) != 0) {
            failureCode = SQLITE_READONLY;
            return false;
        }
        closeConnection();
        if (!open())
            return false;
    }
    if (upsertStatement)
        return true;
    // Without WAL (a file system that lacks it) the rollback journal keeps each commit just as safe.
    sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    failureCode = sqlite3_exec(
        db, "CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY NOT NULL, value)", nullptr, nullptr, nullptr);
    if (failureCode == SQLITE_OK)
        failureCode = sqlite3_prepare_v2(
            db, "INSERT OR REPLACE INTO store (key, value) VALUES (?1, ?2)", -1, &upsertStatement, nullptr);
    if (failureCode != SQLITE_OK)
        return false;
    prepareReads();
    return true;
}

void UserDefault::closeConnection()
{
    sqlite3_finalize(selectStatement);
    sqlite3_finalize(upsertStatement);
    selectStatement = upsertStatement = nullptr;
    if (db)
        sqlite3_close(db);
    db = nullptr;
    readOnly = false;
    state = State::Closed;
}

void UserDefault::close()
{
    if (state == State::Unreadable) {
        // What was set in a run that could not read the store came from defaults, not from the player's progress.
        unsaved.clear();
    } else if (!unsaved.empty()) {
        flush();
    }
    closeConnection();
}

bool UserDefault::commitUnsaved()
{
    if (!open()) {
        return false;
    }
    if (!prepareWrites())
        return false;
    failureCode = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (auto it = unsaved.begin(); failureCode == SQLITE_OK && it != unsaved.end(); ++it) {
        const auto& [key, value] = *it;
        sqlite3_bind_text(upsertStatement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (value.isText)
            sqlite3_bind_text(
                upsertStatement, 2, value.text.data(), static_cast<int>(value.text.size()), SQLITE_TRANSIENT);
        else
            sqlite3_bind_int64(upsertStatement, 2, value.integer);
        failureCode = sqlite3_step(upsertStatement);
        if (failureCode == SQLITE_DONE)
            failureCode = SQLITE_OK;
        sqlite3_reset(upsertStatement);
    }
    if (failureCode == SQLITE_OK)
        failureCode = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    // Some failures (a full disk) roll the transaction back by themselves; any other is rolled back here, so
    // that the next flush begins afresh with every value still kept.
    if (failureCode != SQLITE_OK && !sqlite3_get_autocommit(db))
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return failureCode == SQLITE_OK;
}

void UserDefault::tellUnsaved(int code)
{
    if (db)
        sqlite3_busy_timeout(db, kRetryBusyMillis);
    // A store that cannot be read, or only read, said so when it was opened.
    if (toldUnsaved || state == State::Unreadable || readOnly)
        return;
    toldUnsaved = true;
    logResourceError(path,
        "progress cannot be saved to the store for now (" + describe(code)
            + "); it is kept, and each later save tries again");
}

bool UserDefault::flush()
{
    if (unsaved.empty())
        return true;
    if (state == State::Unreadable || !commitUnsaved()) {
        tellUnsaved(failureCode);
        return false;
    }
    unsaved.clear();
    if (toldUnsaved) {
        toldUnsaved = false;
        sqlite3_busy_timeout(db, kBusyMillis);
        log("%s: progress is saved to the store again", path.c_str());
    }
    return true;
}

std::optional<UserDefault::Stored> UserDefault::find(const std::string& key)
{
    if (auto kept = unsaved.find(key); kept != unsaved.end())
        return kept->second;
    if (!open() || !prepareReads())
        return std::nullopt;
    std::optional<Stored> found;
    sqlite3_bind_text(selectStatement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    int result = sqlite3_step(selectStatement);
    if (result == SQLITE_ROW && sqlite3_column_type(selectStatement, 0) != SQLITE_NULL) {
        Stored value;
        value.isText = sqlite3_column_type(selectStatement, 0) == SQLITE_TEXT;
        value.integer = sqlite3_column_int64(selectStatement, 0);
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(selectStatement, 0));
        if (text)
            value.text.assign(text, static_cast<size_t>(sqlite3_column_bytes(selectStatement, 0)));
        found = std::move(value);
    } else if (result != SQLITE_ROW && result != SQLITE_DONE) {
        logResourceError(path, "cannot read: " + describe(result));
    }
    // A statement left open would hold a read snapshot and keep the journal from being folded back.
    sqlite3_reset(selectStatement);
    sqlite3_clear_bindings(selectStatement);
    return found;
}

bool UserDefault::hasKey(const std::string& key)
{
    return find(key).has_value();
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue)
{
    auto value = find(key);
    return value ? value->integer != 0 : defaultValue;
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue)
{
    auto value = find(key);
    if (!value)
        return defaultValue;
    // The game saves ints only; a larger number is some other program's, and no value of ours.
    std::optional<int> integer = checkedInt(static_cast<double>(value->integer));
    if (!integer)
        logResourceError(path, "the value of \"" + key + "\" is outside the int range; the default is used");
    return integer.value_or(defaultValue);
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue)
{
    auto value = find(key);
    return value ? value->text : defaultValue;
}

void UserDefault::set(const std::string& key, Stored value)
{
    unsaved[key] = std::move(value);
}

void UserDefault::setBoolForKey(const std::string& key, bool value)
{
    setIntegerForKey(key, value ? 1 : 0);
}

void UserDefault::setIntegerForKey(const std::string& key, int value)
{
    set(key, Stored{false, value, std::to_string(value)});
}

void UserDefault::setStringForKey(const std::string& key, const std::string& value)
{
    // A text reads as an integer by its leading digits, as SQLite reads a stored one.
    set(key, Stored{true, std::strtoll(value.c_str(), nullptr, 10), value});
}

} // namespace engine
