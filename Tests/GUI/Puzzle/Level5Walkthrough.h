#pragma once

#include "AdventureHands.h"
#include "FingerCircles.h"
#include "Shots.h"

#include "Entity/EntityMgr.h"
#include "Entity/Player.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Obstacles/HintBalloon.h"
#include "GUI/Puzzle/PuzzleObses5/AltarAndPlainInLevel5.h"
#include "GUI/Puzzle/PuzzleObses5/CannonInLevel5.h"
#include "GUI/Puzzle/PuzzleObses5/CastleTriggerInLevel5.h"
#include "GUI/Puzzle/PuzzleObses5/DrawbridgeInLevel5.h"
#include "GUI/Puzzle/PuzzleObses5/FlowerPotsInLevel5.h"
#include "GUI/Puzzle/PuzzleObses5/GardenGateInLevel5.h"
#include "GUI/Puzzle/PuzzleObses5/GateDogInLevel5.h"
#include "GUI/Puzzle/PuzzleObses5/LampGridsInLevel5.h"
#include "GUI/Puzzle/PuzzleObses5/LiftCrankInLevel5.h"
#include "GUI/Puzzle/PuzzleObses5/PictureFramesInLevel5.h"
#include "GUI/Puzzle/PuzzleObses5/QuestionGameInLevel5.h"
#include "GUI/Puzzle/PuzzleObses5/RuneCartInLevel5.h"
#include "GUI/Puzzle/PuzzleObses5/SinkingPlatformsInLevel5.h"
#include "GUI/Puzzle/PuzzleObses5/SmallSpiderInLevel5.h"
#include "GUI/Puzzle/PuzzleObses5/TurntableInLevel5.h"
#include "GUI/Puzzle/PuzzleObses5/WaterCellarInLevel5.h"
#include "GUI/Puzzle/PuzzleTipLayer.h"
#include "GUI/UIManager.h"
#include "Ui/Button.h"
#include "Ui/ImageView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

namespace puzzletest {

// Game level 5 from her start to the result form, by keys and touches only, through its three parts. The
// garden: the spider (walked into once, and revived at her start with it deadly again), the trash can whose
// bottle puts the dog to sleep so that the gate slides up, and the lamps that raise the crates up the wall.
// The moat: the rune cart and the turntable, each lowering a drawbridge, and the castle door. The hall: the
// cannon's shells jumped, the floating block, the bat's question (answered wrong once), the three frames and
// the crank that lowers the lift. The cellar: the lamps that open the trapdoor, the sinking beam over the
// poison, the two valves, the hint of the pots when she holds a hint item, the flowers and the crank that
// raise the door, and the altar with the star in hand. The stage must be open and handed over.
class Level5Walkthrough : public AdventureHands {
public:
    using AdventureHands::AdventureHands;

