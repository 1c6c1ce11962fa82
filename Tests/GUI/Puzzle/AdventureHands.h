#pragma once

#include "FingerCircles.h"
#include "GameDriver.h"
#include "Shots.h"

#include "Entity/EntityMgr.h"
#include "Entity/Player.h"

#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"
#include "GUI/Puzzle/Obstacles/HintBalloon.h"
#include "GUI/Puzzle/PuzzleDialogue.h"
#include "GUI/Puzzle/PuzzleDialogueManager.h"
#include "GUI/Puzzle/PuzzleGame.h"
#include "GUI/Puzzle/PuzzleGameForm.h"
#include "GUI/Puzzle/PuzzleRole.h"
#include "GUI/Puzzle/PuzzleTipLayer.h"
#include "GUI/UIManager.h"
#include "Ui/Button.h"
#include "Ui/Panel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace puzzletest {

// What a player's hands do on an adventure stage, and what a player reads off it: the keys that walk her,
// the taps that move a talk on. The stage tests and the campaign play through these alike.
class AdventureHands {
public:
    static constexpr int kFramesPerSecond = 60;

    explicit AdventureHands(driver::GameDriver& play)
        : play(play)
    { }

    PuzzleGameForm* form() const { return UIManager::instance()->findForm<PuzzleGameForm>(WINDOW_ID_PUZZLE_GAME); }
    PuzzleBaseGame* runner() const { return form() ? form()->getGameData() : nullptr; }
    PuzzleRole* heroine() const { return runner() ? runner()->getRole() : nullptr; }
    engine::Vec2 at() const { return heroine()->getPosition(); }
    bool resultShown() const { return UIManager::instance()->findForm(WINDOW_ID_RESULT) != nullptr; }
    bool standing() const { return heroine()->getRoleState() == PUZZLE_ROLE_PLAYING; }
    bool dead() const { return heroine()->getRoleState() == PUZZLE_ROLE_DEAD; }
    // Standing on ground or on something that carries her, not in the air.
    bool landed() const { return standing() && heroine()->getIsOnRoad(); }
    // Whether a death now can be revived without the shop: a new player's free revive, or one bought.
    bool reviveAtHand() const
    {
        const Player* player = EntityMgr::instance()->pPlayer();
        return !player->isFirstRevive() || player->getGameRevive() > 0;
    }
    int starsTaken() const
    {
        const auto& props = EntityMgr::instance()->pPlayer()->getCurrPropMaps();
        return static_cast<int>(std::count_if(props.begin(), props.end(), [](const auto& p) { return p.second; }));
    }
    // The obstacle of that name in the runner's solids, or in its triggers, when it is of that class.
    template <class T> T* solid(const char* name) const { return dynamic_cast<T*>(runner()->getObsInColArr(name)); }
    template <class T> T* trigger(const char* name) const { return dynamic_cast<T*>(runner()->getObsInPickArr(name)); }
    // The button of the dialog after a death that revives her, when it is on the screen.
    engine::Node* reviveButton() const
    {
        for (const char* name : {"reviveBtn", "reviveBtn_InAd"})
            if (engine::Node* button = play.find(name); button && play.isOnScreen(button))
                return button;
        return nullptr;
    }

    // Holds D until she is past x, or the limit passes.
    bool walkRightTo(float x, int maxFrames = kFramesPerSecond * 10)
    {
        play.pressKey(engine::KeyCode::D);
        bool reached = play.waitUntil([&] { return at().x >= x; }, maxFrames, "walking right");
        play.releaseKey(engine::KeyCode::D);
        play.step();
        return reached;
    }

    // Walking right, a jump once she is past x; true when she is past `landX` afterwards.
    bool runAndJump(float x, float landX)
    {
        play.pressKey(engine::KeyCode::D);
        bool ok = play.waitUntil([&] { return at().x >= x; }, kFramesPerSecond * 6, "up to the jump");
        play.pressKey(engine::KeyCode::W);
        play.releaseKey(engine::KeyCode::W);
        play.step(5);
        ok = ok && play.waitUntil([&] { return at().x >= landX && landed(); }, kFramesPerSecond * 3, "landed");
        play.releaseKey(engine::KeyCode::D);
        play.step();
        return ok;
    }
    // A jump from where she stands, holding a direction until she has landed.
    bool hop(engine::KeyCode direction)
    {
        play.pressKey(direction);
        play.pressKey(engine::KeyCode::W);
        play.releaseKey(engine::KeyCode::W);
        play.step(5);
        const bool ok = play.waitUntil([&] { return landed(); }, kFramesPerSecond * 3, "landed");
        play.releaseKey(direction);
        play.step();
        return ok;
    }
    // A jump straight up from where she stands, the direction held from then on until she has landed: off a
    // board that slopes down ahead of her, where a first step would already take her off it.
    bool leap(engine::KeyCode direction)
    {
        if (!play.waitUntil([&] { return landed(); }, kFramesPerSecond, "standing before the leap"))
            return false;
        play.pressKey(engine::KeyCode::W);
        play.releaseKey(engine::KeyCode::W);
        play.pressKey(direction);
        play.step(5);
        const bool ok = play.waitUntil([&] { return landed(); }, kFramesPerSecond * 3, "landed");
        play.releaseKey(direction);
        play.step();
        return ok;
    }
    // A jump to the right from where she stands, letting go of D in the air once she is over x, so that she
    // comes down there; true when she has landed past x.
    bool jumpTo(float x)
    {
        play.pressKey(engine::KeyCode::D);
        play.pressKey(engine::KeyCode::W);
        play.releaseKey(engine::KeyCode::W);
        bool held = true;
        bool ok = play.waitUntil(
            [&] {
                if (held && at().x >= x) {
                    play.releaseKey(engine::KeyCode::D);
                    held = false;
                }
                return !held && landed();
            },
            kFramesPerSecond * 3, "landed");
        if (held)
            play.releaseKey(engine::KeyCode::D);
        play.step();
        return ok && at().x >= x;
    }
    // A finger going round a point on the screen from an angle by some degrees (anticlockwise positive),
    // `perFrame` degrees a frame.
    void turnAbout(engine::Vec2 centre, float radius, float fromDegrees, float degrees, float perFrame = 1)
    {
        std::vector<engine::Vec2> points;
        const int steps = std::max(1, static_cast<int>(std::lround(std::abs(degrees) / perFrame)));
        for (int i = 0; i <= steps; ++i)
            points.push_back(circles::around(centre, radius, fromDegrees + degrees * i / steps));
        play.stroke(points);
    }
    // Revives her from the dialog that follows a death, and waits until she is back in play.
    void revive()
    {
        ASSERT_TRUE(play.waitUntil([&] { return reviveButton() != nullptr; }, kFramesPerSecond * 6, "the dialog"));
        play.step(kFramesPerSecond / 2);
        play.tap(reviveButton());
        ASSERT_TRUE(play.waitUntil(
            [&] { return standing() && form()->isWinTouchEnabled(); }, kFramesPerSecond * 10, "revived, input back"));
    }

