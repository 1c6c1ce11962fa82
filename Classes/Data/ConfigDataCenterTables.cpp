/*
 * Pairs an accessor with a purge for each single-file configuration table, both working on the
 * same path constant. An accessor passes the path to table() and returns a ConfigTable by value,
 * which holds a bare pointer to the document the reader owns. A purge makes the reader drop that
 * document, so a ConfigTable, row or cell obtained earlier must not be used afterwards; call the
 * accessor again instead. The class has no fields of its own: the state these methods share is the
 * reader's cache.
 */
#include "Data/ConfigDataCenter.h"

// The tables that have one file for every language and platform.

namespace {
// The path is also the key under which the reader keeps the document, compared character by
// character. Accessor and purge must therefore use one constant: a second spelling, even one
// differing only in case, would be another cache entry, and the purge would miss the first.
constexpr const char* kUI = "Config/TabUI.json";
constexpr const char* kSound = "Config/TabSound.json";
constexpr const char* kMap = "Config/TabMap.json";
constexpr const char* kAnimation = "Config/TabAnimation.json";
constexpr const char* kMonster = "Config/TabMonster.json";
constexpr const char* kPattern = "Config/TabPattern.json";
constexpr const char* kRole = "Config/TabRole.json";
constexpr const char* kCatenate = "Config/TabCatenate.json";
constexpr const char* kSignLib = "Config/TabSignLib.json";
constexpr const char* kEventAction = "Config/TabEventAction.json";
constexpr const char* kEventActionParam = "Config/TabEventActionParam.json";
constexpr const char* kEventCondition = "Config/TabEventCondition.json";
constexpr const char* kEventTrigger = "Config/TabEventTrigger.json";
constexpr const char* kEventText = "Config/TabEventText.json";
constexpr const char* kEventInset = "Config/TabEventInset.json";
constexpr const char* kEffect = "Config/TabEffect.json";
constexpr const char* kGameID = "Config/TabGameID.json";
constexpr const char* kNpc = "Config/TabNpc.json";
constexpr const char* kDisMonster = "Config/TabDisMonster.json";
constexpr const char* kPass = "Config/TabPass.json";
constexpr const char* kPuzzleTip = "Config/TabPuzzleTip.json";
constexpr const char* kNet = "Config/TabNet.json";
constexpr const char* kReward = "Config/TabReward.json";
constexpr const char* kRewardProp = "Config/TabRewardProp.json";
constexpr const char* kAchieve = "Config/TabAchieve.json";
// The one path here whose file name has no Tab prefix.
constexpr const char* kSignIn = "Config/SignIn.json";
} // namespace

// The first call reads and parses the file; later ones find the document in the cache, so repeated
// calls cost a lookup and a copy of the path, not another parse. If the file could not be read,
// the returned table tests false and answers lookups with empty values.
ConfigTable ConfigDataCenter::UI() const
{
    return table(kUI);
}

// Also needed after a failed read: the reader remembers the failure under the path, so a file that
// has appeared since is not noticed until the entry is purged.
void ConfigDataCenter::purgeUI()
{
    purge(kUI);
}

ConfigTable ConfigDataCenter::sound() const
{
    return table(kSound);
}

void ConfigDataCenter::purgeSound()
{
    purge(kSound);
}

ConfigTable ConfigDataCenter::map() const
{
    return table(kMap);
}

void ConfigDataCenter::purgeMap()
{
    purge(kMap);
}

ConfigTable ConfigDataCenter::animation() const
{
    return table(kAnimation);
}

void ConfigDataCenter::purgeAnimation()
{
    purge(kAnimation);
}

ConfigTable ConfigDataCenter::monster() const
{
    return table(kMonster);
}

void ConfigDataCenter::purgeMonster()
{
    purge(kMonster);
}

ConfigTable ConfigDataCenter::pattern() const
{
    return table(kPattern);
}

void ConfigDataCenter::purgePattern()
{
    purge(kPattern);
}