    void run()
    {
        play.step(10);
        ASSERT_TRUE(form()->isWinTouchEnabled());
        ASSERT_EQ(form()->getLevelPart(), 1) << "every run starts in the garden";
        ASSERT_NO_FATAL_FAILURE(garden());
        ASSERT_NO_FATAL_FAILURE(moat());
        ASSERT_NO_FATAL_FAILURE(hall());
        ASSERT_NO_FATAL_FAILURE(cellar());
    }

private:
    // From her start up the garden wall.
    void garden()
    {
        shot("level5_start");
        // Walking into the spider kills her once; revived at her start, it kills again, so she jumps it.
        // That takes a revive at hand: a player without one goes straight over it rather than into the shop.
        auto* spider = trigger<SmallSpiderInLevel5ObsControl>("spider1");
        ASSERT_TRUE(spider);
        if (reviveAtHand()) {
            play.pressKey(engine::KeyCode::D);
            ASSERT_TRUE(play.waitUntil([&] { return dead(); }, kFramesPerSecond * 6, "into the spider"));
            play.releaseKey(engine::KeyCode::D);
            EXPECT_FALSE(spider->getCanCol());
            ASSERT_NO_FATAL_FAILURE(revive());
            EXPECT_LT(at().x, 300) << "back at her start";
            EXPECT_TRUE(spider->getCanCol()) << "deadly again";
        }
        // She follows the spider as it runs off, and jumps it as it runs back at her, far enough from the end
        // of its run that it does not turn under her.
        ASSERT_TRUE(walkRightTo(400, kFramesPerSecond * 2));
        shot("level5_spider");
        ASSERT_TRUE(jumpTheSpider(spider, 900)) << "over the spider";

        // The dog asks for a bottle and guards the gate; the can tips at a tap, and its bottle goes to the dog.
        auto* can = trigger<LaJiXiangInLevel5ObsControl>("can1");
        auto* dog = trigger<DogInLevel5ObsControl>("dog1");
        auto* gate = solid<HuaYuanTieMenInLevel5ObsControl>("gate1");
        ASSERT_TRUE(can && dog && gate);
        pushRightTo(1380);
        EXPECT_LT(at().x, 1400) << "the gate stands in her way";
        EXPECT_TRUE(play.isOnScreen(can) && play.isOnScreen(dog) && play.isOnScreen(gate));
        // The dog's bubble asks for the bottle now and then.
        ASSERT_TRUE(play.waitUntil(
            [&] { return dog->getAskBubble()->getScale() >= 1; }, kFramesPerSecond * 5, "the dog's bubble"));
        shots::save(play, "level5_dog");
        play.tapAt(play.centreOf(can->getImageNode()->getChildByName("xiangzi")));
        ASSERT_TRUE(play.waitUntil([&] { return can->getState() == LaJiXiangInLevel5ObsControl::State::BottleOut; },
            kFramesPerSecond * 3, "the bottle out"));
        shot("level5_bottle");
        engine::Node* bottle = can->getBottle();
        const engine::Vec2 grip = play.centreOf(bottle);
        play.dragFrom(grip, dog->convertToWorldSpace({40, 45}) - grip, 30);
        ASSERT_TRUE(play.waitUntil([&] { return dog->isTheDogSleep(); }, kFramesPerSecond * 2, "the dog asleep"));
        ASSERT_TRUE(play.waitUntil(
            [&] { return gate->getPosition() == gate->getPoints().back(); }, kFramesPerSecond * 3, "the gate up"));
        shot("level5_gate");
        // The chip by the can, passed untaken on her way to the gate, is hers once the can has tipped.
        Player* player = EntityMgr::instance()->pPlayer();
        EXPECT_FALSE(player->getCurrChip()) << "passed before the can tipped, it stayed where it was";
        ASSERT_TRUE(walkLeftTo(1140));
        play.step();
        EXPECT_TRUE(player->getCurrChip());

        // The lamps lit as the parchment shows raise the crates as steps up the wall.
        auto* lamps = solid<ShiTaiBtnGameInLevel5ObsControl>("boxLamps1");
        auto* tall = solid<ShiTaiBtnGameShiTaiInLevel5ObsControl>("crate2");
        ASSERT_TRUE(lamps && tall);
        ASSERT_TRUE(walkRightTo(1900, kFramesPerSecond * 4));
        pushRightTo(2290);
        EXPECT_LT(at().x, 2300) << "the wall stands in her way";
        ASSERT_TRUE(walkLeftTo(1800));
        EXPECT_TRUE(play.isOnScreen(lamps->getLamp(1)) && play.isOnScreen(lamps->getLamp(9)));
        shot("level5_lamps");
        tapLamps(lamps, {1, 3, 4, 6, 7, 8, 9});
        ASSERT_TRUE(lamps->isSolved());
        ASSERT_TRUE(play.waitUntil(
            [&] { return tall->getPosition() == tall->getPoints().back(); }, kFramesPerSecond * 3, "the crates up"));
        shot("level5_crates");
        ASSERT_TRUE(runAndJump(1990, 2120)) << "onto the low crate";
        ASSERT_TRUE(hop(engine::KeyCode::D)) << "up to the wall";
        EXPECT_NEAR(at().y, 560, 1) << "on top of the wall";
    }

