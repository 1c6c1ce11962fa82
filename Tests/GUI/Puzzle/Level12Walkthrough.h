#pragma once

#include "AdventureHands.h"
#include "Shots.h"

#include "GUI/Puzzle/Mechanisms/ClockFace.h"
#include "GUI/Puzzle/PuzzleObses12/BalloonPlatformInLevel12.h"
#include "GUI/Puzzle/PuzzleObses12/BrokenGearInLevel12.h"
#include "GUI/Puzzle/PuzzleObses12/ClockAndChickInLevel12.h"
#include "GUI/Puzzle/PuzzleObses12/ClockPlatformInLevel12.h"
#include "GUI/Puzzle/PuzzleObses12/FinaleInLevel12.h"
#include "GUI/Puzzle/PuzzleObses12/FrogClockInLevel12.h"
#include "GUI/Puzzle/PuzzleObses12/LiftClockInLevel12.h"
#include "GUI/Puzzle/PuzzleObses12/MovingPlatformInLevel12.h"
#include "GUI/Puzzle/PuzzleObses12/SwingingGearInLevel12.h"
#include "GUI/Puzzle/PuzzleObses12/TeapotInLevel12.h"
#include "GUI/Puzzle/PuzzleObses12/TimeGateInLevel12.h"
#include "GUI/Puzzle/PuzzleObses12/WhaleClockInLevel12.h"
#include "Ui/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace puzzletest {

// Game level 12, the clock tower, from her start to the result form, by keys and touches only: the broken
// gear passed while its tooth is up, the teapot's water walked into once (and revived at the save point
// before it) and then passed while the pot rests, the plank that rides by itself, the tapped teapot's plank,
// the swinging gears held wide by their hourglass, the four stepping stones raised by the lift clock (their
// hint read for the item she holds), the whale's clock, bird and egg, the balloon board over the wall, the
// clock and the chick, the frog, the time gate with the witch's first two talks and the finale with the last
// seven, and the altar. Every line of the story's talks is read as it is shown and kept in `storyLines`. The
// stage must be open and handed over.
class Level12Walkthrough : public AdventureHands {
public:
    using AdventureHands::AdventureHands;

    // The lines of the time gate's and the finale's talks as the bubbles showed them, in order.
    std::vector<std::string> storyLines;

    void run()
    {
        ASSERT_NO_FATAL_FAILURE(toTheTimeGate());
        ASSERT_NO_FATAL_FAILURE(timeGate());
        ASSERT_NO_FATAL_FAILURE(finale());
        ASSERT_NO_FATAL_FAILURE(altar());
    }

    // From her start over every puzzle before the time gate, to the ledge left of its doors.
    void toTheTimeGate()
    {
        play.step(10);
        ASSERT_TRUE(form()->isWinTouchEnabled());
        ASSERT_NO_FATAL_FAILURE(brokenGearAndTeapot());
        ASSERT_NO_FATAL_FAILURE(planks());
        ASSERT_NO_FATAL_FAILURE(swingingGears());
        ASSERT_NO_FATAL_FAILURE(steppingStones());
        ASSERT_NO_FATAL_FAILURE(whale());
        ASSERT_NO_FATAL_FAILURE(balloonBoard());
        ASSERT_NO_FATAL_FAILURE(clockAndChick());
        ASSERT_NO_FATAL_FAILURE(frog());
    }

protected:
    static constexpr int kSecond = kFramesPerSecond;

