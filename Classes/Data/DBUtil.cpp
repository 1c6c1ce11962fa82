#include "Data/DBUtil.h"

#include "Core/Log.h"
#include "Io/FileUtils.h"
#include "Io/SqliteFiles.h"

#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <unistd.h>

namespace {
// Another copy of the game holding the file waits this long before a statement gives up.
constexpr int kBusyMillis = 2000;

// What each kind of statement logs when it fails, with SQLite's code and text.
constexpr const char* kSelectDbError = "Error in select db,code:%d, msg:%s";
constexpr const char* kCreateTableError = "Error in Create Table, code:%d, msg:%s";
constexpr const char* kInsertError = "Error in insert,code:%d, msg:%s";
constexpr const char* kUpdateError = "Error in update,code:%d, msg:%s";
constexpr const char* kDeleteError = "Error in delete,code:%d, msg:%s";
constexpr const char* kDeleteTableError = "Error in delete table,code:%d, msg:%s";
constexpr const char* kSearchError = "Error in search,code:%d, msg:%s";
constexpr const char* kSearchCountError = "Error in search count,code:%d, msg:%s";
constexpr const char* kBeginError = "Error in Transaction begin,code:%d, msg:%s";
constexpr const char* kCommitError = "Error in Transaction commit,code:%d, msg:%s";
constexpr const char* kRollbackError = "Error in Transaction rollback,code:%d, msg:%s";

// Finalises a statement whatever way its scope ends.
struct Statement {
    sqlite3_stmt* handle = nullptr;
    ~Statement() { sqlite3_finalize(handle); }
};

int prepare(sqlite3* db, const std::string& text, const DBUtil::Parameters& parameters, Statement& statement)
{
    int code = sqlite3_prepare_v2(db, text.c_str(), static_cast<int>(text.size()), &statement.handle, nullptr);
    if (code != SQLITE_OK)
        return code;
    for (size_t i = 0; i < parameters.size(); ++i) {
        const std::string& value = parameters[i];
        code = sqlite3_bind_text(
            statement.handle, static_cast<int>(i + 1), value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
        if (code != SQLITE_OK)
            return code;
    }
    return SQLITE_OK;
}

} // namespace

DBUtil::DBUtil(std::string name)
    : fileName(std::move(name))
{ }

DBUtil::~DBUtil() = default;

std::string DBUtil::quoteIdentifier(const std::string& name)
{
    std::string quoted = "\"";
    for (char c : name) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

void DBUtil::logError(const char* message, int code)
{
    engine::log(message, code, db ? sqlite3_errmsg(db) : sqlite3_errstr(code));
}

bool DBUtil::openDB()
{
    const std::string& directory = engine::FileUtils::instance().getWritablePath();
    engine::log("path=%s", directory.c_str());
    path = directory + fileName;
    if (!openFile(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE))
        return false;
    Health health = checkHealth();
    if (health == Health::Damaged) {
        // A damaged file is kept aside for whoever wants to look at it, and the game starts a new one.
        engine::logResourceError(path, "damaged; kept as " + fileName + ".broken and a new save file is started");
        closeDB();
        std::rename(path.c_str(), (path + ".broken").c_str());
        std::remove((path + "-wal").c_str());
        std::remove((path + "-shm").c_str());
        if (!openFile(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE))
            return false;
        health = checkHealth();
    }
    if (health == Health::Unknown && !engine::sqlitefiles::folderIsWritable(path)
        && std::filesystem::is_regular_file(path)) {
        // In a folder that cannot be written the journal's lock files cannot be made; the file is read as it is.
        closeDB();
        if (!openFile(engine::sqlitefiles::unlockedUri(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI))
            return false;
        health = checkHealth();
    }
    if (health != Health::Sound) {
        // A lock held by another program, a full disk or an I/O error is no damage: the file stays as it is for
        // the next attempt.
        engine::logResourceError(path,
            health == Health::Damaged ? "damaged, and cannot be replaced"
                                      : "cannot be read now; it is left as it is and opened again later");
        closeDB();
        return false;
    }
    if (isReadOnly()) {
        engine::logResourceError(path, "read-only; progress is read from it but not saved");
        return true;
    }
    // WAL keeps the last commit intact whatever moment the process dies at; FULL makes each commit wait
    // for the disk. Without WAL (a file system that lacks it) the rollback journal is just as safe.
    sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    return true;
}

bool DBUtil::openFile(const std::string& name, int flags)
{
    int code = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
    if (code != SQLITE_OK) {
        engine::logResourceError(path, std::string("cannot be opened: ") + sqlite3_errstr(code));
        closeDB();
        return false;
    }
    sqlite3_busy_timeout(db, kBusyMillis);
    return true;
}

DBUtil::Health DBUtil::checkHealth()
{
    const engine::sqlitefiles::IntegrityReport report = engine::sqlitefiles::checkIntegrity(db);
    switch (report.integrity) {
    case engine::sqlitefiles::Integrity::Sound:
        return Health::Sound;
    case engine::sqlitefiles::Integrity::Repaired:
        engine::logResourceError(path, "an index was damaged (" + report.fault + "); it is built again from the rows");
        return Health::Sound;
    case engine::sqlitefiles::Integrity::Damaged:
        return Health::Damaged;
    case engine::sqlitefiles::Integrity::Unknown:
        break;
    }
    // A file that is merely busy is not taken for a damaged one.
    logError(kSelectDbError, report.code);
    return Health::Unknown;
}

void DBUtil::closeDB()
{
    if (db)
        sqlite3_close(db);
    db = nullptr;
}

bool DBUtil::isReadOnly() const
{
    return db && sqlite3_db_readonly(db, "main") == 1;
}

int DBUtil::run(const std::string& text, const Parameters& parameters, const char* message)
{
    if (!db)
        return SQLITE_MISUSE;
    Statement statement;
    int code = prepare(db, text, parameters, statement);
    while (code == SQLITE_OK && (code = sqlite3_step(statement.handle)) == SQLITE_ROW)
        code = SQLITE_OK;
    if (code == SQLITE_DONE)
        return SQLITE_OK;
    logError(message, code);
    return code;
}

bool DBUtil::isExistTableByName(const std::string& name)
{
    if (!db)
        return false;
    Statement statement;
    int code = prepare(db, "SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = ?1", {name}, statement);
    if (code == SQLITE_OK && (code = sqlite3_step(statement.handle)) == SQLITE_ROW)
        return sqlite3_column_int(statement.handle, 0) > 0;
    logError(kSelectDbError, code);
    return false;
}

void DBUtil::createTable(const std::string& statement, const std::string& name)
{
    if (!isExistTableByName(name))
        run(statement, {}, kCreateTableError);
}

int DBUtil::beginTransaction()
{
    return run("BEGIN IMMEDIATE TRANSACTION", {}, kBeginError);
}

int DBUtil::comitTransaction(int code)
{
    if (code != SQLITE_OK)
        return run("ROLLBACK TRANSACTION", {}, kRollbackError);
    return run("COMMIT TRANSACTION", {}, kCommitError);
}

int DBUtil::change(const std::string& statement, const Parameters& parameters, const char* message)
{
    int code = beginTransaction();
    if (code != SQLITE_OK)
        return code;
    code = run(statement, parameters, message);
    // Some failures (a full disk) roll the transaction back by themselves.
    int ended = sqlite3_get_autocommit(db) ? SQLITE_OK : comitTransaction(code);
    // A commit that fails leaves the transaction open; rolling it back keeps the next change apart.
    if (code == SQLITE_OK && ended != SQLITE_OK && !sqlite3_get_autocommit(db))
        comitTransaction(ended);
    return code != SQLITE_OK ? code : ended;
}

int DBUtil::insertData(const std::string& statement, const Parameters& parameters)
{
    return change(statement, parameters, kInsertError);
}

int DBUtil::updateData(const std::string& statement, const Parameters& parameters)
{
    return change(statement, parameters, kUpdateError);
}

int DBUtil::deleteData(const std::string& statement, const Parameters& parameters)
{
    return change(statement, parameters, kDeleteError);
}

int DBUtil::deleteTable(const std::string& statement, const std::string& name)
{
    if (!isExistTableByName(name))
        return SQLITE_OK;
    return change(statement, {}, kDeleteTableError);
}

std::vector<DBUtil::Row> DBUtil::searchData(const std::string& text, const Parameters& parameters, int* result)
{
    std::vector<Row> rows;
    if (result)
        *result = SQLITE_MISUSE;
    if (!db)
        return rows;
    Statement statement;
    int code = prepare(db, text, parameters, statement);
    while (code == SQLITE_OK && (code = sqlite3_step(statement.handle)) == SQLITE_ROW) {
        Row row;
        int columns = sqlite3_column_count(statement.handle);
        for (int c = 0; c < columns; ++c) {
            const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(statement.handle, c));
            int bytes = sqlite3_column_bytes(statement.handle, c);
            row[sqlite3_column_name(statement.handle, c)] = value ? std::string(value, static_cast<size_t>(bytes)) : "";
        }
        rows.push_back(std::move(row));
        code = SQLITE_OK;
    }
    if (code != SQLITE_DONE)
        logError(kSearchError, code);
    if (result)
        *result = code == SQLITE_DONE ? SQLITE_OK : code;
    return rows;
}

int DBUtil::searchDataCount(const std::string& text, const Parameters& parameters)
{
    if (!db)
        return 0;
    Statement statement;
    int code = prepare(db, text, parameters, statement);
    if (code == SQLITE_OK && (code = sqlite3_step(statement.handle)) == SQLITE_ROW)
        return sqlite3_column_int(statement.handle, 0);
    logError(kSearchCountError, code);
    return 0;
}
