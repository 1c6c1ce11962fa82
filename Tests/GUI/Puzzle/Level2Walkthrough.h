#pragma once

#include "AdventureHands.h"
#include "Shots.h"

#include "Data/ConfigDataCenter.h"
#include "Entity/EntityMgr.h"
#include "Entity/Player.h"
#include "GUI/Puzzle/PuzzleObses2/CrushingStoneInLevel2.h"
#include "GUI/Puzzle/PuzzleObses2/DeadlyMoversInLevel2.h"
#include "GUI/Puzzle/PuzzleObses2/PoisonDripInLevel2.h"
#include "GUI/Puzzle/PuzzleObses2/PoisonGasInLevel2.h"
#include "GUI/Puzzle/PuzzleObses2/RuneDoorInLevel2.h"
#include "GUI/Puzzle/PuzzleObses2/RunePanelInLevel2.h"
#include "GUI/Puzzle/PuzzleObses2/SupportPillarInLevel2.h"
#include "Io/UserDefault.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace puzzletest {

// Level 2 from her start to the result form, by keys and touches only, along its one map: the poison cave's
// island, gas vent, drip and spiked stone; the crushing hall's rock trap, ramming stone, pillar and slabs; and
// the rune wall whose stones open the stone door, then the altar. Each hazard is passed at its harmless
// moment, read from the game as a player reads the screen. The stage must be open and handed over.
class Level2Walkthrough : public AdventureHands {
public:
    using AdventureHands::AdventureHands;

