#include "Data/SaveManager.h"

#include "Common/VuqString.h"
#include "Core/Log.h"
#include "Io/UserDefault.h"
#include "Platform/SDKMgr.h"

#include <sodium.h>

namespace {
constexpr const char* kDatabaseFile = "game.db";
constexpr const char* kValueColumn = "Value";
constexpr const char* kAccountTablePrefix = "table";
// The platform code whose accounts keep their progress in tables of their own.
constexpr int kAccountPlatform = 4;

std::string createStatement(const std::string& table)
{
    return "CREATE TABLE " + DBUtil::quoteIdentifier(table) + " (\"key\" TEXT, \"Value\" NVARCHAR(64))";
}

std::string selectStatement(const std::string& table)
{
    return "SELECT * FROM " + DBUtil::quoteIdentifier(table) + " WHERE \"key\" = ?1";
}

std::string insertStatement(const std::string& table)
{
    return "INSERT INTO " + DBUtil::quoteIdentifier(table) + " (\"key\", \"Value\") VALUES (?1, ?2)";
}

std::string updateStatement(const std::string& table)
{
    return "UPDATE " + DBUtil::quoteIdentifier(table) + " SET \"Value\" = ?2 WHERE \"key\" = ?1";
}

engine::UserDefault& store()
{
    return engine::UserDefault::instance();
}
} // namespace

SaveManager::SaveManager()
{
    initDB();
}

SaveManager::~SaveManager()
{
    if (database)
        database->closeDB();
}

bool SaveManager::inAccountTables()
{
    return static_cast<int>(SDKMgr::instance()->getPlatfrom()) == kAccountPlatform;
}

void SaveManager::initDB()
{
    database = std::make_unique<DBUtil>(kDatabaseFile);
    if (!database->openDB()) {
        database.reset();
        return;
    }
    database->createTable(createStatement(directoryTable), directoryTable);
}

std::string SaveManager::digestOf(const std::string& accountKey)
{
    // Initialising only picks the fastest code; the hash is the same without it.
    if (sodium_init() < 0)
        engine::log("SaveManager: hashing on portable code");
    unsigned char digest[crypto_generichash_BYTES];
    crypto_generichash(digest, sizeof digest, reinterpret_cast<const unsigned char*>(accountKey.data()),
        accountKey.size(), nullptr, 0);
    char hex[sizeof digest * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, digest, sizeof digest);
    return hex;
}

void SaveManager::initDateTable(const std::string& accountKey)
{
    // Until the new account's table is sure, nothing goes to the account before it, nor comes from it.
    accountTable.clear();
    // No account's values have been read before this point, so a save file that could not be opened at the start
    // is tried again here without the risk of writing defaults over them.
    if (!database)
        initDB();
    if (!database)
        return;
    const std::string directoryKey = digestOf(accountKey);
    int searched = 0;
    auto known = database->searchData(selectStatement(directoryTable), {directoryKey}, &searched);
    // A directory that cannot be read now is not an empty one: taking the account for a new one would hide its
    // progress for good.
    if (searched != 0)
        return;
    std::string table;
    if (!known.empty()) {
        table = known.front()[kValueColumn];
    } else {
        // The next number is the count of accounts seen; one already taken (a row removed by hand) is skipped.
        auto directory
            = database->searchData("SELECT * FROM " + DBUtil::quoteIdentifier(directoryTable), {}, &searched);
        if (searched != 0)
            return;
        auto taken = [&](const std::string& name) {
            for (auto& row : directory)
                if (row[kValueColumn] == name)
                    return true;
            return false;
        };
        size_t number = directory.size();
        while (taken(kAccountTablePrefix + std::to_string(number)))
            ++number;
        table = kAccountTablePrefix + std::to_string(number);
        if (database->insertData(insertStatement(directoryTable), {directoryKey, table}) != 0)
            return;
    }
    database->createTable(createStatement(table), table);
    accountTable = database->isExistTableByName(table) ? table : std::string();
}

bool SaveManager::writeUnsaved()
{
    for (auto table = unsaved.begin(); table != unsaved.end();) {
        auto& values = table->second;
        for (auto value = values.begin(); value != values.end();) {
            int found = 0;
            bool exists = !database->searchData(selectStatement(table->first), {value->first}, &found).empty();
            int code = found;
            if (code == 0)
                code = exists ? database->updateData(updateStatement(table->first), {value->first, value->second})
                              : database->insertData(insertStatement(table->first), {value->first, value->second});
            if (code != 0) {
                if (!toldUnsaved)
                    engine::logResourceError(database->filePath(),
                        "progress cannot be saved for now; it is kept, and each later save tries again");
                toldUnsaved = true;
                return false;
            }
            value = values.erase(value);
        }
        table = unsaved.erase(table);
    }
    if (toldUnsaved)
        engine::log("%s: progress is saved again", database->filePath().c_str());
    toldUnsaved = false;
    return true;
}

void SaveManager::SaveSQLType(const std::string& key, const std::string& value)
{
    if (accountTable.empty() || !database)
        return;
    // The value is kept until it is in the file, so that a save that fails for a while (a full disk, a lock)
    // reaches the file with the next one that succeeds.
    unsaved[accountTable][key] = value;
    // A file opened read-only said at opening that nothing is saved, and stays read-only while the game runs.
    if (database->isReadOnly())
        return;
    writeUnsaved();
}

std::vector<DBUtil::Row> SaveManager::GetSQLType(const std::string& key)
{
    if (accountTable.empty() || !database)
        return {};
    if (auto table = unsaved.find(accountTable); table != unsaved.end())
        if (auto kept = table->second.find(key); kept != table->second.end())
            return {DBUtil::Row{{"key", key}, {kValueColumn, kept->second}}};
    return database->searchData(selectStatement(accountTable), {key});
}

void SaveManager::SaveDataIntegerForKey(const std::string& key, int value)
{
    if (inAccountTables())
        return SaveSQLType(key, vuq::VuqString::int2String(value));
    store().setIntegerForKey(key, value);
    store().flush();
}

void SaveManager::SaveDataBoolForKey(const std::string& key, bool value)
{
    if (inAccountTables())
        return SaveSQLType(key, value ? "1" : "0");
    store().setBoolForKey(key, value);
    store().flush();
}

void SaveManager::SaveDataStringForKey(const std::string& key, const std::string& value)
{
    if (inAccountTables())
        return SaveSQLType(key, value);
    store().setStringForKey(key, value);
    store().flush();
}

int SaveManager::GetDataIntegerForKey(const std::string& key, int defaultValue)
{
    if (!inAccountTables())
        return store().getIntegerForKey(key, defaultValue);
    auto rows = GetSQLType(key);
    return rows.empty() ? defaultValue : vuq::VuqString::string2Int(rows.front()[kValueColumn]);
}

bool SaveManager::GetDataBoolForKey(const std::string& key, bool defaultValue)
{
    if (!inAccountTables())
        return store().getBoolForKey(key, defaultValue);
    auto rows = GetSQLType(key);
    return rows.empty() ? defaultValue : vuq::VuqString::string2Int(rows.front()[kValueColumn]) != 0;
}

std::string SaveManager::GetDataDataStringForKey(const std::string& key, const std::string& defaultValue)
{
    if (!inAccountTables())
        return store().getStringForKey(key, defaultValue);
    auto rows = GetSQLType(key);
    return rows.empty() ? defaultValue : rows.front()[kValueColumn];
}