    // The broken gear, passed while its tooth goes up the far side; the timed teapot, walked into once while it
    // pours and passed while it rests.
    void brokenGearAndTeapot()
    {
        shot("level12_start");
        auto* gear = trigger<PoSuiChiLunInLevel12ObsControl>("brokenGear1");
        ASSERT_TRUE(gear);
        ASSERT_TRUE(walkRightTo(480, kSecond * 3)) << where();
        shot("level12_broken_gear");
        // Up the left side, past the lowest part of its turn, the tooth has most of a turn to come round again.
        float last = box(gear).getMinY();
        ASSERT_TRUE(play.waitUntil(
            [&] {
                const engine::Rect now = box(gear);
                const bool rising = now.getMinY() > last;
                last = now.getMinY();
                return rising && now.getMidX() < 600 && now.getMinY() > 515;
            },
            kSecond * 2, "the tooth going up"));
        ASSERT_TRUE(walkRightTo(760, kSecond * 2)) << "under the gear" << where();
        ASSERT_TRUE(standing()) << where();

        auto* pot = trigger<ChaHuInLevel12ObsControl>("timedPot1");
        ASSERT_TRUE(pot);
        auto pouring = [&] { return box(pot).getMinY() > 224; };
        ASSERT_TRUE(walkRightTo(1250, kSecond * 3)) << where();
        // A player with a revive at hand walks into the pour once.
        if (reviveAtHand()) {
            ASSERT_TRUE(play.waitUntil(pouring, kSecond * 6, "the pot pours"));
            shot("level12_teapot");
            play.pressKey(engine::KeyCode::D);
            play.waitUntil([&] { return dead(); }, kSecond * 2, "into the water");
            play.releaseKey(engine::KeyCode::D);
            ASSERT_TRUE(dead()) << where();
            ASSERT_NO_FATAL_FAILURE(revive());
            EXPECT_LT(at().x, 1000) << "back at the save point after the gear" << where();
            EXPECT_TRUE(pot->getCanCol()) << "armed again";
        }
        ASSERT_TRUE(walkRightTo(1250, kSecond * 3)) << where();
        ASSERT_TRUE(play.waitUntil(pouring, kSecond * 8, "the pot pours"));
        ASSERT_TRUE(play.waitUntil([&] { return !pouring(); }, kSecond * 4, "the pot rests"));
        ASSERT_TRUE(walkRightTo(1700, kSecond * 2)) << "past the pot" << where();
        ASSERT_TRUE(standing()) << where();
    }

    // The plank that rides the first pit by itself, and the plank that the tapped pot sends over the second.
    void planks()
    {
        auto* plank = solid<YiDongPingTaiInLevel12ObsControl>("selfPlank1");
        ASSERT_TRUE(plank);
        ASSERT_TRUE(walkRightTo(1775, kSecond)) << where();
        ASSERT_TRUE(play.waitUntil([&] { return plank->getPositionX() > 1930; }, kSecond * 5, "the plank away"));
        ASSERT_TRUE(play.waitUntil([&] { return plank->getPositionX() < 1884; }, kSecond * 5, "the plank back"));
        ASSERT_TRUE(walkRightTo(1880, kSecond)) << "onto the plank" << where();
        ASSERT_TRUE(play.waitUntil([&] { return landed(); }, kSecond, "on the plank"));
        shot("level12_plank");
        ASSERT_TRUE(play.waitUntil([&] { return plank->getPositionX() > 2116; }, kSecond * 4, "over the pit"));
        ASSERT_TRUE(walkRightTo(2300, kSecond * 2)) << "off the plank" << where();
        ASSERT_TRUE(standing()) << where();

        auto* pot = trigger<ChaHuInLevel12ObsControl>("tapPot1");
        auto* ride = solid<YiDongPingTaiInLevel12ObsControl>("potPlank1");
        ASSERT_TRUE(pot && ride);
        ASSERT_TRUE(walkRightTo(2770, kSecond * 3)) << "onto the still plank" << where();
        ASSERT_TRUE(play.waitUntil([&] { return landed(); }, kSecond, "on the plank"));
        ASSERT_TRUE(play.isOnScreen(pot->getPot()));
        shot("level12_tap_pot");
        play.tap(pot->getPot());
        ASSERT_FALSE(pot->isTouchEnabled()) << "the pot takes the tap";
        ASSERT_TRUE(play.waitUntil([&] { return ride->getPositionX() > 2780; }, kSecond * 2, "the plank sets off"));
        shot("level12_pot_plank");
        ASSERT_TRUE(play.waitUntil([&] { return ride->getPositionX() >= 3019; }, kSecond * 4, "over the pit"));
        play.step(kSecond / 4);
        ASSERT_TRUE(walkRightTo(3250, kSecond * 2)) << "off the plank" << where();
        ASSERT_TRUE(standing()) << where();
    }

