// Game level 12 played by keys and touches only, started as the desktop program's `--stage 12:puzzle` starts
// it, once in each of the game's three languages: through the clock tower to the result form, dying once in the
// teapot's water and revived, with the story's closing talks read in the language of the run. The win is saved
// under the level's own id and found again after a restart, and the result form's next button leads where it
// leads from any won adventure. QUILLMAR_SHOTS=folder saves a picture of each puzzle and talk there.

#include "../GameTestSupport.h"
#include "Level12Walkthrough.h"

#include "Data/ConfigDataCenter.h"
#include "Data/SaveManager.h"
#include "Entity/PlayerSaveKeys.h"
#include "GUI/Play/ResultForm.h"
#include "GUI/Puzzle/PuzzleDialogueManager.h"
#include "Platform/LaunchSettings.h"

#include <string>
#include <vector>

using namespace puzzletest;

namespace {

constexpr int kLevelNumber = 12;
// The talks of the time gate and the finale, in the order the story tells them.
constexpr int kFirstSection = 830;
constexpr int kLastSection = 838;

struct Language {
    EGameFontType font;
    const char* name;
    // The witch's first words, as the story's first talk says them in that language.
    const char* firstLine;
};

void PrintTo(const Language& language, std::ostream* out)
{
    *out << language.name;
}

class Level12PlaythroughTest : public guitest::GameTest, public ::testing::WithParamInterface<Language> {
protected:
    void TearDown() override
    {
        LaunchSettings::current() = LaunchSettings();
        GameTest::TearDown();
    }

    // Starts the game as `--stage 12:puzzle` does, in the language of the run, and steps until she plays.
    void startStage()
    {
        LaunchSettings::current().stageLevel = kLevelNumber;
        LaunchSettings::current().stageKind = "puzzle";
        LaunchSettings::current().language = GetParam().font;
        ASSERT_NO_FATAL_FAILURE(start());
        ASSERT_EQ(sceneId(), SCENE_PLAY);
        ASSERT_TRUE(play.waitUntil([&] { return hands.form() && hands.form()->hasStarted(); }, kFramesPerSecond * 10,
            "the stage hands over to the player"));
        play.step();
    }
    void quit()
    {
        engine::Director::instance().reset();
        app.reset();
    }

    // Every line of the closing talks in the table of the language the game reads now.
    static std::vector<std::string> storyInTable()
    {
        std::vector<std::string> lines;
        ConfigTable table = ConfigDataCenter::instance()->puzzleDialogue();
        for (int section = kFirstSection; section <= kLastSection; ++section) {
            const std::string name = "puzzle_" + std::to_string(section);
            EXPECT_TRUE(table.hasRow(name)) << name;
            for (const DialogueStruct& line : PuzzleDialogueManager::parseSection(table.text(name, "info")))
                lines.push_back(line.text);
        }
        return lines;
    }

    static Player* player() { return EntityMgr::instance()->pPlayer(); }
    static int saved(const std::string& key) { return SaveManager::instance()->GetDataIntegerForKey(key, 0); }

    puzzletest::AdventureHands hands{play};
};

TEST_P(Level12PlaythroughTest, TheClockTowerIsPlayedFromTheCommandLineToTheResultFormAndItsWinIsKept)
{
    ASSERT_NO_FATAL_FAILURE(startStage());
    ASSERT_EQ(player()->getCurrLevel(), LEVEL_ID_12);
    ASSERT_EQ(hands.form()->getLevelPart(), 1);
    ASSERT_EQ(player()->getGameFontType(), GetParam().font);
    const int propsBefore = player()->getGameProp();
    // The stepping stones' hint is read for the item she holds.
    player()->setGameTips(1);

    Level12Walkthrough walk(play);
    walk.run();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(player()->isFirstRevive()) << "she died once and was revived";
    EXPECT_EQ(player()->getGameTips(), 0);
    EXPECT_EQ(walk.storyLines, storyInTable()) << "the nine closing talks, whole and in order, in " << GetParam().name;
    ASSERT_FALSE(walk.storyLines.empty());
    EXPECT_EQ(walk.storyLines.front(), GetParam().firstLine);

    ASSERT_TRUE(player()->getbGameWin());
    EXPECT_EQ(player()->getLevelPropNum(LEVEL_ID_12, LEVEL_TYPE_PUZZLE), 3);
    EXPECT_EQ(player()->getGameProp(), propsBefore + 3);
    play.step(kFramesPerSecond * 2);
    shots::save(play, "level12_result_" + std::string(GetParam().name));

    // Next leads on as from any adventure, to the runner of the level after it; past the ring's last level that
    // is the first level's runner, which her save has opened.
    const ResultForm::Stage next = ResultForm::nextStage({LEVEL_ID_12, LEVEL_TYPE_PUZZLE});
    EXPECT_EQ(next.level, LEVEL_ID_1);
    EXPECT_EQ(next.type, LEVEL_TYPE_PARKOUR);
    play.tap("Button_next");
    ASSERT_TRUE(play.waitUntil(
        [&] { return form(WINDOW_ID_LOAD) != nullptr; }, kFramesPerSecond * 3, "the load form of the next stage"));
    EXPECT_EQ(player()->getCurrLevel(), LEVEL_ID_1);
    EXPECT_EQ(player()->getCurrLevelType(), LEVEL_TYPE_PARKOUR);

    // Ended and started again, the game finds the win where it saved it, and nothing beyond the levels it has.
    quit();
    LaunchSettings::current() = LaunchSettings();
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_TRUE(play.waitUntil([&] { return player() != nullptr; }, kFramesPerSecond * 10, "the player"));
    EXPECT_EQ(saved(PlayerSaveKeys::levelProps(LEVEL_TYPE_PUZZLE, LEVEL_ID_12)), 0b111);
    EXPECT_EQ(player()->getLevelPropNum(LEVEL_ID_12, LEVEL_TYPE_PUZZLE), 3);
    EXPECT_LE(player()->getCurrMaxUnLockLevel(), LEVEL_ID_12);
    EXPECT_GE(player()->getCurrMaxUnLockLevel(), LEVEL_ID_1);
}

INSTANTIATE_TEST_SUITE_P(Languages, Level12PlaythroughTest,
    ::testing::Values(Language{FONT_TYPE_CHINESE, "Chinese", "你居然找到了时空门，小丫头。"},
        Language{FONT_TYPE_ENGLISH, "English", "So you found the time gate, little one."},
        Language{FONT_TYPE_KOREAN, "Korean", "결국 시간의 문을 찾아냈구나, 꼬마야."}),
    [](const ::testing::TestParamInfo<Language>& info) { return std::string(info.param.name); });

// The time gate as new players met it: the picture put together from left of the doors, the clock woken and
// wound back from right of them, and the padlock, held by its body, laid over the keyhole plate that the shut
// doors show. The gate opens, and the witch comes when she walks on.
class TimeGateAsMet : public Level12Walkthrough {
public:
    using Level12Walkthrough::Level12Walkthrough;
    using Gate = ShiKongMenInLevel12ObsControl;

