// Any bytes as game.db, the save file of accounts: opened, an account's table chosen and read, a value saved.
#include "FuzzSupport.h"

#include "Data/SaveManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::start();
    const std::string path = fuzz::writableFolder() + "game.db";
    fuzz::putFile(path, std::string_view(reinterpret_cast<const char*>(data), size));
    SaveManager* saves = SaveManager::instance();
    saves->initDateTable("player-one");
    saves->GetSQLType("lastLevel");
    saves->SaveSQLType("lastLevel", "3");
    saves->GetSQLType("lastLevel");
    saves->initDateTable("player-two");
    SaveManager::release();
    fuzz::clearWritableFolder();
    return 0;
}