    // The swinging gears, held by their hourglass while both swing wide, and walked under.
    void swingingGears()
    {
        auto* glass = trigger<BaiDongChiLunKongZhiQiInLevel12ObsControl>("gearGlass1");
        auto* gear1 = trigger<BaiDongChiLunInLevel12ObsControl>("swingGear1");
        auto* gear2 = trigger<BaiDongChiLunInLevel12ObsControl>("swingGear2");
        ASSERT_TRUE(glass && gear1 && gear2);
        ASSERT_TRUE(walkRightTo(3450, kSecond * 2)) << where();
        shot("level12_swinging_gears");
        auto wide = [&] { return box(gear1).getMinY() > 522 && box(gear2).getMinY() > 522; };
        ASSERT_TRUE(play.waitUntil(wide, kSecond * 3, "both gears wide"));
        play.tap(glass);
        ASSERT_FALSE(glass->isRunning());
        ASSERT_TRUE(gear1->isHeld() && gear2->isHeld());
        const float headroom = at().y + heroine()->getCollisionSize().height;
        EXPECT_GT(box(gear1).getMinY(), headroom);
        EXPECT_GT(box(gear2).getMinY(), headroom);
        shot("level12_gears_held");
        ASSERT_TRUE(walkRightTo(4250, kSecond * 4)) << "under the gears" << where();
        ASSERT_TRUE(standing()) << where();
    }

    // The stones raised one a quarter, left to right, each hopped onto while the one she stands on stays up.
    void steppingStones()
    {
        auto* clock = trigger<ShiZhongInLevel12ObsControl>("stoneClock1");
        ASSERT_TRUE(clock);
        ASSERT_NO_FATAL_FAILURE(readHintWithAnItem("tipBalloon1", 12001, "level12_hint"));
        ASSERT_TRUE(walkRightTo(4470, kSecond * 2)) << where();
        play.step(kSecond / 2);
        shot("level12_stones");
        const ClockFace& face = clock->getFace();
        ASSERT_TRUE(play.isOnScreen(face.dialPicture()));
        openDial(face);
        ASSERT_EQ(clock->getPhase(), ShiZhongInLevel12ObsControl::Phase::Hand);
        play.step(kSecond / 2);
        const char* stones[] = {"stone1", "stone2", "stone3", "stone4"};
        const float stoneMiddles[] = {4640, 4860, 5080, 5300};
        float hand = ShiZhongInLevel12ObsControl::kHandStart;
        for (int i = 0; i < 4; ++i) {
            auto* stone = solid<ShiZhongSiLuDiInLevel12ObsControl>(stones[i]);
            ASSERT_TRUE(stone);
            ASSERT_TRUE(play.isOnScreen(face.dialPicture())) << "the clock from stone " << i << where();
            turnHand(face, 40, hand, hand + 95);
            hand = std::floor((hand + 95) / 90) * 90;
            ASSERT_FLOAT_EQ(face.hourHand()->getRotation(), hand);
            ASSERT_TRUE(play.waitUntil([&] { return clock->isTouchEnabled(); }, kSecond * 3, "the stone risen"));
            ASSERT_NEAR(stone->getPositionY(), stone->highPosition().y, 0.5f) << stones[i];
            if (i == 1)
                shot("level12_stones_raised");
            ASSERT_TRUE(jumpTo(stoneMiddles[i] - 20)) << "onto " << stones[i] << where();
            play.step(kSecond / 2);
            ASSERT_TRUE(standing()) << where();
        }
        ASSERT_TRUE(jumpTo(5480)) << "onto the far ledge" << where();
        ASSERT_TRUE(walkRightTo(5600, kSecond)) << where();
    }

