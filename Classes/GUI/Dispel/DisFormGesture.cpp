// What a drawn sign does: the balloons it pops, the gold and the combo it pays, the guide it ends and the
// rounds it finishes.
#include "GUI/Dispel/DisForm.h"

#include "Actions/Actions.h"
#include "Common/VuqShake.h"
#include "Common/VuqString.h"
#include "Data/SaveManager.h"
#include "Entity/EntityMgr.h"
#include "Entity/Player.h"
#include "GUI/Dispel/DisMap.h"
#include "GUI/Dispel/DisMonster.h"
#include "GUI/Dispel/DisRole.h"
#include "Render/Label.h"
#include "Render/Sprite.h"

namespace {

constexpr int kComboDigitWidth = 73;
constexpr int kComboDigitHeight = 88;
constexpr float kComboDigitGap = 5;
const engine::Vec2 kComboOffset{-20, -20};
const engine::Vec2 kComboRise{0, 200};
constexpr float kComboSeconds = 1;
constexpr float kShakeSeconds = 0.5f;
constexpr float kShakeX = 10;

} // namespace

// Offers the drawn sign to the listed monsters through onGethit: 0 or more counts as a hit, 1 as a
// kill as well, a negative answer as a miss. Killed monsters and empty entries leave the list
// here; gold, combo, guide and round count follow from the two totals.
void DisForm::gestureCallBack(int kind)
{
    if (!role || role->getRoleState() == DIS_ROLE_DIE || !gestureLayer)
        return;
    int hits = 0;
    int kills = 0;
    for (auto it = monsters.begin(); it != monsters.end();) {
        DisMonster* monster = it->get();
        const int answer = monster ? monster->onGethit(kind) : -1;
        if (answer >= 0)
            ++hits;
        if (answer == 1)
            ++kills;
        // erase already returns the next entry, so the iterator is advanced by hand just in the
        // other branch.
        if (!monster || answer == 1)
            it = monsters.erase(it);
        else
            ++it;
    }
    // Her state is read again after the loop, so a change made while the hits were dealt still
    // stops the reward and the round count.
    if (hits == 0 || role->getRoleState() == DIS_ROLE_DIE || role->getRoleState() == DIS_ROLE_WIN)
        return;
    role->setRoleState(DIS_ROLE_ATTACK);
    // Gold grows with the square of the hits in one stroke: one hit pays 1, three pay 9.
    if (Player* player = EntityMgr::instance()->pPlayer())
        player->addCurrGold(hits * hits);
    if (hits >= 2)
        showCombo(hits);
    // Must come before roundKilled: endGuide starts the stepping and the spawner, which would undo
    // the stop in passGame if the same stroke also won.
    if (guideState == GUIDE_SHOWING)
        endGuide();
    if (kills > 0 && round < getRoundCount())
        roundKilled(kills);
}

void DisForm::showCombo(int hits)
{
    engine::Sprite* combo = engine::Sprite::create("reward_x.png");
    if (combo) {
        addChild(combo, kComboZ);
        combo->setPosition(engine::Vec2(windowSize.width / 2, windowSize.height / 2) + kComboOffset);
        if (engine::Label* count
            = engine::Label::createWithCharMap("reward_shuzi.png", kComboDigitWidth, kComboDigitHeight, '0')) {
            count->setString(vuq::VuqString::int2String(hits));
            count->setAnchorPoint({0, 0.5f});
            // As a child of the picture, the number rises with it and goes with it when removeSelf
            // runs.
            combo->addChild(count);
            const engine::Size size = combo->getContentSize();
            count->setPosition({size.width + kComboDigitGap, size.height / 2});
        }
        combo->runAction(engine::sequence(engine::moveBy(kComboSeconds, kComboRise), engine::removeSelf()));
    }
    if (map)
        map->runAction(VuqShake::createWithStrength(kShakeSeconds, kShakeX, 0));
}

void DisForm::endGuide()
{
    removeChildByTag(kHintTag);
    setStepping(true);
    startSpawner();
    guideState = GUIDE_DONE;
    SaveManager::instance()->SaveDataIntegerForKey(kGuideKey, GUIDE_DONE);
}

// Adds the stroke's kills and moves to the next round once the quota is met. Surplus kills are not
// carried over: with a quota of 5, four earlier kills and two now make 6, and the new round begins
// at 0.
void DisForm::roundKilled(int kills)
{
    roundKills += kills;
    if (roundKills < roundCounts[round])
        return;
    roundKills = 0;
    ++round;
    if (lastRoundDone()) {
        if (bossFlag) {
            if (DisMonster* present = boss.get())
                present->setMonsterState(DIS_MONSTER_DIE);
            // The boss's death ends the stage; strokes from now on change nothing.
            gestureLayer = nullptr;
        } else {
            passGame();
        }
        return;
    }
    // Restarted after round has moved on, because startSpawner reads the interval of the current
    // round and keeps it until the next start.
    stopSpawner();
    startSpawner();
    roundSpawns = 0;
    showRound();
    flashRound();
}

void DisForm::flashRound()
{
    if (!roundFlash)
        return;
    // A flash lasts 0.6 s, so the next round may come during it; stopping it and resetting
    // visibility and scale makes the new one start from the same look.
    roundFlash->stopAllActions();
    roundFlash->setVisible(true);
    roundFlash->setScale(1);
    roundFlash->runAction(engine::sequence(engine::scaleTo(0.1f, 1.3f), engine::scaleTo(0.2f, 0.7f),
        engine::scaleTo(0.2f, 1.3f), engine::scaleTo(0.1f, 1.0f), engine::hide()));
}
