#pragma once

#include "Common/VuqSingleton.h"
#include "Data/ConfigTable.h"

#include <rapidjson/document.h>

// One accessor per configuration table. Each knows its file, picks the language or platform variant at
// every call and hands back the table the reader keeps; a purge makes the next access read the file again.
class ConfigDataCenter : public vuq::Singleton<ConfigDataCenter, vuq::SingletonBase> {
public:
    ~ConfigDataCenter() override;

    ConfigTable UI() const;
    ConfigTable messageBox() const;
    ConfigTable sound() const;
    ConfigTable map() const;
    // The row of level n of the level table.
    const rapidjson::Value& level(unsigned n) const;
    ConfigTable animation() const;
    ConfigTable monster() const;
    ConfigTable pattern() const;
    ConfigTable role() const;
    ConfigTable catenate() const;
    ConfigTable signlib() const;
    ConfigTable eventAction() const;
    ConfigTable eventActionParam() const;
    ConfigTable eventCondition() const;
    ConfigTable eventTrigger() const;
    ConfigTable eventText() const;
    ConfigTable eventInset() const;
    ConfigTable effect() const;
    ConfigTable gameID() const;
    ConfigTable npc() const;
    ConfigTable disMonster() const;
    ConfigTable puzzleDialogue() const;
    ConfigTable pass() const;
    ConfigTable Text() const;
    ConfigTable Store() const;
    ConfigTable PuzzleTip() const;
    ConfigTable Net() const;
    ConfigTable Reward() const;
    ConfigTable RewardProp() const;
    ConfigTable Achieve() const;
    ConfigTable SignIn() const;

    void purgeUI();
    void purgeMessageBox();
    void purgeSound();
    void purgeMap();
    void purgeLevel();
    void purgeAnimation();
    void purgeMonster();
    void purgePattern();
    void purgeRole();
    void purgeCatenate();
    void purgeSignlib();
    void purgeeventAction();
    void purgeeventActionParam();
    void purgeeventCondition();
    void purgeeventTrigger();
    void purgeeventText();
    void purgeeventInset();
    void purgeeffect();
    void purgeGameID();
    void purgenpc();
    void purgeDisMonster();
    void purgePuzzleDialogue();
    void purgePass();
    void purgeText();
    void purgeStore();
    void purgePuzzleTip();
    void purgeNet();
    void purgeReward();
    void purgeRewardProp();
    void purgeAchieve();
    void purgeSignIn();

    // The text language that picks the language variants: the player's, or before there is a player the
    // one kept in the key-value store.
    static int currentLanguage();

private:
    // A table's files in the order of the languages: Chinese, English, Korean.
    using LanguageFiles = const char* const[3];

    static ConfigTable table(const char* path);
    static ConfigTable inLanguage(LanguageFiles& files);
    static void purge(const char* path);
    static void purge(LanguageFiles& files);
};