    // On the whale's back: its clock turned back a circle, the bird tapped, the egg into its nest; it swims.
    void whale()
    {
        auto* clock = trigger<ShiZhongJingYuInLevel12ObsControl>("whaleClock1");
        auto* whale = solid<JingYuLuDiInLevel12ObsControl>("whale1");
        ASSERT_TRUE(clock && whale);
        ASSERT_TRUE(walkRightTo(5960, kSecond * 3)) << "onto the whale" << where();
        ASSERT_TRUE(play.waitUntil([&] { return landed(); }, kSecond, "on the whale"));
        play.step(kSecond / 2);
        shot("level12_whale");
        const ClockFace& face = clock->getFace();
        ASSERT_TRUE(play.isOnScreen(face.dialPicture()));
        openDial(face);
        play.step(kSecond / 2);
        turnHand(face, 50, 0, -370);
        ASSERT_EQ(clock->getPhase(), ShiZhongJingYuInLevel12ObsControl::Phase::Done);
        ASSERT_TRUE(play.waitUntil([&] { return whale->isTouchEnabled(); }, kSecond * 2, "the bird lands"));
        shot("level12_whale_bird");
        play.tap(whale->getBirdBody());
        ASSERT_TRUE(
            play.waitUntil([&] { return whale->isIn<JingYuLuDiInLevel12ObsControl::Egg>() && whale->isTouchEnabled(); },
                kSecond * 2, "the egg"));
        play.step(kSecond / 2);
        shot("level12_whale_egg");
        dragOnto(whale->getEgg(), whale->getEggTarget());
        ASSERT_TRUE(whale->isIn<JingYuLuDiInLevel12ObsControl::Done>());
        ASSERT_TRUE(play.waitUntil([&] { return whale->getJourney() == ShakingJourneyObsControl::State::Travelling; },
            kSecond * 2, "the whale swims"));
        ASSERT_TRUE(play.waitUntil([&] { return whale->getJourney() == ShakingJourneyObsControl::State::Arrived; },
            kSecond * 5, "over the water"));
        ASSERT_TRUE(standing()) << "carried over" << where();
        ASSERT_TRUE(walkRightTo(6820, kSecond * 3)) << where();
    }

    // The loose balloon into its place lifts the board over the wall.
    void balloonBoard()
    {
        auto* board = solid<QiQiuLuDiInLevel12ObsControl>("balloonBoard1");
        ASSERT_TRUE(board);
        ASSERT_TRUE(walkRightTo(6850, kSecond)) << where();
        ASSERT_TRUE(jumpTo(6990)) << "onto the board" << where();
        play.step(kSecond / 2);
        shot("level12_balloons");
        dragOnto(board->getLooseBalloon(), board->getBalloon(2));
        ASSERT_TRUE(play.waitUntil([&] { return board->isIn<QiQiuLuDiInLevel12ObsControl::WaitingForTap>(); },
            kSecond * 4, "the board risen"));
        shot("level12_balloons_risen");
        ASSERT_TRUE(walkRightTo(7300, kSecond * 3)) << "over the wall" << where();
        ASSERT_TRUE(play.waitUntil([&] { return landed(); }, kSecond * 2, "down beyond the wall"));
        ASSERT_LT(at().y, 370) << where();
    }