    // Down into the castle's yard, over the moats and in at the castle door.
    void moat()
    {
        // The cart: the lantern lit shows the runes' order; set, the runes send out the wrench, which
        // fitted on the gear and turned clockwise lowers the first bridge.
        auto* cart = trigger<FuWenCheInLevel5ObsControl>("cart1");
        auto* first = solid<DiaoQiaoInLevel5ObsControl>("bridge1");
        ASSERT_TRUE(cart && first);
        ASSERT_TRUE(walkRightTo(2800, kFramesPerSecond * 4)) << "along the wall and down to the yard";
        ASSERT_TRUE(play.waitUntil([&] { return heroine()->getIsOnRoad(); }, kFramesPerSecond, "down"));
        EXPECT_NEAR(at().y, 360, 1);
        engine::Node* look = cart->getImageNode();
        ASSERT_TRUE(play.isOnScreen(cart->getGear()) && play.isOnScreen(look->getChildByName("zhishipaiImag1")));
        shot("level5_cart");
        play.tapAt(play.centreOf(childByPath(look, "fuwencheNode/dengImag/dengTouchImag")));
        ASSERT_TRUE(cart->isLampLit());
        shot("level5_cart_sign");
        for (int rune = 2; rune <= 4; ++rune)
            for (int taps = 1; taps < rune; ++taps)
                play.tapAt(play.centreOf(childByPath(look, "fuwencheNode/fuwenImag" + std::to_string(rune))));
        ASSERT_TRUE(cart->haveCorectAllFuWen());
        ASSERT_TRUE(play.waitUntil([&] { return cart->getStage() == FuWenCheInLevel5ObsControl::Stage::Wrench; },
            kFramesPerSecond * 5, "the wrench out"));
        shot("level5_wrench");
        engine::Node* wrench = cart->getLooseWrench();
        const engine::Vec2 foot = onScreen(wrench);
        play.dragFrom(
            foot + engine::Vec2(0, 30), wrench->getParent()->convertToWorldSpace(cart->getSocket()) - foot, 20);
        ASSERT_TRUE(play.waitUntil([&] { return cart->getStage() == FuWenCheInLevel5ObsControl::Stage::Turning; },
            kFramesPerSecond, "the wrench fitted"));
        turnAbout(onScreen(cart->getGear()), 50, 90, -100);
        ASSERT_EQ(cart->getStage(), FuWenCheInLevel5ObsControl::Stage::Done);
        ASSERT_TRUE(play.waitUntil([&] { return first->getState() == DiaoQiaoInLevel5ObsControl::State::Down; },
            kFramesPerSecond * 3, "the first bridge down"));
        shot("level5_bridge1");
        ASSERT_TRUE(walkRightTo(3680, kFramesPerSecond * 4)) << "over the first bridge";
        EXPECT_NEAR(at().y, 360, 1);

        // The turntable's two rings turned upright lower the second bridge.
        auto* turntable = trigger<ZhuanPanGameInLevel5ObsControl>("turntable1");
        auto* second = solid<DiaoQiaoInLevel5ObsControl>("bridge2");
        ASSERT_TRUE(turntable && second);
        play.step(kFramesPerSecond / 2);
        ASSERT_TRUE(play.isOnScreen(turntable->getRing(3)));
        shot("level5_turntable");
        const engine::Vec2 centre = onScreen(turntable->getRingCentre());
        for (int ring : {2, 3}) {
            const float radius = ring == 2 ? 100 : 170;
            for (int attempt = 0; attempt < 3 && std::abs(turntable->getRing(ring)->getRotation()) > 2; ++attempt)
                turnAbout(centre, radius, 90, turntable->getRing(ring)->getRotation());
            EXPECT_NEAR(turntable->getRing(ring)->getRotation(), 0, 5) << ring;
        }
        ASSERT_TRUE(turntable->isSolved());
        ASSERT_TRUE(play.waitUntil([&] { return second->getState() == DiaoQiaoInLevel5ObsControl::State::Down; },
            kFramesPerSecond * 3, "the second bridge down"));
        shot("level5_bridge2");

        // The castle door takes her on to the hall.
        ASSERT_TRUE(walkRightTo(4600, kFramesPerSecond * 5)) << "over the second bridge";
        shot("level5_castle");
        play.pressKey(engine::KeyCode::D);
        ASSERT_TRUE(play.waitUntil([&] { return form() && form()->getLevelPart() == 2 && form()->hasStarted(); },
            kFramesPerSecond * 8, "the hall"));
        play.releaseKey(engine::KeyCode::D);
        play.step(10);
    }