    void run()
    {
        play.step(10);
        auto* island = solid<AutoMoveIslandInLevel2ObsControl>("island1");
        auto* vent = trigger<DuQiInLevel2ObsControl>("duqi1");
        auto* drip = trigger<DuYeInLevel2ObsControl>("duye1");
        auto* spikes = solid<CiShiInLevel2ObsControl>("cishi1");
        auto* trap = solid<FallRockJiGuanInLevel2ObsControl>("jiguan1");
        auto* ram = solid<ZhuangShiInLevel2ObsControl>("zhuangshi1");
        auto* pillar = solid<ZhiChengShiZhuInLevel2ObsControl>("zhizhu1");
        auto* slab1 = solid<UpDownMoveShiTaiInLevel2ObsControl>("shitai1");
        auto* slab2 = solid<UpDownMoveShiTaiInLevel2ObsControl>("shitai2");
        auto* panel = trigger<ZiFuGameInLevel2>("zifuGame1");
        auto* door = solid<ZiFuGameShiMenInLevel2ObsControl>("shimen1");
        ASSERT_TRUE(island && vent && drip && spikes && trap && ram && pillar && slab1 && slab2 && panel && door);
        Player* player = EntityMgr::instance()->pPlayer();

        // The poison cave. Onto the island at its near end, over the pit on it, and off at its far end.
        ASSERT_NO_FATAL_FAILURE(walkOn(985, "to the pit"));
        EXPECT_EQ(player->getCurrProp(), 1) << "the cave's star";
        ASSERT_NO_FATAL_FAILURE(waitFor([&] { return island->getPositionX() < 1085; }, "the island at the near rim"));
        ASSERT_NO_FATAL_FAILURE(walkOn(1110, "onto the island"));
        shoot("level2_island");
        ASSERT_NO_FATAL_FAILURE(waitFor([&] { return island->getPositionX() > 1215; }, "the island at the far rim"));
        EXPECT_GT(at().x, 1200) << "she rode it";
        ASSERT_NO_FATAL_FAILURE(walkOn(1480, "off the island, up to the vent"));

        // Through the vent once its cloud has sunk back.
        ASSERT_NO_FATAL_FAILURE(waitFor(
            [&] { return vent->isActive() && vent->getNowPos().y < vent->getPositionY() - 350; }, "the gas sunk"));
        ASSERT_NO_FATAL_FAILURE(walkOn(1850, "past the vent, up to the drip"));
        shoot("level2_vent");

        // Under the drip once its drop has splashed.
        ASSERT_NO_FATAL_FAILURE(waitFor([&] { return drip->isFalling(); }, "a drop falls"));
        ASSERT_NO_FATAL_FAILURE(waitFor([&] { return !drip->isFalling(); }, "the drop splashes"));
        ASSERT_NO_FATAL_FAILURE(walkOn(2180, "past the drip, up to the spiked stone"));

        // Under the spiked stone while it rises high.
        ASSERT_NO_FATAL_FAILURE(waitFor(risingPast(spikes, 515), "the spikes rising high"));
        ASSERT_NO_FATAL_FAILURE(walkOn(2420, "under the spikes"));
        shoot("level2_spikes");

        // The crushing hall follows in the same map. Under the rock trap while it climbs, and under the still rock
        // hung low.
        ASSERT_NO_FATAL_FAILURE(walkOn(3630, "up to the rock trap"));
        EXPECT_EQ(form()->getLevelPart(), 1);
        ASSERT_NO_FATAL_FAILURE(waitFor(risingPast(trap, 520), "the trap climbing high"));
        ASSERT_NO_FATAL_FAILURE(walkOn(4285, "under both rocks, to the pit"));
        EXPECT_EQ(player->getCurrProp(), 2) << "the hall's star";

        // The ramming stone ferries her over the pit.
        ASSERT_NO_FATAL_FAILURE(waitFor([&] { return ram->getPositionX() < 4370; }, "the stone at the near rim"));
        ASSERT_NO_FATAL_FAILURE(walkOn(4370, "onto the stone"));
        shoot("level2_ram");
        ASSERT_NO_FATAL_FAILURE(waitFor([&] { return ram->getPositionX() > 4535; }, "the stone at the far rim"));
        ASSERT_NO_FATAL_FAILURE(walkOn(4820, "off the stone, up to the pillar"));

        // The pillar stops her until a tap breaks it.
        play.pressKey(engine::KeyCode::D);
        play.step(kFramesPerSecond);
        play.releaseKey(engine::KeyCode::D);
        EXPECT_LT(at().x, 4900) << "the pillar bars the way";
        shoot("level2_pillar");
        play.tapAt(play.centreOf(pillar));
        ASSERT_TRUE(pillar->isBroken());
        ASSERT_NO_FATAL_FAILURE(walkOn(5060, "past the broken pillar, up to the first slab"));

        // Under each slab as it climbs.
        ASSERT_NO_FATAL_FAILURE(waitFor(risingPast(slab1, 520), "the first slab climbing"));
        ASSERT_NO_FATAL_FAILURE(walkOn(5350, "under the first slab"));
        ASSERT_NO_FATAL_FAILURE(waitFor(risingPast(slab2, 520), "the second slab climbing"));
        ASSERT_NO_FATAL_FAILURE(walkOn(5680, "under the second slab"));
        shoot("level2_slabs");

        // The rune wall. The stone door bars the way.
        ASSERT_NO_FATAL_FAILURE(walkOn(7300, "on to the rune wall"));
        EXPECT_EQ(player->getCurrProp(), 3) << "the wall's star";
        play.pressKey(engine::KeyCode::D);
        ASSERT_TRUE(play.waitUntil([&] { return at().x > 8020; }, kFramesPerSecond * 6, "up to the door"));
        play.step(kFramesPerSecond);
        play.releaseKey(engine::KeyCode::D);
        EXPECT_LT(at().x, 8220) << "the shut door stops her";
        ASSERT_NO_FATAL_FAILURE(waitFor([&] { return panel->isTouchEnabled(); }, "the stones land", 3));
        shoot("level2_runes");

        auto drag = [&](int stone, int slot) {
            const engine::Vec2 from = play.centreOf(panel->getPiece(stone - 1));
            const engine::Vec2 by = play.centreOf(panel->getSlot(slot)) - from;
            const int frames = static_cast<int>(std::ceil(std::max(std::abs(by.x), std::abs(by.y)) / 15)) + 1;
            play.dragFrom(from, by, frames);
        };
        // A stone on a wrong slot lights that rune, then every stone goes back to the ledge.
        drag(2, 0);
        ASSERT_NO_FATAL_FAILURE(
            waitFor([&] { return panel->getGlow(0)->getOpacity() == 255; }, "the wrong rune lights", 1));
        ASSERT_NO_FATAL_FAILURE(waitFor([&] { return panel->isTouchEnabled(); }, "the stones back home", 3));
        EXPECT_EQ(panel->getPiece(1)->getPosition(), panel->getHomes()[1]);

        for (int stone = 1; stone <= 5; ++stone) {
            drag(stone, stone - 1);
            ASSERT_NO_FATAL_FAILURE(
                waitFor([&] { return panel->isTouchEnabled() || panel->isPassTheGame(); }, "the stone set in", 2));
            EXPECT_EQ(panel->getPlacedCount(), stone);
        }
        ASSERT_NO_FATAL_FAILURE(waitFor([&] { return door->getPositionY() > 600; }, "the door open", 6));
        shoot("level2_solved");

        // Through the door to the altar, which passes the stage.
        ASSERT_NO_FATAL_FAILURE(reachResultForm());
        EXPECT_TRUE(player->getbGameWin());
        EXPECT_EQ(player->getCurrProp(), ConfigDataCenter::instance()->pass().integer(LEVEL_ID_2, "puzzleNum"))
            << "every star of the stage, as many as the pass table counts";
        EXPECT_TRUE(engine::UserDefault::instance().getBoolForKey("PuzzleHavePassGuideLevel_2", false));
    }

private:
    // Walks right until she is past x, as long as a player holds the key.
    void walkOn(float x, const char* what)
    {
        ASSERT_TRUE(walkRightTo(x, kFramesPerSecond * 8)) << what;
        ASSERT_TRUE(standing()) << what;
    }
    // Waits, standing, until a mechanism shows its harmless moment.
    void waitFor(const std::function<bool()>& moment, const char* what, int seconds = 8)
    {
        ASSERT_TRUE(play.waitUntil(moment, kFramesPerSecond * seconds, what));
    }
    // A mechanism's y on its way up past a height, as seen over two frames.
    static std::function<bool()> risingPast(engine::Node* node, float y)
    {
        auto last = std::make_shared<float>(node->getPositionY());
        return [node, y, last] {
            const float now = node->getPositionY();
            const bool rising = now > *last;
            *last = now;
            return rising && now > y;
        };
    }
    void reachResultForm()
    {
        play.pressKey(engine::KeyCode::D);
        ASSERT_TRUE(play.waitUntil([] { return UIManager::instance()->findForm(WINDOW_ID_RESULT) != nullptr; },
            kFramesPerSecond * 15, "the result form"));
        play.releaseKey(engine::KeyCode::D);
    }
    void shoot(const std::string& name) { shots::save(play, name); }
};

} // namespace puzzletest
