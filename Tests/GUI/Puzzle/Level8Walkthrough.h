#pragma once

#include "AdventureHands.h"
#include "Shots.h"

#include "Entity/EntityMgr.h"
#include "Entity/Player.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Obstacles/HintBalloon.h"
#include "GUI/Puzzle/PuzzleObses8/BubblesInLevel8.h"
#include "GUI/Puzzle/PuzzleObses8/CannonInLevel8.h"
#include "GUI/Puzzle/PuzzleObses8/LockBoxGameLevel8.h"
#include "GUI/Puzzle/PuzzleObses8/LockBoxInLevel8.h"
#include "GUI/Puzzle/PuzzleObses8/TreeHintInLevel8.h"
#include "GUI/Puzzle/PuzzleObses8/TurretInLevel8.h"
#include "GUI/Puzzle/PuzzleTipLayer.h"
#include "GUI/UIManager.h"
#include "Ui/Button.h"
#include "Ui/ImageView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace puzzletest {

// Game level 8 from her start to the result form, by keys and touches only, through both its parts. The sea
// floor: the climbing spider (walked into once while it hangs low, and revived at her start), the bubble base
// hopped between bursts, the lock box whose code the sea trees show (its hint read for the item she holds),
// the turret it raises and the debris its shot clears, and the cannon run past between two shells into the
// cave mouth. The stage must be open and handed over.
class Level8Walkthrough : public AdventureHands {
public:
    using AdventureHands::AdventureHands;

    void run()
    {
        play.step(10);
        ASSERT_TRUE(form()->isWinTouchEnabled());
        ASSERT_EQ(form()->getLevelPart(), 1) << "every run starts on the sea floor";
        ASSERT_NO_FATAL_FAILURE(spiderAndBubbles());
        ASSERT_NO_FATAL_FAILURE(turret());
        ASSERT_NO_FATAL_FAILURE(cannon());
    }

private:
    // From her start past the spider and over the bubble base.
    void spiderAndBubbles()
    {
        shot("level8_start");
        auto* spider = trigger<SmallSpiderInLevel8ObsControl>("spider1");
        ASSERT_TRUE(spider);
        auto low = [&] { return spider->getPositionY() < 440; };
        auto highAndRising = [&] { return spider->getPositionY() > 560 && spider->getPositionY() < 600; };
        ASSERT_TRUE(walkRightTo(560, kFramesPerSecond * 3)) << where();
        // Walked under it while it hangs low, she dies; revived at her start, she waits for it to climb.
        if (reviveAtHand()) {
            ASSERT_TRUE(play.waitUntil(low, kFramesPerSecond * 6, "the spider drops"));
            shot("level8_spider");
            play.pressKey(engine::KeyCode::D);
            play.waitUntil([&] { return dead(); }, kFramesPerSecond * 2, "into the spider");
            play.releaseKey(engine::KeyCode::D);
            ASSERT_TRUE(dead()) << where();
            ASSERT_NO_FATAL_FAILURE(revive());
            EXPECT_LT(at().x, 300) << "back at her start";
            EXPECT_TRUE(spider->getCanCol()) << "armed again";
            ASSERT_TRUE(walkRightTo(560, kFramesPerSecond * 3)) << where();
        }
        ASSERT_TRUE(play.waitUntil(low, kFramesPerSecond * 6, "the spider drops"));
        ASSERT_TRUE(play.waitUntil(highAndRising, kFramesPerSecond * 6, "the spider climbs"));
        ASSERT_TRUE(walkRightTo(960, kFramesPerSecond * 3)) << "under the spider while it hangs high" << where();
        EXPECT_TRUE(standing());

        // The base is hopped just after a burst, while no bubble is near it.
        auto* base = solid<TuPaoPaoJiZuoInLevel8ObsControl>("bubbleBase1");
        ASSERT_TRUE(base);
        ASSERT_TRUE(walkRightTo(1200, kFramesPerSecond * 2)) << where();
        ASSERT_TRUE(play.waitUntil([&] { return base->getPaoPaoCount() > 1; }, kFramesPerSecond * 10, "a burst"));
        shot("level8_bubbles");
        ASSERT_TRUE(play.waitUntil([&] { return bubblesClear(); }, kFramesPerSecond * 10, "the burst rises away"));
        ASSERT_TRUE(walkRightTo(1225, kFramesPerSecond)) << where();
        ASSERT_TRUE(hop(engine::KeyCode::D)) << "over the base" << where();
        ASSERT_TRUE(walkRightTo(1800, kFramesPerSecond * 3)) << "under the hint balloon" << where();
        EXPECT_TRUE(standing());
    }