    // Along the gallery past the cannon, over the pit, through the bat's door and down the lift.
    void hall()
    {
        ASSERT_TRUE(form()->isWinTouchEnabled());
        shot("level5_hall");
        // Past the trigger by the door the cannon fires along the floor; she jumps each shell, and the cannon.
        auto* cannon = solid<DaPaoInLevel5ObsControl>("cannon1");
        ASSERT_TRUE(cannon);
        ASSERT_TRUE(walkPastShells(700, cannon)) << "into the gallery";
        shot("level5_cannon");
        ASSERT_TRUE(walkPastShells(1500, cannon)) << "past the cannon";
        EXPECT_TRUE(standing());

        // The block sinks while she stands on it; she jumps on across the pit.
        ASSERT_TRUE(runAndJump(1560, 1690)) << "onto the block";
        shot("level5_block");
        ASSERT_TRUE(runAndJump(1780, 2010)) << "over to the far side";

        // The bat asks which key opens its door; the picture on the wall shows the star.
        auto* bat = trigger<WenTiGameInLevel5ObsControl>("bat1");
        auto* door = solid<WenTiGameTieMenInLevel5ObsControl>("batDoor1");
        ASSERT_TRUE(bat && door);
        pushRightTo(2480);
        EXPECT_LT(at().x, 2500) << "the door stands in her way";
        ASSERT_TRUE(walkLeftTo(2250));
        engine::Node* bubble = bat->getImageNode()->getChildByName("maopaoImag");
        ASSERT_TRUE(play.isOnScreen(bubble));
        shot("level5_bat");
        auto ask = [&] {
            play.tapAt(play.centreOf(bubble));
            return play.waitUntil([&] { return bat->getState() == WenTiGameInLevel5ObsControl::State::Question; },
                kFramesPerSecond * 4, "the question");
        };
        ASSERT_TRUE(ask());
        shot("level5_question");
        // The round key is wrong: the hint shows, and the bubble comes back.
        play.tapAt(play.centreOf(bat->getAnswer(2)));
        ASSERT_TRUE(play.waitUntil([&] { return bat->getState() == WenTiGameInLevel5ObsControl::State::Bubble; },
            kFramesPerSecond * 3, "the bubble back"));
        ASSERT_TRUE(ask());
        play.tapAt(play.centreOf(bat->getAnswer(1)));
        ASSERT_TRUE(play.waitUntil(
            [&] { return door->getPosition() == door->getPoints().back(); }, kFramesPerSecond * 3, "the door up"));
        shot("level5_bat_door");

        // The frames turned upright bring out the crank, whose anticlockwise turns lower the lift.
        auto* frames = trigger<XuanZhuanHuaKuangGameInLevel5ObsControl>("frames1");
        auto* crank = trigger<LiftControlInStep2InLevel5ObsControl>("crank2");
        auto* lift = solid<LiftInStep2InLevel5ObsControl>("lift2");
        ASSERT_TRUE(frames && crank && lift);
        ASSERT_TRUE(walkRightTo(3080, kFramesPerSecond * 4));
        for (int frame = 1; frame <= 3; ++frame)
            EXPECT_TRUE(play.isOnScreen(frames->getPicture(frame))) << frame;
        shot("level5_frames");
        for (int frame = 1; frame <= 3; ++frame) {
            engine::Node* picture = frames->getPicture(frame);
            for (int attempt = 0; attempt < 3 && std::abs(picture->getRotation()) > 3; ++attempt)
                turnAbout(onScreen(picture->getParent()), 30, 90, picture->getRotation());
        }
        ASSERT_TRUE(frames->isSolved());
        ASSERT_TRUE(
            play.waitUntil([&] { return crank->getState() == LiftControlInStep2InLevel5ObsControl::State::Usable; },
                kFramesPerSecond * 2, "the crank out"));
        EXPECT_TRUE(play.isOnScreen(crank->getCrank().getHandle()) && play.isOnScreen(lift));
        shot("level5_crank");
        const engine::Vec2 hub = onScreen(crank->getCrank().getHub());
        for (int attempt = 0; attempt < 3 && crank->getState() != LiftControlInStep2InLevel5ObsControl::State::Finished;
             ++attempt)
            turnAbout(hub, 50, 0, 3300, 3);
        ASSERT_EQ(crank->getState(), LiftControlInStep2InLevel5ObsControl::State::Finished);
        EXPECT_FLOAT_EQ(lift->getPositionY(), lift->getLowestPosY());
        shot("level5_lift");

        // Her step onto the lift takes her down to the cellar.
        play.pressKey(engine::KeyCode::D);
        ASSERT_TRUE(play.waitUntil([&] { return form() && form()->getLevelPart() == 3 && form()->hasStarted(); },
            kFramesPerSecond * 8, "the cellar"));
        play.releaseKey(engine::KeyCode::D);
        play.step(10);
    }