// Two calls with no purge between them return separate ConfigTable objects that point to the same
// document.
ConfigTable ConfigDataCenter::role() const
{
    return table(kRole);
}

void ConfigDataCenter::purgeRole()
{
    purge(kRole);
}

ConfigTable ConfigDataCenter::catenate() const
{
    return table(kCatenate);
}

void ConfigDataCenter::purgeCatenate()
{
    purge(kCatenate);
}

ConfigTable ConfigDataCenter::signlib() const
{
    return table(kSignLib);
}

void ConfigDataCenter::purgeSignlib()
{
    purge(kSignLib);
}

ConfigTable ConfigDataCenter::eventAction() const
{
    return table(kEventAction);
}

void ConfigDataCenter::purgeeventAction()
{
    purge(kEventAction);
}

ConfigTable ConfigDataCenter::eventActionParam() const
{
    return table(kEventActionParam);
}

// Leaves the eventAction() table cached: paths are matched whole, not by prefix, so reloading both
// tables takes both purges.
void ConfigDataCenter::purgeeventActionParam()
{
    purge(kEventActionParam);
}

ConfigTable ConfigDataCenter::eventCondition() const
{
    return table(kEventCondition);
}

void ConfigDataCenter::purgeeventCondition()
{
    purge(kEventCondition);
}

ConfigTable ConfigDataCenter::eventTrigger() const
{
    return table(kEventTrigger);
}

void ConfigDataCenter::purgeeventTrigger()
{
    purge(kEventTrigger);
}

// The same path serves each language, so a change of currentLanguage() calls for no purge here.
ConfigTable ConfigDataCenter::eventText() const
{
    return table(kEventText);
}

void ConfigDataCenter::purgeeventText()
{
    purge(kEventText);
}

ConfigTable ConfigDataCenter::eventInset() const
{
    return table(kEventInset);
}

void ConfigDataCenter::purgeeventInset()
{
    purge(kEventInset);
}

ConfigTable ConfigDataCenter::effect() const
{
    return table(kEffect);
}

void ConfigDataCenter::purgeeffect()
{
    purge(kEffect);
}

ConfigTable ConfigDataCenter::gameID() const
{
    return table(kGameID);
}

void ConfigDataCenter::purgeGameID()
{
    purge(kGameID);
}

// Rows are keyed by text even when the caller has a number: npc().row(3) searches for the key
// "3.0".
ConfigTable ConfigDataCenter::npc() const
{
    return table(kNpc);
}

void ConfigDataCenter::purgenpc()
{
    purge(kNpc);
}

ConfigTable ConfigDataCenter::disMonster() const
{
    return table(kDisMonster);
}

void ConfigDataCenter::purgeDisMonster()
{
    purge(kDisMonster);
}

ConfigTable ConfigDataCenter::pass() const
{
    return table(kPass);
}

void ConfigDataCenter::purgePass()
{
    purge(kPass);
}

ConfigTable ConfigDataCenter::PuzzleTip() const
{
    return table(kPuzzleTip);
}

void ConfigDataCenter::purgePuzzleTip()
{
    purge(kPuzzleTip);
}

ConfigTable ConfigDataCenter::Net() const
{
    return table(kNet);
}

void ConfigDataCenter::purgeNet()
{
    purge(kNet);
}

ConfigTable ConfigDataCenter::Reward() const
{
    return table(kReward);
}

void ConfigDataCenter::purgeReward()
{
    purge(kReward);
}

ConfigTable ConfigDataCenter::RewardProp() const
{
    return table(kRewardProp);
}

// The Reward table has its own entry and stays cached.
void ConfigDataCenter::purgeRewardProp()
{
    purge(kRewardProp);
}

ConfigTable ConfigDataCenter::Achieve() const
{
    return table(kAchieve);
}

void ConfigDataCenter::purgeAchieve()
{
    purge(kAchieve);
}

ConfigTable ConfigDataCenter::SignIn() const
{
    return table(kSignIn);
}

void ConfigDataCenter::purgeSignIn()
{
    purge(kSignIn);
}
