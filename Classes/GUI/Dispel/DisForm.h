#pragma once

#include "Common/VuqCreateInst.h"
#include "Core/Geometry.h"
#include "Core/Ref.h"
#include "GUI/Play/StageForm.h"
#include "Ui/Widget.h"

#include <functional>
#include <map>
#include <vector>

namespace engine {
class Label;
class Sprite;
class Touch;
} // namespace engine

class CTouchManager;
class DisItem;
class DisMap;
class DisMonster;
class DisRole;

// The screen of a gesture battle (window "Play"): the heroine runs to the battle point, monsters come in rounds
// carrying sign balloons, and each stroke the player draws pops every balloon of its sign. The form owns the
// map, the rounds and their spawner, the first-play guide and the way the stage pauses, ends, revives and
// starts again.
class DisForm : public vuq::Creatable<DisForm, StageForm> {
public:
    static constexpr int kMonsterZ = 10;
    static constexpr int kEscortZ = 9;
    static constexpr int kRoleZ = 20;
    static constexpr int kDialogueZ = 100;
    static constexpr int kDialogueTag = 100;
    static constexpr int kHintZ = 102;
    static constexpr int kHintTag = 102;
    static constexpr int kComboZ = 10;
    static constexpr float kGuideDelay = 2;
    static constexpr float kPassDelay = 2;
    static constexpr float kResultDelay = 2;
    static constexpr const char* kGuideKey = "GuideDispel";
    static constexpr const char* kSpawnerKey = "DisForm::addMonster";

    // The first-play guide: not yet shown, its hint up, done for good.
    enum GuideState : int { GUIDE_NOT_SHOWN = 0, GUIDE_SHOWING = 1, GUIDE_DONE = -1 };

    DisForm();

    bool init() override;
    void update(float dt) override;

    bool onTouchBegan(engine::Touch*) { return true; }
    void onTouchMoved(engine::Touch*) { }
    void onTouchEnded(engine::Touch*) { }
    void onTouchCancelled(engine::Touch*) { }

    void mapLogic(float dt);
    void monsterLogic(float dt);
    void collLogic();
    void collistionV() { }
    void collistionH();
    void disItemLogic(DisItem* item);

    // One tick of the round's spawner.
    void addMonster(float dt);
    // A monster that a summoner brings; it is no spawn of the round.
    DisMonster* addMonster(DisMonster* parent, int id, int z);
    void setIsBoss(bool on, DisMonster* monster);
    engine::Vec2 getBossPos() const;
    void newGuide(float dt);
    void setUnscheduleUpdate() { unscheduleUpdate(); }

    // A finished stroke: the sign it is, or -1.
    void gestureCallBack(int kind);

    void passGame();
    void resultGame();
    void loseGame();
    void reviveGame();
    void beginGame();
    void didAllMonster();
    void againGame();
    void pauseGame();
    void resumeGame();

    void onResumeBtnClicked(engine::Widget* sender, engine::Widget::TouchEventType event);
    void onReturnBtnClicked(engine::Widget* sender, engine::Widget::TouchEventType event);
    void onResetBtnClicked(engine::Widget* sender, engine::Widget::TouchEventType event);

    DisRole* getRole() const { return role; }
    DisMap* getMap() const { return map; }
    CTouchManager* getGestureLayer() const { return gestureLayer; }
    // The monsters in play, in spawn order; those that already left are skipped.
    std::vector<DisMonster*> getMonsters() const;
    DisMonster* getBoss() const { return boss.get(); }
    bool hasBoss() const { return bossFlag; }
    int getRound() const { return round; }
    int getRoundCount() const { return static_cast<int>(roundCounts.size()); }
    int getRoundKills() const { return roundKills; }
    int getRoundSpawns() const { return roundSpawns; }
    int getGuideState() const { return guideState; }
    bool isSpawning() const { return isScheduled(kSpawnerKey); }
    engine::Label* getRoundLabel() const { return roundLabel; }
    const std::vector<int>& getRoundMonsters(int index) const;

private:
    void initUI();
    void initData();
    void initMap();
    void initRole();
    void readRounds();
    void startSpawner();
    void stopSpawner();
    void showRound();
    void flashRound();
    void showCombo(int hits);
    void endGuide();
    void roundKilled(int kills);
    void clearMonsters();
    DisMonster* placeMonster(int id, int z, DisMonster* parent);
    bool lastRoundDone() const { return round >= getRoundCount(); }

    // Children of the form or of its map; forgotten the moment the form clears its children.
    DisRole* role = nullptr;
    DisMap* map = nullptr;
    CTouchManager* gestureLayer = nullptr;
    engine::Label* roundLabel = nullptr;
    engine::Sprite* roundFlash = nullptr;
    // Monsters remove themselves when they have died: the form holds them weakly.
    std::vector<engine::WeakPtr<DisMonster>> monsters;
    engine::WeakPtr<DisMonster> boss;
    std::map<int, std::vector<int>> roundMonsters;
    std::vector<int> roundCounts;
    std::vector<float> roundIntervals;
    int round = 0;
    int roundKills = 0;
    int roundSpawns = 0;
    int guideState = GUIDE_NOT_SHOWN;
    int level = 0;
    bool bossFlag = false;
    // Whether the spawner ran when the stage was paused, so that a resume restarts only what ran.
    bool spawnerWasRunning = false;
};
