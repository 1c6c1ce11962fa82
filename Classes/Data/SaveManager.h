#pragma once

#include "Common/VuqSingleton.h"
#include "Core/Ref.h"
#include "Data/DBUtil.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// The one place where named values (integers, flags, short texts) are saved and read; every read names
// its default. On platform code 4 they live in the chosen account's table of "game.db", so that the
// accounts of one device keep apart; on every other code in the engine's key-value store, flushed after
// each write. Until an account table is chosen on code 4, saves are dropped and reads give the default.
class SaveManager : public vuq::Singleton<SaveManager, engine::Ref> {
public:
    SaveManager();
    ~SaveManager() override;

    void SaveDataIntegerForKey(const std::string& key, int value);
    void SaveDataBoolForKey(const std::string& key, bool value);
    void SaveDataStringForKey(const std::string& key, const std::string& value);
    int GetDataIntegerForKey(const std::string& key, int defaultValue);
    bool GetDataBoolForKey(const std::string& key, bool defaultValue);
    std::string GetDataDataStringForKey(const std::string& key, const std::string& defaultValue);

    // Chooses the table of the account that the platform's login names, making it on the account's first
    // login. The account text is kept only as a digest and never logged.
    void initDateTable(const std::string& accountKey);
    bool hasAccountTable() const { return !accountTable.empty(); }

    // One value of the account table, and the rows of a key.
    void SaveSQLType(const std::string& key, const std::string& value);
    std::vector<DBUtil::Row> GetSQLType(const std::string& key);

    void initDB();

private:
    static bool inAccountTables();
    static std::string digestOf(const std::string& accountKey);
    // Writes the values that did not reach the file yet; false when one still does not.
    bool writeUnsaved();

    std::unique_ptr<DBUtil> database;
    std::string directoryTable = "userInfo";
    std::string accountTable;
    // Values saved to an account table that did not reach the file yet, by table and key.
    std::map<std::string, std::map<std::string, std::string>> unsaved;
    // The "cannot be saved" line is said once for each spell of failures.
    bool toldUnsaved = false;
};
