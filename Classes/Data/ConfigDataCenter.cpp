/*
 * Maps each configuration table to a JSON path and opens it through the shared JsonReader. Texts,
 * message boxes and dialogues are chosen by the current language and the store by platform code,
 * and the choice is made anew on each call, so a changed language takes effect at the next access.
 * The purge methods cover every variant of a table, not just the one in use now.
 */
#include "Data/ConfigDataCenter.h"

#include "Data/JsonReader.h"
#include "Entity/EntityMgr.h"
#include "Entity/Player.h"
#include "Entity/PlayerTypes.h"
#include "Io/UserDefault.h"
#include "Platform/SDKMgr.h"

namespace {
constexpr const char* kFontTypeKey = "GameFontType";

constexpr const char* kLevel = "Config/TabLevel.json";

// The shop has an edition for platform codes 0 and 3, one for 4 and 35, and the general one.
constexpr const char* kStoreGlobal = "Config/TabStore_Global.json";
constexpr const char* kStoreAccount = "Config/TabStore_Account.json";
constexpr const char* kStoreAndroid = "Config/TabStore_Android.json";
} // namespace

// The reader is released together with this object, so the two lifetimes end in step.
ConfigDataCenter::~ConfigDataCenter()
{
    JsonReader::release();
}

ConfigTable ConfigDataCenter::table(const char* path)
{
    return {JsonReader::instance()->open(path), path};
}

int ConfigDataCenter::currentLanguage()
{
    // A player's own setting wins; before a player exists, the stored preference decides, with 0
    // when none was saved.
    if (Player* player = EntityMgr::instance()->pPlayer())
        return player->getGameFontType();
    return engine::UserDefault::instance().getIntegerForKey(kFontTypeKey, 0);
}

ConfigTable ConfigDataCenter::inLanguage(LanguageFiles& files)
{
    // Only the named types are used as an index. Any other stored value falls to the Chinese file
    // instead of reading past the array.
    switch (currentLanguage()) {
    case FONT_TYPE_ENGLISH:
        return table(files[FONT_TYPE_ENGLISH]);
    case FONT_TYPE_KOREAN:
        return table(files[FONT_TYPE_KOREAN]);
    default:
        return table(files[FONT_TYPE_CHINESE]);
    }
}

void ConfigDataCenter::purge(const char* path)
{
    JsonReader::instance()->purge(path);
}

void ConfigDataCenter::purge(LanguageFiles& files)
{
    // Goes through all languages, because files opened before a language change may still be held
    // by the reader. The call inside picks the single-path overload.
    for (const char* path : files)
        purge(path);
}

namespace {
// inLanguage indexes this and the two arrays below by the FONT_TYPE constants, so the order of the
// paths must follow their values.
constexpr const char* kMessageBoxes[]
    = {"Config/TabMessageBox.json", "Config/english/TabMessageBox.json", "Config/korean/TabMessageBox.json"};
constexpr const char* kTexts[] = {"Config/TabText.json", "Config/english/TabText.json", "Config/korean/TabText.json"};
constexpr const char* kDialogues[] = {
    "Config/TabPuzzleDialogue.json", "Config/english/TabPuzzleDialogue.json", "Config/korean/TabPuzzleDialogue.json"};
} // namespace

ConfigTable ConfigDataCenter::messageBox() const
{
    return inLanguage(kMessageBoxes);
}

ConfigTable ConfigDataCenter::Text() const
{
    return inLanguage(kTexts);
}

ConfigTable ConfigDataCenter::puzzleDialogue() const
{
    return inLanguage(kDialogues);
}

void ConfigDataCenter::purgeMessageBox()
{
    purge(kMessageBoxes);
}

void ConfigDataCenter::purgeText()
{
    purge(kTexts);
}

void ConfigDataCenter::purgePuzzleDialogue()
{
    purge(kDialogues);
}

ConfigTable ConfigDataCenter::Store() const
{
    // Cast to int so that the cases can be written as plain platform codes; codes not listed here
    // take the general edition.
    switch (static_cast<int>(SDKMgr::instance()->getPlatfrom())) {
    case 0:
    case 3:
        return table(kStoreGlobal);
    case 4:
    case 35:
        return table(kStoreAccount);
    default:
        return table(kStoreAndroid);
    }
}

void ConfigDataCenter::purgeStore()
{
    // Purges all three editions without asking for the platform, so the call does not depend on
    // which one was opened.
    purge(kStoreGlobal);
    purge(kStoreAccount);
    purge(kStoreAndroid);
}

const rapidjson::Value& ConfigDataCenter::level(unsigned n) const
{
    // The level number is itself the row key; row takes a signed one, hence the cast.
    return table(kLevel).row(static_cast<int>(n));
}

void ConfigDataCenter::purgeLevel()
{
    purge(kLevel);
}