    // The clock and the chick, then the lever sends the clock face she stands on over the pit.
    void clockAndChick()
    {
        using Phase = ShiZhongJiGuanInLevel12ObsControl::Phase;
        auto* puzzle = trigger<ShiZhongJiGuanInLevel12ObsControl>("chickClock1");
        auto* ride = solid<ZhongBiaoLuDiInLevel12ObsControl>("clockRide1");
        ASSERT_TRUE(puzzle && ride);
        ASSERT_NO_FATAL_FAILURE(standOn(ride, 8100));
        shot("level12_chick");
        const ClockFace& face = puzzle->getFace();
        ASSERT_TRUE(play.isOnScreen(face.dialPicture()) && play.isOnScreen(puzzle->getLever()));
        openDial(face);
        play.step(kSecond / 2);
        turnHand(face, 50, 0, -370);
        ASSERT_EQ(puzzle->getPhase(), Phase::TapChick);
        play.step(kSecond / 2);
        const engine::Vec2 chick = worldOf(puzzle->getChick());
        play.tapAt(chick);
        ASSERT_TRUE(play.waitUntil([&] { return puzzle->getPhase() == Phase::TapChickAgain; }, kSecond, "it pops"));
        shot("level12_chick_table");
        play.tapAt(chick);
        ASSERT_TRUE(play.waitUntil([&] { return puzzle->getPhase() == Phase::MinuteForward; }, kSecond, "nested"));
        turnHand(face, 50, -360, 10);
        ASSERT_EQ(puzzle->getPhase(), Phase::Egg);
        ASSERT_TRUE(play.waitUntil([&] { return puzzle->getEgg()->isVisible(); }, kSecond * 3, "the egg"));
        play.step(kSecond / 2);
        shot("level12_chick_egg");
        const engine::Vec2 egg = worldOf(puzzle->getEgg());
        play.dragFrom(egg, worldOf(puzzle->getRune()) - egg, 20);
        ASSERT_EQ(puzzle->getPhase(), Phase::Lever);
        play.step(kSecond);
        const engine::Vec2 knob = puzzle->getLever()->convertToWorldSpace({14, 70});
        play.dragFrom(knob, {90, 0}, 15);
        ASSERT_EQ(puzzle->getPhase(), Phase::Done);
        ASSERT_NO_FATAL_FAILURE(rideOver(ride, "level12_chick_ride"));
        ASSERT_TRUE(walkRightTo(8620, kSecond * 3)) << where();
    }

    // The frog's hourglass, its ball, clock, socket and ropes; the fourth rope sends her clock face over.
    void frog()
    {
        using Step = QingWaInLevel12ObsControl::Step;
        auto* glass = trigger<QingWaShaLouInLevel12ObsControl>("frogGlass1");
        auto* frog = trigger<QingWaInLevel12ObsControl>("frog1");
        auto* ride = solid<ZhongBiaoLuDiInLevel12ObsControl>("clockRide2");
        ASSERT_TRUE(glass && frog && ride);
        ASSERT_NO_FATAL_FAILURE(standOn(ride, 9500));
        shot("level12_frog");
        ASSERT_TRUE(play.isOnScreen(glass) && play.isOnScreen(frog->getBall()));
        play.tap(frog->getBall());
        EXPECT_EQ(frog->getStep(), Step::BallWithFrog) << "the frog plays on while time runs";
        play.tap(glass);
        ASSERT_FALSE(glass->isRunning());
        play.tap(frog->getBall());
        ASSERT_EQ(frog->getStep(), Step::Dial);
        ASSERT_TRUE(play.waitUntil([&] { return frog->isTouchEnabled(); }, kSecond, "the ball at rest"));
        const ClockFace& face = frog->getFace();
        openDial(face);
        ASSERT_EQ(frog->getStep(), Step::MinuteHand);
        play.step(kSecond / 2);
        turnHand(face, 50, 0, -370);
        ASSERT_EQ(frog->getStep(), Step::BallToSocket);
        dragOnto(frog->getBall(), frog->getSocketBall());
        ASSERT_EQ(frog->getStep(), Step::Ropes);
        ASSERT_TRUE(play.waitUntil([&] { return frog->isTouchEnabled(); }, kSecond * 2, "the points"));
        shot("level12_frog_points");
        for (int pair = 1; pair <= QingWaInLevel12ObsControl::kPairCount; ++pair) {
            const engine::Vec2 from = play.centreOf(frog->getPoint(pair, true));
            const engine::Vec2 to = play.centreOf(frog->getPoint(pair, false));
            play.dragFrom(from, to - from, 30);
            ASSERT_TRUE(frog->isJoined(pair - 1)) << "pair " << pair;
        }
        ASSERT_EQ(frog->getStep(), Step::Done);
        ASSERT_NO_FATAL_FAILURE(rideOver(ride, "level12_frog_ride"));
        ASSERT_TRUE(walkRightTo(10020, kSecond * 3)) << where();
    }