    // From the foot of the lift through the cellar to the altar.
    void cellar()
    {
        ASSERT_TRUE(form()->isWinTouchEnabled());
        // The lamps lit as the parchment shows open the floor beside the lift, and she drops into the cellar.
        auto* lamps = trigger<JiGuanBtnGameInLevel5ObsControl>("trapdoorLamps3");
        auto* trapdoor = solid<JiGuanBtnGameBtnInLevel5ObsControl>("trapdoor3");
        ASSERT_TRUE(lamps && trapdoor);
        pushRightTo(660);
        EXPECT_NEAR(at().y, 560, 3) << "the trapdoor holds her";
        EXPECT_TRUE(play.isOnScreen(lamps->getLamp(1)) && play.isOnScreen(lamps->getLamp(9)));
        shot("level5_cellar");
        tapLamps(lamps, {1, 2, 3, 4, 7, 8, 9});
        ASSERT_TRUE(lamps->isSolved());
        ASSERT_TRUE(play.waitUntil([&] { return at().y < 400 && heroine()->getIsOnRoad(); }, kFramesPerSecond * 3,
            "down through the trapdoor"));
        EXPECT_EQ(trapdoor->getState(), JiGuanBtnGameBtnInLevel5ObsControl::State::Open);

        // The beam sinks under her over the poison; she runs along it and jumps to the far side.
        ASSERT_TRUE(walkRightTo(900, kFramesPerSecond * 3));
        shot("level5_beam");
        ASSERT_TRUE(runAndJump(1180, 1400)) << "along the beam and over";

        // Each column of water walls her off until the valve before it has turned.
        for (const char* name : {"1", "2"}) {
            auto* valve = trigger<TieMenJiGaunInLevel5ObsControl>((std::string("valve") + name).c_str());
            auto* column = solid<TieMenInLevel5ObsControl>((std::string("column") + name).c_str());
            ASSERT_TRUE(valve && column);
            pushRightTo(column->getPositionX() + 40);
            EXPECT_LT(at().x, column->getPositionX()) << "the water stands in her way";
            EXPECT_TRUE(play.isOnScreen(valve->getWheel()));
            shot((std::string("level5_valve") + name).c_str());
            play.tapAt(play.centreOf(valve->getWheel()));
            ASSERT_TRUE(play.waitUntil([&] { return !column->getOnShuiLiuState(); }, kFramesPerSecond * 2, "dry"));
            ASSERT_TRUE(walkRightTo(column->getPositionX() + 120, kFramesPerSecond * 3)) << "through the column";
        }

        // The flowers go into the pots of their colours; the crank that comes out raises the door.
        auto* pots = trigger<ColorGameInLevel5ObsControl>("pots3");
        auto* door = solid<ColorGameTieMenInLevel5ObsControl>("door3");
        ASSERT_TRUE(pots && door);
        ASSERT_TRUE(walkRightTo(2350, kFramesPerSecond * 3));
        // The balloon before the pots offers their hint, for a hint item she has.
        auto* balloon = trigger<TipShowObsControl>("tipBalloon3");
        ASSERT_TRUE(balloon);
        ASSERT_TRUE(play.waitUntil([&] { return balloon->isTouchEnabled(); }, kFramesPerSecond * 2, "the balloon"));
        Player* player = EntityMgr::instance()->pPlayer();
        if (const int hints = player->getGameTips(); hints > 0) {
            shot("level5_balloon");
            play.tap(childByPath(balloon->getImageNode(), "qiqiuScroll/qiqiuNode/qiqiuImag"));
            auto* tips = UIManager::instance()->findForm<PuzzleTipLayer>(WINDOW_ID_PUZZLE_TIP);
            ASSERT_TRUE(tips);
            EXPECT_EQ(tips->getTipId(), 5003);
            EXPECT_EQ(tips->getTipPages().size(), 2u);
            play.tap(tips->getTipBtn());
            EXPECT_TRUE(tips->isTipShown());
            EXPECT_EQ(player->getGameTips(), hints - 1) << "it cost her a hint item";
            shot("level5_hint");
            play.tap("exitBtn");
            EXPECT_FALSE(form()->isPaused());
        }
        ASSERT_TRUE(walkRightTo(2700, kFramesPerSecond * 3));
        EXPECT_TRUE(play.isOnScreen(pots->getPot(1)) && play.isOnScreen(pots->getFlower(2)));
        shot("level5_pots");
        for (int flower = 1; flower <= ColorGameInLevel5ObsControl::kPots; ++flower) {
            const engine::Vec2 from = play.centreOf(pots->getFlower(flower));
            play.dragFrom(from, play.centreOf(pots->getPot(flower)) - from, 20);
            ASSERT_TRUE(play.waitUntil([&] { return pots->flowerInPot(flower) == flower && pots->isTouchEnabled(); },
                kFramesPerSecond, "the flower in its pot"))
                << flower;
        }
        ASSERT_TRUE(play.waitUntil([&] { return pots->getPhase() == ColorGameInLevel5ObsControl::Phase::Crank; },
            kFramesPerSecond * 2, "the crank out"));
        shot("level5_pot_crank");
        const engine::Vec2 hub = onScreen(pots->getCrank().getHub());
        for (int attempt = 0; attempt < 3 && pots->getPhase() != ColorGameInLevel5ObsControl::Phase::Done; ++attempt)
            turnAbout(hub, 50, 0, 1900, 3);
        ASSERT_EQ(pots->getPhase(), ColorGameInLevel5ObsControl::Phase::Done);
        EXPECT_FLOAT_EQ(door->getPositionY(), door->getTopPosY());
        shot("level5_door");

        // On past the star to the altar's middle, which ends the level.
        play.pressKey(engine::KeyCode::D);
        ASSERT_TRUE(play.waitUntil([&] { return resultShown(); }, kFramesPerSecond * 15, "the result form"));
        play.releaseKey(engine::KeyCode::D);
        EXPECT_EQ(starsTaken(), 3);
    }