    // With a hint item in hand, taps the hint balloon's picture, opens its two pages at the cost of the item and
    // closes them again; without one, leaves the balloon be.
    void readHintWithAnItem(const char* balloonName, int tipId, const std::string& shotName)
    {
        auto* balloon = dynamic_cast<TipShowObsControl*>(runner()->getObsInPickArr(balloonName));
        ASSERT_TRUE(balloon) << balloonName;
        Player* player = EntityMgr::instance()->pPlayer();
        const int hints = player->getGameTips();
        if (hints <= 0)
            return;
        ASSERT_TRUE(play.waitUntil([&] { return balloon->isTouchEnabled(); }, kFramesPerSecond * 2, "the balloon"));
        play.tap(childByPath(balloon->getImageNode(), "qiqiuScroll/qiqiuNode/qiqiuImag"));
        auto* tips = UIManager::instance()->findForm<PuzzleTipLayer>(WINDOW_ID_PUZZLE_TIP);
        ASSERT_TRUE(tips);
        EXPECT_EQ(tips->getTipId(), tipId);
        EXPECT_EQ(tips->getTipPages().size(), 2u);
        play.tap(tips->getTipBtn());
        EXPECT_EQ(player->getGameTips(), hints - 1) << "it cost her a hint item";
        play.step(kFramesPerSecond);
        shots::save(play, shotName);
        play.tap("exitBtn");
        EXPECT_FALSE(form()->isPaused());
    }

    // Taps through the lines of the dialogue that is playing, once each bubble takes touches; true when the
    // last bubble has gone.
    bool tapThroughDialogue(int maxLines = 8)
    {
        PuzzleDialogueManager* dialogue = runner()->getDialogueManager();
        for (int line = 0; line < maxLines; ++line) {
            if (!play.waitUntil([&] { return readyBubble() || dialogue->getLines().empty(); }, kFramesPerSecond * 3,
                    "a bubble to tap"))
                return false;
            if (dialogue->getLines().empty() && !readyBubble())
                return true;
            shots::save(play, "talk_" + std::to_string(++shotsTaken));
            play.tapAt({300, 300});
        }
        return false;
    }

    // Whether the copies a mechanism made under a name prefix (shells, torpedoes) have all burst: each is out of
    // the runner's triggers or marked to go.
    bool copiesGone(const std::string& prefix) const
    {
        for (const auto& obstacle : runner()->getPickArr())
            if (obstacle->getName().rfind(prefix, 0) == 0 && !obstacle->getShouldRemove())
                return false;
        return true;
    }
    // Where a node's own position lies on the screen.
    static engine::Vec2 worldOf(const engine::Node* node)
    {
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }
    // Where she is and how she stands, for a failure's message.
    std::string where() const
    {
        return " (at " + std::to_string(at().x) + ", " + std::to_string(at().y) + ", state "
            + std::to_string(heroine()->getRoleState()) + ")";
    }
    // A picture of the stage for a person to look at, when pictures are asked for.
    void shot(const std::string& name) { shots::save(play, name); }

    // The bubble on the stage that takes touches, or null.
    PuzzleDialogue* readyBubble() const
    {
        for (engine::Node* child : heroine()->getParent()->getChildren())
            if (auto* bubble = dynamic_cast<PuzzleDialogue*>(child);
                bubble && bubble->getTouchLayer() && bubble->getTouchLayer()->isTouchEnabled())
                return bubble;
        return nullptr;
    }

protected:
    driver::GameDriver& play;
    // Numbers the bubbles saved for a person to read, in the order they are met.
    static inline int shotsTaken = 0;
};

} // namespace puzzletest