    // The time gate's picture, clock and lock; on the clock face the witch comes, her gem goes to its place.
    void timeGate()
    {
        using Gate = ShiKongMenInLevel12ObsControl;
        auto* gate = trigger<Gate>("shikongmenObj1");
        auto* ride = solid<ZhongBiaoLuDiInLevel12ObsControl>("clockRide3");
        ASSERT_TRUE(gate && ride);
        ASSERT_NO_FATAL_FAILURE(standOn(ride, 11130));
        shot("level12_gate");
        ASSERT_NO_FATAL_FAILURE(gatePicture(gate));
        shot("level12_gate_picture");
        ASSERT_NO_FATAL_FAILURE(gateClock(gate));
        shot("level12_gate_lock");
        dragOnto(gate->getLock(), gate->getLockSlot());
        ASSERT_TRUE(gate->isIn<Gate::WitchAwaited>());
        // She stands in the gate's trigger: the witch comes at once.
        ASSERT_TRUE(play.waitUntil([&] { return readyBubble() != nullptr; }, kSecond * 5, "the witch's first talk"));
        shot("level12_gate_witch");
        ASSERT_NO_FATAL_FAILURE(witchsGem(gate));
        ASSERT_NO_FATAL_FAILURE(rideOver(ride, "level12_gate_ride"));
        ASSERT_TRUE(walkRightTo(11700, kSecond * 3)) << where();
    }
    // The time gate's six pieces dragged into their slots, from where she stands.
    void gatePicture(ShiKongMenInLevel12ObsControl* gate)
    {
        using Gate = ShiKongMenInLevel12ObsControl;
        for (int piece = 0; piece < Gate::kPieces; ++piece) {
            ASSERT_TRUE(play.isOnScreen(gate->getPiece(piece)));
            dragOnto(gate->getPiece(piece), gate->getSlot(piece));
            play.step(kSecond / 4);
            ASSERT_EQ(gate->getPiece(piece)->getTag(), piece + Gate::kPlacedTag) << "piece " << piece;
        }
        ASSERT_TRUE(gate->isIn<Gate::Dial>());
    }
    // The time gate's clock woken and its minute hand wound back a full circle, until the snail has walked off
    // the lock and the gate takes touches again.
    void gateClock(ShiKongMenInLevel12ObsControl* gate)
    {
        using Gate = ShiKongMenInLevel12ObsControl;
        const ClockFace& face = gate->getFace();
        ASSERT_TRUE(play.isOnScreen(face.dialPicture()));
        openDial(face);
        ASSERT_TRUE(gate->isIn<Gate::MinuteHand>());
        play.step(kSecond / 2);
        turnHand(face, 50, 0, -370);
        ASSERT_TRUE(gate->isIn<Gate::Lock>());
        ASSERT_TRUE(play.waitUntil([&] { return gate->isTouchEnabled(); }, kSecond * 4, "the snail walks off"));
    }
    // At the time gate, from the witch's first talk on: the talk read, her gem tapped out of her hand, the
    // second talk read and the gem laid in its place above the doors, which sends the clock face off.
    void witchsGem(ShiKongMenInLevel12ObsControl* gate)
    {
        using Gate = ShiKongMenInLevel12ObsControl;
        ASSERT_TRUE(readStory()) << "the first talk";
        ASSERT_TRUE(play.waitUntil([&] { return gate->isTouchEnabled(); }, kSecond, "the gem to tap"));
        engine::Node* gem = gate->getWitchGroup().getGem();
        play.tap(gem);
        ASSERT_TRUE(play.waitUntil([&] { return readyBubble() != nullptr; }, kSecond * 3, "the second talk"));
        ASSERT_TRUE(readStory()) << "the second talk";
        ASSERT_TRUE(play.waitUntil([&] { return gate->isTouchEnabled(); }, kSecond, "the gem to drag"));
        ASSERT_TRUE(gate->isIn<Gate::Gem>());
        dragOnto(gem, gate->getGemPlace());
        ASSERT_TRUE(gate->isIn<Gate::Done>());
    }

