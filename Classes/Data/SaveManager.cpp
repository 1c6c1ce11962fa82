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
    if (!database)
        return;
    const std::string directoryKey = digestOf(accountKey);
    auto known = database->searchData(selectStatement(directoryTable), {directoryKey});
    std::string table;
    if (!known.empty()) {
        table = known.front()[kValueColumn];
    } else {
        // The next number is the count of accounts seen; one already taken (a row removed by hand) is skipped.
        auto directory = database->searchData("SELECT * FROM " + DBUtil::quoteIdentifier(directoryTable));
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

void SaveManager::SaveSQLType(const std::string& key, const std::string& value)
{
    if (accountTable.empty() || !database)
        return;
    if (!database->searchData(selectStatement(accountTable), {key}).empty())
        database->updateData(updateStatement(accountTable), {key, value});
    else
        database->insertData(insertStatement(accountTable), {key, value});
}

std::vector<DBUtil::Row> SaveManager::GetSQLType(const std::string& key)
{
    if (accountTable.empty() || !database)
        return {};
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
