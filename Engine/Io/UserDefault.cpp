#include "Io/UserDefault.h"

#include "Core/Log.h"
#include "Io/FileUtils.h"

#include <sqlite3.h>

#include <cstdio>
#include <memory>

namespace engine {

namespace {
constexpr const char* kMemory = ":memory:";
// A second writer (another copy of the game) waits this long for the lock before a write gives up.
constexpr int kBusyMillis = 2000;

bool run(sqlite3* db, const char* sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// True when the file holds a sound database; quick_check reads every page, which is cheap for a store of
// a few hundred values and catches a file that only begins like one.
bool looksHealthy(sqlite3* db)
{
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK)
        return false;
    bool ok = sqlite3_step(check) == SQLITE_ROW
        && std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
    sqlite3_finalize(check);
    return ok;
}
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

void UserDefault::reportError(const char* what)
{
    logResourceError(path, std::string(what) + ": " + (db ? sqlite3_errmsg(db) : "cannot open"));
}

bool UserDefault::open()
{
    if (db)
        return true;
    if (unusable)
        return false;
    for (int attempt = 0; attempt < 2; ++attempt) {
        int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
        if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) == SQLITE_OK) {
            sqlite3_busy_timeout(db, kBusyMillis);
            // WAL keeps the last commit intact whatever moment the process dies at; FULL makes the commit
            // wait for the disk, which is what flush() promises.
            bool ready = looksHealthy(db) && run(db, "PRAGMA journal_mode=WAL") && run(db, "PRAGMA synchronous=FULL")
                && run(db, "CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY NOT NULL, value)")
                && sqlite3_prepare_v2(db, "SELECT value FROM store WHERE key = ?1", -1, &selectStatement, nullptr)
                    == SQLITE_OK
                && sqlite3_prepare_v2(
                       db, "INSERT OR REPLACE INTO store (key, value) VALUES (?1, ?2)", -1, &upsertStatement, nullptr)
                    == SQLITE_OK;
            if (ready)
                return true;
        }
        reportError("not a readable store");
        close();
        if (path == kMemory || attempt > 0)
            break;
        // A damaged file is kept aside for whoever wants to look at it, and the game starts a fresh store.
        std::string aside = path + ".broken";
        std::rename(path.c_str(), aside.c_str());
        std::remove((path + "-wal").c_str());
        std::remove((path + "-shm").c_str());
    }
    unusable = true;
    return false;
}

void UserDefault::close()
{
    if (db && inTransaction && !run(db, "COMMIT"))
        reportError("cannot commit");
    inTransaction = false;
    sqlite3_finalize(selectStatement);
    sqlite3_finalize(upsertStatement);
    selectStatement = upsertStatement = nullptr;
    if (db)
        sqlite3_close(db);
    db = nullptr;
}

bool UserDefault::begin()
{
    if (!open())
        return false;
    if (!inTransaction || sqlite3_get_autocommit(db)) {
        if (!run(db, "BEGIN IMMEDIATE")) {
            reportError("cannot write");
            return false;
        }
        inTransaction = true;
    }
    return true;
}

bool UserDefault::flush()
{
    if (!open())
        return false;
    if (!inTransaction)
        return true;
    inTransaction = false;
    // A write that failed badly (a full disk) rolls the whole transaction back.
    if (sqlite3_get_autocommit(db)) {
        reportError("the writes since the last flush were lost");
        return false;
    }
    if (!run(db, "COMMIT")) {
        reportError("cannot commit");
        run(db, "ROLLBACK");
        return false;
    }
    return true;
}

std::optional<UserDefault::Stored> UserDefault::find(const std::string& key)
{
    if (!open())
        return std::nullopt;
    std::optional<Stored> found;
    sqlite3_bind_text(selectStatement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    int result = sqlite3_step(selectStatement);
    if (result == SQLITE_ROW && sqlite3_column_type(selectStatement, 0) != SQLITE_NULL) {
        Stored value;
        value.integer = sqlite3_column_int64(selectStatement, 0);
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(selectStatement, 0));
        if (text)
            value.text.assign(text, static_cast<size_t>(sqlite3_column_bytes(selectStatement, 0)));
        found = std::move(value);
    } else if (result != SQLITE_ROW && result != SQLITE_DONE) {
        reportError("cannot read");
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
    return value ? static_cast<int>(value->integer) : defaultValue;
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue)
{
    auto value = find(key);
    return value ? value->text : defaultValue;
}

void UserDefault::write(const std::string& key, Kind kind, long long integer, const std::string& text)
{
    if (!begin())
        return;
    sqlite3_reset(upsertStatement);
    sqlite3_bind_text(upsertStatement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    switch (kind) {
    case Kind::Integer:
        sqlite3_bind_int64(upsertStatement, 2, integer);
        break;
    case Kind::Text:
        sqlite3_bind_text(upsertStatement, 2, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        break;
    }
    if (sqlite3_step(upsertStatement) != SQLITE_DONE)
        reportError("cannot write");
    sqlite3_reset(upsertStatement);
}

void UserDefault::setBoolForKey(const std::string& key, bool value)
{
    write(key, Kind::Integer, value ? 1 : 0, {});
}

void UserDefault::setIntegerForKey(const std::string& key, int value)
{
    write(key, Kind::Integer, value, {});
}

void UserDefault::setStringForKey(const std::string& key, const std::string& value)
{
    write(key, Kind::Text, 0, value);
}

} // namespace engine