    // The finale: on the last clock face the witch is there; the clock, the gem and the story's last talks.
    void finale()
    {
        using Finale = TheEndInLevel12ObsControl;
        auto* finale = trigger<Finale>("theendObj1");
        auto* ride = solid<ZhongBiaoLuDiInLevel12ObsControl>("clockRide4");
        ASSERT_TRUE(finale && ride);
        ASSERT_NO_FATAL_FAILURE(standOn(ride, 12820));
        ASSERT_TRUE(finale->isTouchEnabled()) << "she has stepped into the finale";
        play.step(kSecond * 2 + 10);
        shot("level12_finale");
        const ClockFace& face = finale->getFace();
        ASSERT_TRUE(play.isOnScreen(face.dialPicture()));
        openDial(face);
        ASSERT_EQ(finale->getStep(), Finale::Step::FirstTurn);
        play.step(kSecond / 2 + 10);
        turnHand(face, 40, Finale::kHourAtNine, Finale::kHourAtThree + 20);
        ASSERT_FLOAT_EQ(face.hourHand()->getRotation(), Finale::kHourAtThree);
        engine::Node* gem = finale->getWitchGroup().getGem();
        ASSERT_TRUE(play.waitUntil([&] { return gem->getOpacity() == 255; }, kSecond, "the gem lit"));
        shot("level12_finale_gem");
        play.tap(gem);
        ASSERT_TRUE(play.waitUntil([&] { return readyBubble() != nullptr; }, kSecond * 3, "the third talk"));
        ASSERT_TRUE(readStory()) << "the third talk";
        ASSERT_TRUE(play.waitUntil([&] { return finale->isTouchEnabled(); }, kSecond, "the gem to drag"));
        dragOnto(gem, finale->getGemPlace());
        ASSERT_EQ(finale->getStep(), Finale::Step::Story);
        ASSERT_TRUE(play.waitUntil([&] { return readyBubble() != nullptr; }, kSecond * 3, "the fourth talk"));
        ASSERT_TRUE(readStory()) << "the fourth talk";
        ASSERT_TRUE(play.waitUntil([&] { return finale->isTouchEnabled(); }, kSecond, "the clock again"));
        play.step(kSecond / 2 + 10);
        turnHand(face, 40, Finale::kHourAtThree, Finale::kHourAtNine - 20);
        ASSERT_FLOAT_EQ(face.hourHand()->getRotation(), Finale::kHourAtNine);
        ASSERT_TRUE(play.waitUntil([&] { return readyBubble() != nullptr; }, kSecond * 3, "the fifth talk"));
        shot("level12_finale_shake");
        ASSERT_TRUE(readStory()) << "the fifth talk";
        ASSERT_TRUE(play.waitUntil(
            [&] { return finale->isTouchEnabled() && !runner()->getIsShaking(); }, kSecond * 6, "the tower still"));
        play.step(kSecond / 2 + 10);
        turnHand(face, 40, Finale::kHourAtNine, Finale::kHourAtThree + 20);
        ASSERT_FLOAT_EQ(face.hourHand()->getRotation(), Finale::kHourAtThree);
        // The witch comes back, her cage bursts and she flees, a talk at each.
        for (int talk = 6; talk <= 9; ++talk) {
            ASSERT_TRUE(play.waitUntil([&] { return readyBubble() != nullptr; }, kSecond * 8, "the next talk"))
                << "talk " << talk;
            if (talk == 8)
                shot("level12_finale_free");
            ASSERT_TRUE(readStory()) << "talk " << talk;
        }
        ASSERT_NO_FATAL_FAILURE(rideOver(ride, "level12_finale_ride"));
    }

