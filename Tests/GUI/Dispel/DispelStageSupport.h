#pragma once

#include "../GameTestSupport.h"
#include "Shots.h"

#include "Animation/SkeletonAnimation.h"
#include "AppDelegate/SceneManager.h"
#include "Data/SaveManager.h"
#include "Entity/EntityMgr.h"
#include "Entity/Player.h"
#include "GUI/Controls/BalloonControl.h"
#include "GUI/Dispel/CTouchManager.h"
#include "GUI/Dispel/DisForm.h"
#include "GUI/Dispel/DisMap.h"
#include "GUI/Dispel/DisMonster.h"
#include "GUI/Dispel/DisRole.h"
#include "Gesture/SampleGestures.h"
#include "Render/Label.h"
#include "Ui/Button.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace dispeltest {

// A stroke shaped like a sign, as a finger draws it across the middle of the screen: the sign's own template
// stroke, fitted into a box of `size` design points. The first point is given twice, because the touch's
// press is not part of the stroke, only its moves are.
inline std::vector<engine::Vec2> strokeFor(int sign, float size = 280)
{
    using namespace FingerRecognizer;
    Path2D path;
    switch (sign) {
    case 0:
        path = SampleGestures::getGestureUpToDownLine();
        break;
    case 1:
        path = SampleGestures::getGestureLeftToRightLine();
        break;
    case 2:
        path = SampleGestures::getGestureUp();
        break;
    case 3:
        path = SampleGestures::getGestureDown();
        break;
    case 4:
        path = SampleGestures::getGestureCircle();
        break;
    case 5:
        path = SampleGestures::getGestureZ();
        break;
    case 6:
        path = SampleGestures::getGestureE();
        break;
    case 7:
        path = SampleGestures::getGestureqp();
        break;
    case 8:
        path = SampleGestures::getGestureDelete();
        break;
    case 9:
        path = SampleGestures::getGestureVVV();
        break;
    case 10:
        path = SampleGestures::getGestureAdd();
        break;
    case 11:
        path = SampleGestures::getGesture12();
        break;
    case 12:
        path = SampleGestures::getGesture13();
        break;
    case 14:
        path = SampleGestures::getGestureS();
        break;
    case 15:
        path = SampleGestures::getGestureM();
        break;
    default:
        return {};
    }
    double minX = std::numeric_limits<double>::max(), minY = minX, maxX = -minX, maxY = -minX;
    for (const Point2D& p : path) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    const double scale = size / std::max({maxX - minX, maxY - minY, 1.0});
    const double midX = (minX + maxX) / 2;
    const double midY = (minY + maxY) / 2;
    const size_t step = std::max<size_t>(1, path.size() / 24);
    std::vector<engine::Vec2> points;
    for (size_t i = 0; i < path.size(); i += step)
        // View space runs down, design space up.
        points.push_back({static_cast<float>(568 + (path[i].x - midX) * scale),
            static_cast<float>(320 - (path[i].y - midY) * scale)});
    const Point2D& last = path.back();
    points.push_back(
        {static_cast<float>(568 + (last.x - midX) * scale), static_cast<float>(320 - (last.y - midY) * scale)});
    points.insert(points.begin(), points.front());
    return points;
}

// The real game with a gesture battle opened from the play scene's load form, as the selection opens it.
class DispelStageTest : public guitest::GameRunTest {
protected:
    using GameRunTest::GameRunTest;

    // Reaches the home scene, then opens level `level`'s battle with the first-play guide at `guide`.
    void openStage(ELevelID level, int guide)
    {
        ASSERT_NO_FATAL_FAILURE(launchToHome());
        Player* player = EntityMgr::instance()->pPlayer();
        ASSERT_TRUE(player);
        player->setCurrLevel(level);
        player->setCurrLevelType(LEVEL_TYPE_DISPEL);
        player->initCurrData();
        SaveManager::instance()->SaveDataIntegerForKey(DisForm::kGuideKey, guide);
        SceneManager::instance()->onStatusChanged(SCENE_PLAY);
        ASSERT_TRUE(play.waitUntil([&] { return role() != nullptr; }, kFramesPerSecond * 6, "the battle form"));
    }