    // Where a node's own position, its pivot, lies on the screen.
    engine::Vec2 onScreen(engine::Node* node) const
    {
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }

    void tapLamps(LampGridInLevel5* panel, std::initializer_list<int> lamps)
    {
        for (int lamp : lamps) {
            play.tap(panel->getLamp(lamp));
            play.step();
        }
    }
    // Holds D until she is past x or stopped there for a second.
    void pushRightTo(float x)
    {
        play.pressKey(engine::KeyCode::D);
        float last = at().x;
        int still = 0;
        while (at().x < x && still < kFramesPerSecond) {
            play.step();
            still = at().x == last ? still + 1 : 0;
            last = at().x;
        }
        play.releaseKey(engine::KeyCode::D);
        play.step();
    }
    bool walkLeftTo(float x)
    {
        play.pressKey(engine::KeyCode::A);
        const bool reached = play.waitUntil([&] { return at().x <= x; }, kFramesPerSecond * 4, "walking left");
        play.releaseKey(engine::KeyCode::A);
        play.step();
        return reached;
    }
    bool jumpTheSpider(SmallSpiderInLevel5ObsControl* spider, float x)
    {
        const float turnAt = spider->getPoints().front().x;
        float last = spider->getPositionX();
        for (int frame = 0; frame < kFramesPerSecond * 20 && at().x < x && standing(); ++frame) {
            const float now = spider->getPositionX();
            const bool coming = now < last;
            last = now;
            const engine::Rect box = spider->getCollisionRectByPosition(spider->getNowPos());
            const float gap = box.getMinX() - (at().x + heroine()->getCollisionSize().width / 2);
            if (heroine()->getIsOnRoad()) {
                if (coming && gap < 110 && gap > -20 && now >= turnAt + 120) {
                    play.pressKey(engine::KeyCode::D);
                    play.pressKey(engine::KeyCode::W);
                    play.releaseKey(engine::KeyCode::W);
                } else if (gap < 110 && gap > -20) {
                    play.releaseKey(engine::KeyCode::D);
                } else {
                    play.pressKey(engine::KeyCode::D);
                }
            }
            play.step();
        }
        play.releaseKey(engine::KeyCode::D);
        play.step();
        return at().x >= x && standing();
    }
    // Walking right to x, each shell coming at her along the floor let by: she waits for it where she stands
    // and jumps it as it arrives. She jumps the cannon too, just after a shell has passed.
    bool walkPastShells(float x, DaPaoInLevel5ObsControl* cannon)
    {
        for (int frame = 0; frame < kFramesPerSecond * 40 && at().x < x && standing(); ++frame) {
            const float front = at().x + heroine()->getCollisionSize().width / 2;
            float gap = 1e9f;
            for (const auto& obstacle : runner()->getPickArr())
                if (obstacle->getName().rfind("shell1_", 0) == 0 && obstacle->getCanCol()
                    && obstacle->getPositionX() + obstacle->getContentSize().width > front - 60)
                    gap = std::min(gap, obstacle->getPositionX() - front);
            const bool onGround = heroine()->getIsOnRoad();
            if (onGround && gap > 300 && front > cannon->getPositionX() - 90 && at().x < cannon->getPositionX()) {
                if (!runAndJump(at().x, cannon->getPositionX() + cannon->getContentSize().width + 30))
                    return false;
                continue;
            }
            if (onGround && gap < 40) {
                play.releaseKey(engine::KeyCode::D);
                play.pressKey(engine::KeyCode::W);
                play.releaseKey(engine::KeyCode::W);
            } else if (onGround && gap < 200) {
                play.releaseKey(engine::KeyCode::D);
            } else if (onGround) {
                play.pressKey(engine::KeyCode::D);
            }
            play.step();
        }
        play.releaseKey(engine::KeyCode::D);
        play.step();
        return at().x >= x && standing();
    }
    // The camera settles on her before the picture is taken.
    void shot(const char* name)
    {
        play.step(kFramesPerSecond / 2);
        shots::save(play, name);
    }
};

} // namespace puzzletest