    // The keyhole plate in the shut doors' picture, in its own points.
    static constexpr engine::Vec2 kKeyholePlate{130, 110};
    // Where a player holds the padlock: low on its body, off its middle.
    static constexpr engine::Vec2 kHeldAt{15, 14};

    void playTheGate()
    {
        auto* gate = trigger<Gate>("shikongmenObj1");
        ASSERT_TRUE(gate);
        ASSERT_TRUE(walkRightTo(10230, kSecond * 2)) << where();
        play.step(kSecond / 2);
        ASSERT_NO_FATAL_FAILURE(gatePicture(gate));
        ASSERT_TRUE(walkRightTo(10550, kSecond * 2)) << "right of the doors" << where();
        play.step(kSecond / 2);
        ASSERT_NO_FATAL_FAILURE(gateClock(gate));

        engine::Node* lock = gate->getLock();
        engine::Node* doors = childByPath(gate->getLockSlot()->getParent(), "Img1");
        ASSERT_TRUE(doors && play.isOnScreen(lock) && play.isOnScreen(doors));
        const engine::Vec2 plate = doors->convertToWorldSpace(kKeyholePlate);
        play.dragFrom(lock->convertToWorldSpace(kHeldAt), plate - play.centreOf(lock), 40);
        ASSERT_TRUE(gate->isIn<Gate::WitchAwaited>()) << "the padlock laid over the keyhole plate goes in";
        ASSERT_TRUE(play.waitUntil([&] { return gate->getOpenGate()->getOpacity() == 255; }, kSecond * 4, "open"));
        shot("level12_gate_opened_as_met");
        // Walking on, she is stopped for the witch's talk only once she stands on the clock face, so that it
        // carries her off when the gem is in its place.
        auto* ride = solid<ZhongBiaoLuDiInLevel12ObsControl>("clockRide3");
        ASSERT_TRUE(ride);
        play.pressKey(engine::KeyCode::D);
        ASSERT_TRUE(play.waitUntil([&] { return readyBubble() != nullptr; }, kSecond * 8, "the witch's first talk"))
            << where();
        play.releaseKey(engine::KeyCode::D);
        const engine::Rect top = ride->getCollisionRectByPosition(ride->getNowPos());
        const float half = heroine()->getCollisionSize().width / 2;
        EXPECT_GE(at().x - half, top.getMinX()) << "on the clock face" << where();
        EXPECT_LE(at().x + half, top.getMaxX()) << "on the clock face" << where();
        ASSERT_NO_FATAL_FAILURE(witchsGem(gate));
        ASSERT_NO_FATAL_FAILURE(rideOver(ride, "level12_gate_ride_as_met"));
        EXPECT_GT(at().x, top.getMaxX()) << "carried over the pit" << where();
    }
};

class Level12TimeGateTest : public Level12PlaythroughTest { };

TEST_P(Level12TimeGateTest, ThePadlockHeldByItsBodyGoesInOverTheKeyholePlateTheDoorsShow)
{
    ASSERT_NO_FATAL_FAILURE(startStage());
    player()->setGameTips(1);
    TimeGateAsMet walk(play);
    ASSERT_NO_FATAL_FAILURE(walk.toTheTimeGate());
    ASSERT_NO_FATAL_FAILURE(walk.playTheGate());
}

INSTANTIATE_TEST_SUITE_P(English, Level12TimeGateTest,
    ::testing::Values(Language{FONT_TYPE_ENGLISH, "English", "So you found the time gate, little one."}),
    [](const ::testing::TestParamInfo<Language>& info) { return std::string(info.param.name); });

} // namespace