    // True while the last burst has ended and its bubbles are out of her way over the base.
    bool bubblesClear() const
    {
        const auto* base = solid<TuPaoPaoJiZuoInLevel8ObsControl>("bubbleBase1");
        if (base->getLeftPaoPaoNum() > 0)
            return false;
        for (const auto& obstacle : runner()->getPickArr())
            if (obstacle->getName().rfind("bubble1_", 0) == 0 && !obstacle->getShouldRemove()
                && obstacle->getNowPos().y < 720)
                return false;
        return true;
    }

    // The lock box, the sea trees that show its code, the turret it raises and the debris its shot clears.
    void turret()
    {
        auto* box = trigger<ShowPaoTaiJiGuanInLevel8ObsControl>("lockBox1");
        auto* trees = trigger<ShowPaoTaiJiGuanTipInLevel8ObsControl>("trees1");
        auto* turret = solid<PaoTaiInLevel8ObsControl>("turret1");
        auto* debris = solid<ZaWuZuDangInLevel8ObsControl>("debris1");
        ASSERT_TRUE(box && trees && turret && debris);

        // The lock's hint, for a hint item she has.
        auto* balloon = trigger<TipShowObsControl>("tipBalloon1");
        ASSERT_TRUE(balloon);
        Player* player = EntityMgr::instance()->pPlayer();
        if (const int hints = player->getGameTips(); hints > 0) {
            ASSERT_TRUE(play.waitUntil([&] { return balloon->isTouchEnabled(); }, kFramesPerSecond * 2, "the balloon"));
            play.tap(childByPath(balloon->getImageNode(), "qiqiuScroll/qiqiuNode/qiqiuImag"));
            auto* tips = UIManager::instance()->findForm<PuzzleTipLayer>(WINDOW_ID_PUZZLE_TIP);
            ASSERT_TRUE(tips);
            EXPECT_EQ(tips->getTipId(), 8001);
            EXPECT_EQ(tips->getTipPages().size(), 2u);
            play.tap(tips->getTipBtn());
            EXPECT_EQ(player->getGameTips(), hints - 1) << "it cost her a hint item";
            play.step(kFramesPerSecond);
            shot("level8_hint");
            play.tap("exitBtn");
            EXPECT_FALSE(form()->isPaused());
        }

        // Over the sunk turret's low top, to stand between it and the debris.
        ASSERT_TRUE(walkRightTo(2440, kFramesPerSecond * 4)) << where();
        ASSERT_TRUE(hop(engine::KeyCode::D)) << "over the sunk turret" << where();
        ASSERT_TRUE(walkRightTo(2710, kFramesPerSecond * 2)) << where();
        EXPECT_TRUE(debris->getCanCol()) << "the debris bars the way";
        EXPECT_TRUE(play.isOnScreen(box->getLock()) && play.isOnScreen(trees->getSmallTree()));
        EXPECT_TRUE(play.isOnScreen(debris));
        shot("level8_lockbox");

        // The trees shown their symbols: three shakes of the big one, one of the small one.
        for (int shake = 0; shake < ShowPaoTaiJiGuanTipInLevel8ObsControl::kBigTreeSymbols; ++shake) {
            ASSERT_TRUE(play.waitUntil([&] { return trees->isTouchEnabled(); }, kFramesPerSecond * 2, "the trees"));
            play.tapAt(play.centreOf(trees->getBigTree()));
        }
        ASSERT_TRUE(play.waitUntil([&] { return trees->isTouchEnabled(); }, kFramesPerSecond * 2, "the trees"));
        play.tapAt(play.centreOf(trees->getSmallTree()));
        ASSERT_TRUE(play.waitUntil([&] { return trees->isTouchEnabled(); }, kFramesPerSecond * 2, "the trees"));
        for (int symbol = 1; symbol <= ShowPaoTaiJiGuanTipInLevel8ObsControl::kSymbolCount; ++symbol)
            EXPECT_TRUE(trees->getSymbol(symbol)->isVisible()) << "symbol " << symbol;
        shot("level8_trees");

        // The code read off the trees opens the lid.
        play.tapAt(play.centreOf(box->getLock()));
        LockBoxGameInLevel8Class* lock = nullptr;
        ASSERT_TRUE(play.waitUntil(
            [&] { return (lock = lockPanel()) && lock->isTakingTouches(); }, kFramesPerSecond, "the lock's panel"));
        shot("level8_lock");
        for (int wheel = 1; wheel <= LockBoxGameInLevel8Class::kWheelCount; ++wheel)
            for (int turn = 0; turn < LockBoxGameInLevel8Class::kCode[wheel - 1]; ++turn)
                play.tapAt(play.centreOf(lock->getWheel(wheel)));
        EXPECT_TRUE(lock->getIsSolved());
        ASSERT_TRUE(
            play.waitUntil([&] { return box->getState() == ShowPaoTaiJiGuanInLevel8ObsControl::State::GearLoose; },
                kFramesPerSecond * 3, "the lid open"));
        shot("level8_lid");

        // The gear carried onto its marked seat raises the turret.
        engine::Node* gear = box->getGear();
        const engine::Vec2 seat = gear->getParent()->convertToWorldSpace(ShowPaoTaiJiGuanInLevel8ObsControl::kGearSeat);
        const engine::Vec2 from = gear->getParent()->convertToWorldSpace(gear->getPosition());
        play.dragFrom(play.centreOf(gear), seat - from, 20);
        ASSERT_TRUE(play.waitUntil([&] { return turret->getState() == PaoTaiInLevel8ObsControl::State::Aiming; },
            kFramesPerSecond * 4, "the turret risen"));
        ASSERT_TRUE(play.waitUntil([&] { return form()->isWinTouchEnabled(); }, kFramesPerSecond, "her controls"));
        shot("level8_turret");

        // The barrel dragged up into the cradle's outline fires at the debris.
        engine::Node* barrel = turret->getBarrel();
        const engine::Vec2 aim = barrel->getParent()->convertToWorldSpace(PaoTaiInLevel8ObsControl::kAim);
        const engine::Vec2 barrelAt = barrel->getParent()->convertToWorldSpace(barrel->getPosition());
        play.dragFrom(play.centreOf(turret->getBarrelPicture()), aim - barrelAt, 20);
        ASSERT_TRUE(play.waitUntil([&] { return !debris->getCanCol(); }, kFramesPerSecond * 3, "the debris cleared"));
        shot("level8_debris");
    }