    // On to the altar and the result form.
    void altar()
    {
        ASSERT_TRUE(walkRightTo(13720, kSecond * 3)) << "to the guide" << where();
        shot("level12_altar");
        ASSERT_TRUE(play.waitUntil([&] { return resultShown(); }, kSecond * 15, "the result form"));
        EXPECT_EQ(starsTaken(), 3) << "every prop lies on her way";
    }

    // Walks onto a clock face that waits at a pit's edge and stands there.
    void standOn(ZhongBiaoLuDiInLevel12ObsControl* ride, float x)
    {
        ASSERT_TRUE(walkRightTo(x, kSecond * 6)) << where();
        ASSERT_TRUE(play.waitUntil([&] { return landed(); }, kSecond, "on the clock face")) << where();
        ASSERT_EQ(ride->getJourney(), ShakingJourneyObsControl::State::Waiting);
        play.step(kSecond);
    }
    // The released clock face carries her over its pit.
    void rideOver(ZhongBiaoLuDiInLevel12ObsControl* ride, const char* shotName)
    {
        ASSERT_TRUE(play.waitUntil([&] { return ride->getJourney() == ShakingJourneyObsControl::State::Travelling; },
            kSecond * 3, "the clock face sets off"));
        shot(shotName);
        ASSERT_TRUE(play.waitUntil([&] { return ride->getJourney() == ShakingJourneyObsControl::State::Arrived; },
            kSecond * 4, "over the pit"));
        play.step(kSecond / 4);
        ASSERT_TRUE(standing()) << "carried over" << where();
        EXPECT_TRUE(play.isOnScreen(heroine())) << "in sight all the way" << where();
        ASSERT_TRUE(form()->isWinTouchEnabled());
    }

    // Taps through the talk on the screen, keeping each line as its bubble shows it.
    bool readStory()
    {
        PuzzleDialogueManager* dialogue = runner()->getDialogueManager();
        for (int line = 0; line < 8; ++line) {
            if (!play.waitUntil(
                    [&] { return readyBubble() || dialogue->getLines().empty(); }, kSecond * 3, "a bubble to tap"))
                return false;
            PuzzleDialogue* bubble = readyBubble();
            if (!bubble)
                return true;
            storyLines.push_back(bubble->getDialogueText()->getString());
            shots::save(play, "level12_talk_" + std::to_string(storyLines.size()));
            play.tapAt({300, 300});
        }
        return false;
    }

    // The clock's dial turned back far enough to open it.
    void openDial(const ClockFace& face) { turnAbout(centreOf(face), 60, 0, 40, 5); }
    // A hand pointing at `from` (degrees clockwise from twelve) dragged round to `to`.
    void turnHand(const ClockFace& face, float radius, float from, float to)
    {
        turnAbout(centreOf(face), radius, 90 - from, -(to - from), 4);
    }
    engine::Vec2 centreOf(const ClockFace& face) const { return worldOf(face.handPivot()); }
    // A dragged piece taken by its middle onto the middle of its target.
    void dragOnto(engine::Node* piece, engine::Node* target)
    {
        const engine::Vec2 from = play.centreOf(piece);
        const engine::Vec2 to = play.centreOf(target);
        const int frames = std::max(10, static_cast<int>(std::hypot(to.x - from.x, to.y - from.y) / 8));
        play.dragFrom(from, to - from, frames);
    }

    // The deadly box of a hazard where the runner tests it now.
    static engine::Rect box(BaseObsControl* hazard) { return hazard->getCollisionRectByPosition(hazard->getNowPos()); }
};

} // namespace puzzletest