    DisForm* form() const { return dynamic_cast<DisForm*>(UIManager::instance()->findForm(WINDOW_ID_PLAY)); }
    DisRole* role() const { return form() ? form()->getRole() : nullptr; }
    EDisRoleState state() const { return role()->getRoleState(); }
    Player* player() const { return EntityMgr::instance()->pPlayer(); }
    bool formOpen(WINDOW_ID id) const { return UIManager::instance()->findForm(id) != nullptr; }

    // Runs her to the battle point, tapping any talk on the way through.
    bool waitForBattle()
    {
        int frames = 0;
        return play.waitUntil(
            [&] {
                if (form() && form()->getChildByTag(DisForm::kDialogueTag) && ++frames % 10 == 0)
                    play.tapAt({568, 420});
                return role() && state() == DIS_ROLE_BATTLE;
            },
            kFramesPerSecond * 40, "the battle point");
    }
};

// Plays a battle as a player would: it taps talks on, and strokes the sign of a shown balloon on the monster
// nearest the heroine, one stroke after another; a player who takes more care picks the sign to draw, or -1.
class DispelAutopilot {
public:
    using Chooser = std::function<int(DisForm*)>;

    DispelAutopilot(driver::GameDriver& play, std::function<DisForm*()> form, Chooser choose = signToDraw)
        : play(play)
        , form(std::move(form))
        , choose(std::move(choose))
    { }

    // The sign of a shown balloon on the monster nearest her, or -1.
    static int signToDraw(DisForm* f)
    {
        float nearest = -std::numeric_limits<float>::max();
        int sign = -1;
        for (DisMonster* monster : f->getMonsters()) {
            if (monster->getMonsterState() == DIS_MONSTER_DIE || monster->getPositionX() < -30)
                continue;
            for (const auto& [id, balloon] : monster->getBalloons()) {
                if (balloon->isVisible() && monster->getPositionX() > nearest) {
                    nearest = monster->getPositionX();
                    sign = id;
                    break;
                }
            }
        }
        return sign;
    }

    // Steps until the result form opens on a won battle; false after `maxFrames`.
    bool playToTheEnd(int maxFrames)
    {
        for (int frame = 0; frame < maxFrames; ++frame) {
            Player* player = EntityMgr::instance()->pPlayer();
            if (UIManager::instance()->findForm(WINDOW_ID_RESULT))
                return player && player->getbGameWin();
            // A first win shows the level's closing picture, which may ask for a store rating first; its next
            // button comes in after a while.
            if (Form* rating = UIManager::instance()->findForm(WINDOW_ID_MESSAGE)) {
                play.tap(findWidget<engine::Button>(rating, "Button_no"));
                continue;
            }
            if (Form* pass = UIManager::instance()->findForm(WINDOW_ID_PASS)) {
                auto* next = findWidget<engine::Button>(pass, "Button_next");
                if (next && next->getOpacity() == 255)
                    play.tap(next);
                else
                    play.step();
                continue;
            }
            DisForm* f = form();
            if (f && f->getRole() && f->getRole()->getRoleState() == DIS_ROLE_DIE) {
                ++deaths;
                return false;
            }
            act(f);
            play.step();
        }
        return false;
    }

    int deaths = 0;
    int strokes = 0;

private:
    void act(DisForm* f)
    {
        if (!f || !f->getRole())
            return;
        if (f->getChildByTag(DisForm::kDialogueTag)) {
            if (++talkTaps % 10 == 0) {
                shots::save(play, "battle_talk_" + std::to_string(talkTaps / 10));
                play.tapAt({568, 420});
            }
            return;
        }
        if (!f->getGestureLayer())
            return;
        const int sign = choose(f);
        if (sign < 0)
            return;
        play.stroke(strokeFor(sign));
        ++strokes;
        // Let the popped balloon go before the next look.
        play.step(2);
    }

    driver::GameDriver& play;
    std::function<DisForm*()> form;
    Chooser choose;
    int talkTaps = 0;
};

} // namespace dispeltest