    // Behind a shell along the cannon's line of fire and out of it before the next, into the cave mouth and the
    // second part.
    void cannon()
    {
        auto* cannon = trigger<DaPaoInLevel8ObsControl>("cannon1");
        ASSERT_TRUE(cannon);
        ASSERT_TRUE(walkRightTo(3180, kFramesPerSecond * 3)) << "through the cleared debris" << where();
        const int shots = cannon->getShotCount();
        ASSERT_TRUE(play.waitUntil([&] { return cannon->getShotCount() > shots; }, kFramesPerSecond * 12, "a shell"));
        play.step(6);
        shot("level8_cannon");
        ASSERT_TRUE(walkRightTo(4200, kFramesPerSecond * 4)) << "out of the line of fire" << where();
        EXPECT_TRUE(standing()) << where();
        ASSERT_TRUE(walkRightTo(4480, kFramesPerSecond * 3)) << where();
        ASSERT_TRUE(play.waitUntil([&] { return form()->getLevelPart() == 2 && runner() && heroine() && standing(); },
            kFramesPerSecond * 6, "the second part"));
        play.step(kFramesPerSecond);
        shot("level8_part2");
    }

    LockBoxGameInLevel8Class* lockPanel() const
    {
        for (engine::Node* child : form()->getUiLayer2()->getChildren())
            if (auto* found = dynamic_cast<LockBoxGameInLevel8Class*>(child))
                return found;
        return nullptr;
    }

    // Where she is and how she stands, for a failure's message.
    std::string where() const
    {
        return " (at " + std::to_string(at().x) + ", " + std::to_string(at().y) + ", state "
            + std::to_string(heroine()->getRoleState()) + ")";
    }
    bool dead() const { return heroine()->getRoleState() == PUZZLE_ROLE_DEAD; }
    bool reviveAtHand() const
    {
        const Player* player = EntityMgr::instance()->pPlayer();
        return !player->isFirstRevive() || player->getGameRevive() > 0;
    }
    bool landed() const { return standing() && heroine()->getIsOnRoad(); }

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
    // Revives her from the dialog that follows a death.
    void revive()
    {
        ASSERT_TRUE(play.waitUntil([&] { return reviveButton() != nullptr; }, kFramesPerSecond * 5, "the dialog"));
        play.step(kFramesPerSecond / 2);
        play.tap(reviveButton());
        ASSERT_TRUE(
            play.waitUntil([&] { return standing() && form()->isWinTouchEnabled(); }, kFramesPerSecond * 8, "revived"));
    }
    void shot(const char* name) { shots::save(play, name); }
};

} // namespace puzzletest
