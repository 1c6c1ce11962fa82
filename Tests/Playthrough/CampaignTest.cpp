// The whole game as a new player meets it, by touches and keys alone: the logo, the opening pictures, the
// notice of the first run and the daily sign-in, home and the level selection, then every stage on the list of
// stages of the ring level by level, each opened where the result form's next button or the selection leads.
// The game is ended and started again on the way and finds the player's progress. Last, the two adventures of
// the end of the story, which the ring never offers, are started as the desktop program's --stage starts them,
// on the same saves, and played to their result.

#include "../GUI/Dispel/DispelStageSupport.h"
#include "../GUI/Parkour/ParkourAutopilot.h"
#include "../GUI/Parkour/ParkourGuideWalkthrough.h"
#include "../GUI/Puzzle/Level10Walkthrough.h"
#include "../GUI/Puzzle/Level11Walkthrough.h"
#include "../GUI/Puzzle/Level12Walkthrough.h"
#include "../GUI/Puzzle/Level1Walkthrough.h"
#include "../GUI/Puzzle/Level2Walkthrough.h"
#include "../GUI/Puzzle/Level3Walkthrough.h"
#include "../GUI/Puzzle/Level4Walkthrough.h"
#include "../GUI/Puzzle/Level5Walkthrough.h"
#include "../GUI/Puzzle/Level6Walkthrough.h"
#include "../GUI/Puzzle/Level7Walkthrough.h"
#include "../GUI/Puzzle/Level8Walkthrough.h"
#include "../GUI/Puzzle/Level9Walkthrough.h"
#include "Shots.h"
#include "Stages.h"
#include "StandInSdk.h"
#include "StandInServer.h"

#include "GUI/Menu/ScreenForm.h"
#include "GUI/Menu/SelectForm.h"
#include "GUI/Menu/StoreForm.h"
#include "GUI/Menu/StoreItems.h"
#include "Platform/LaunchSettings.h"
#include "Ui/ImageView.h"
#include "Ui/ScrollView.h"

#include <chrono>
#include <functional>
#include <map>
#include <thread>

namespace {

constexpr int kSecond = 60;

using Walkthrough = std::function<void(driver::GameDriver&)>;

// How each stage on the list is played from its start to its result form. A level that joins the list joins
// here with the walkthroughs of its stages; the later runs and every battle play by autopilot.
const std::map<std::string, Walkthrough>& walkthroughs()
{
    static const std::map<std::string, Walkthrough> table = {
        {"Adventure1", [](driver::GameDriver& play) { puzzletest::Level1Walkthrough(play).run(); }},
        {"Adventure2", [](driver::GameDriver& play) { puzzletest::Level2Walkthrough(play).run(); }},
        {"Adventure3", [](driver::GameDriver& play) { puzzletest::Level3Walkthrough(play).run(); }},
        {"Adventure4", [](driver::GameDriver& play) { puzzletest::Level4Walkthrough(play).run(); }},
        {"Adventure5", [](driver::GameDriver& play) { puzzletest::Level6Walkthrough(play).run(); }},
        {"Adventure6", [](driver::GameDriver& play) { puzzletest::Level5Walkthrough(play).run(); }},
        {"Adventure7", [](driver::GameDriver& play) { puzzletest::Level7Walkthrough(play).run(); }},
        {"Adventure8", [](driver::GameDriver& play) { puzzletest::Level8Walkthrough(play).run(); }},
        {"Adventure9", [](driver::GameDriver& play) { puzzletest::Level9Walkthrough(play).run(); }},
        {"Adventure10", [](driver::GameDriver& play) { puzzletest::Level10Walkthrough(play).run(); }},
        {"Adventure11", [](driver::GameDriver& play) { puzzletest::Level11Walkthrough(play).run(); }},
        {"Adventure12", [](driver::GameDriver& play) { puzzletest::Level12Walkthrough(play).run(); }},
        {"Runner1", [](driver::GameDriver& play) { parkourtest::ParkourGuideWalkthrough(play).run(); }},
    };
    return table;
}

void runByAutopilot(driver::GameDriver& play)
{
    parkourtest::ParkourAutopilot pilot(play, [] { return UIManager::instance()->findForm<PKForm>(WINDOW_ID_PLAY); });
    ASSERT_TRUE(pilot.playToTheEnd(kSecond * 90));
    ASSERT_TRUE(play.waitUntil(
        [] { return UIManager::instance()->findForm(WINDOW_ID_RESULT); }, kSecond * 3, "the run's result"));
}

void battleByAutopilot(driver::GameDriver& play)
{
    dispeltest::DispelAutopilot pilot(
        play, [] { return dynamic_cast<DisForm*>(UIManager::instance()->findForm(WINDOW_ID_PLAY)); });
    ASSERT_TRUE(pilot.playToTheEnd(kSecond * 180)) << "strokes " << pilot.strokes << ", deaths " << pilot.deaths;
}

// What a restart must find again.
struct Progress {
    int maxUnlocked = 0;
    int gold = 0;
    int props = 0;
    int levelProps = 0;
    int revives = 0;
    bool operator==(const Progress&) const = default;
};

class CampaignTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.start());
        LaunchSettings::current().sampleServerAddress = host::StandInServer::kSampleAddress;
        LaunchSettings::current().sampleServedAt = server.address();
    }

    void TearDown() override
    {
        quit();
        server.stop();
        LaunchSettings::current() = LaunchSettings();
    }

    // Starts the game as the desktop program does, on the save directory of the run.
    void launch()
    {
        host::installStandInSdk(play.saveDir().string(), "zh", 0);
        app.reset(engine::createApplication());
        ASSERT_TRUE(play.launch(*app));
    }
    // Ends the game as the host does: the loop's end lets the scenes go, then the application goes.
    void quit()
    {
        engine::Director::instance().reset();
        app.reset();
    }

    // Steps in real time too, as the server answers from a thread of its own.
    bool waitFor(const std::function<bool()>& condition, int seconds, const std::string& what)
    {
        return play.waitUntil(
            [&] {
                std::this_thread::sleep_for(std::chrono::microseconds(500));
                return condition();
            },
            seconds * kSecond, what);
    }

    Form* form(WINDOW_ID id) const { return UIManager::instance()->findForm(id); }
    Player* player() const { return EntityMgr::instance()->pPlayer(); }
    int scene() const { return SceneManager::instance()->getCurrSceneID(); }
    SelectForm* select() const { return UIManager::instance()->findForm<SelectForm>(WINDOW_ID_SELECT); }
    engine::ImageView* centreCard() const { return select()->card(SelectForm::UI_LEVEL_CURRENT).widget; }
    void shoot(const std::string& name) { shots::save(play, "campaign_" + name); }

    Progress progress() const
    {
        Progress now;
        now.maxUnlocked = player()->getCurrMaxUnLockLevel();
        now.gold = player()->getGameGold();
        now.props = player()->getGameProp();
        now.revives = player()->getGameRevive();
        for (int type = 0; type < kLevelTypeCount; ++type)
            now.levelProps += player()->getLevelPropNum(LEVEL_ID_1, static_cast<ELevelType>(type));
        return now;
    }

    // Home has asked the server and any answer has come; what it opened on its own is closed again.
    void settleAtHome()
    {
        ASSERT_TRUE(waitFor([&] { return form(WINDOW_ID_HOME) != nullptr; }, 20, "home"));
        ASSERT_TRUE(waitFor([&] { return form(WINDOW_ID_WAITING) == nullptr; }, 20, "the server's answer"));
        play.step(kSecond);
        if (form(WINDOW_ID_SIGN_IN)) {
            signedIn = true;
            shoot("sign_in");
            play.tap("Btn_Receive");
            play.step(kSecond);
            play.tap("Btn_Exit");
            ASSERT_TRUE(waitFor([&] { return form(WINDOW_ID_SIGN_IN) == nullptr; }, 3, "the sign-in's close"));
        }
        play.step(kSecond / 2);
    }

    // The first start on a fresh save, up to home.
    void walkTheOpening()
    {
        ASSERT_NO_FATAL_FAILURE(launch());
        ASSERT_EQ(scene(), SCENE_LOGO);
        auto opening = [] { return UIManager::instance()->findForm<ScreenForm>(WINDOW_ID_SCREEN); };
        ASSERT_TRUE(waitFor([&] { return opening() != nullptr; }, 15, "the opening pictures"));
        for (int press = 0; press < 5; ++press) {
            ASSERT_TRUE(waitFor([&] { return opening() && opening()->getNextButton()->isVisible(); }, 6, "next"))
                << press;
            if (press == 2)
                shoot("opening");
            play.tap(opening()->getNextButton());
        }
        ASSERT_TRUE(waitFor([&] { return form(WINDOW_ID_UNINSTALL_TIP) != nullptr; }, 4, "the notice"));
        play.step(kSecond);
        shoot("notice");
        play.tap("Button_yes");
        ASSERT_TRUE(waitFor([&] { return form(WINDOW_ID_UNINSTALL_TIP) == nullptr; }, 2, "the notice's close"));
        ASSERT_NO_FATAL_FAILURE(settleAtHome());
    }

    void toSelection()
    {
        shoot("home");
        play.tap("Button_start");
        ASSERT_TRUE(waitFor([&] { return select() != nullptr; }, 2, "the selection"));
        play.step(kSecond / 2);
    }

    // Turns the selection's ring forward to the level.
    void turnTo(ELevelID level)
    {
        ASSERT_TRUE(select());
        for (int turn = 0; turn < kRingLevelCount && select()->getLevel() != level; ++turn) {
            play.dragFrom({568, 40}, {-300, 0}, 12);
            ASSERT_TRUE(waitFor([&] { return !select()->isTurning(); }, 1, "the turn"));
        }
        ASSERT_EQ(select()->getLevel(), level);
    }

    // Unlocks the level in the centre when it asks, for gold when it costs some.
    void unlockCentre()
    {
        const ELevelID level = select()->getLevel();
        if (SelectForm::cardState(level) == SelectForm::CardState::Unlockable) {
            play.tap(centreCard());
            play.step(kSecond / 2);
            if (form(WINDOW_ID_UNLOCK_LEVEL)) {
                play.step(kSecond);
                shoot("unlock_offer");
                play.tap("Button_gold");
                ASSERT_TRUE(waitFor([&] { return form(WINDOW_ID_UNLOCK_LEVEL) == nullptr; }, 3, "the offer's close"));
            }
            play.step(kSecond);
        }
        ASSERT_EQ(SelectForm::cardState(level), SelectForm::CardState::Unlocked) << level;
    }

    // In the selection, turns to the level, unlocks it when it asks and starts its stage of the type.
    void chooseInSelection(ELevelID level, ELevelType type)
    {
        ASSERT_NO_FATAL_FAILURE(turnTo(level));
        ASSERT_NO_FATAL_FAILURE(unlockCentre());
        play.tap(centreCard());
        play.step(2 * kSecond);
        shoot("types");
        play.tap(findWidgetNode(centreCard(), "Image_type_" + std::to_string(type)));
        ASSERT_TRUE(waitFor([&] { return form(WINDOW_ID_LOAD) != nullptr; }, 1, "the load form"));
        ASSERT_EQ(player()->getCurrLevel(), level);
        ASSERT_EQ(player()->getCurrLevelType(), type);
    }

    // The load form has handed the stage over and it plays.
    void waitForStage(const stages::Stage& stage)
    {
        ASSERT_TRUE(
            waitFor([&] { return form(WINDOW_ID_LOAD) == nullptr && stages::playForm(stage); }, 10, "the stage's form"))
            << stage.name;
        switch (stage.type) {
        case LEVEL_TYPE_PUZZLE:
            ASSERT_TRUE(waitFor(
                [] {
                    auto* f = UIManager::instance()->findForm<PuzzleGameForm>(WINDOW_ID_PUZZLE_GAME);
                    return f && f->hasStarted();
                },
                3, "the stage hands over to the player"));
            play.step();
            break;
        case LEVEL_TYPE_PARKOUR:
            ASSERT_TRUE(waitFor(
                [] {
                    auto* f = UIManager::instance()->findForm<PKForm>(WINDOW_ID_PLAY);
                    return f && f->getRole() && f->isStepping();
                },
                3, "the runner"));
            break;
        case LEVEL_TYPE_DISPEL:
            ASSERT_TRUE(waitFor(
                [] {
                    auto* f = dynamic_cast<DisForm*>(UIManager::instance()->findForm(WINDOW_ID_PLAY));
                    return f && f->getRole();
                },
                6, "the battle"));
            break;
        }
        EXPECT_EQ(player()->getCurrLevel(), stage.level) << stage.name;
        EXPECT_EQ(player()->getCurrLevelType(), stage.type) << stage.name;
        shoot(stage.name + "_start");
    }

    // Plays the open stage to its won result.
    void playStage(const stages::Stage& stage)
    {
        auto walk = walkthroughs().find(stage.name);
        if (walk != walkthroughs().end())
            ASSERT_NO_FATAL_FAILURE(walk->second(play)) << stage.name;
        else if (stage.type == LEVEL_TYPE_PARKOUR)
            ASSERT_NO_FATAL_FAILURE(runByAutopilot(play)) << stage.name;
        else if (stage.type == LEVEL_TYPE_DISPEL)
            ASSERT_NO_FATAL_FAILURE(battleByAutopilot(play)) << stage.name;
        else
            FAIL() << stage.name << " is on the list of stages but has no walkthrough here";
        ASSERT_TRUE(form(WINDOW_ID_RESULT)) << stage.name;
        EXPECT_TRUE(player()->getbGameWin()) << stage.name;
        ++played;
        // The board fades in, and its next button with it.
        play.step(2 * kSecond);
        shoot(stage.name + "_result");
    }

    // From a result form, next leads to this stage when it may be played, or to the selection, where the
    // player chooses it.
    void nextTo(const stages::Stage& stage)
    {
        play.tap("Button_next");
        ASSERT_TRUE(waitFor(
            [&] { return (scene() == SCENE_SELECT && select()) || (scene() == SCENE_PLAY && form(WINDOW_ID_LOAD)); }, 3,
            "where next leads"))
            << stage.name;
        if (scene() == SCENE_SELECT) {
            play.step(kSecond / 2);
            ASSERT_NO_FATAL_FAILURE(chooseInSelection(stage.level, stage.type)) << stage.name;
        }
        ASSERT_NO_FATAL_FAILURE(waitForStage(stage));
    }

    // Ends the game and starts it again on the same saves as the desktop program's --stage LEVEL:puzzle does.
    void startOnItsOwn(const stages::Stage& stage)
    {
        quit();
        LaunchSettings::current().stageLevel = stage.level + 1;
        LaunchSettings::current().stageKind = "puzzle";
        ASSERT_NO_FATAL_FAILURE(launch());
        ASSERT_NO_FATAL_FAILURE(waitForStage(stage));
    }

    // From a result form, home; there the shop's first offer, revive items, is bought for gold.
    void buyRevivesAtHome()
    {
        play.tap("Button_home");
        ASSERT_TRUE(waitFor([&] { return form(WINDOW_ID_HOME) != nullptr; }, 3, "home"));
        ASSERT_NO_FATAL_FAILURE(settleAtHome());
        play.tap("Button_Store");
        play.step(kSecond / 2);
        auto* shop = UIManager::instance()->findForm<StoreForm>(WINDOW_ID_STORE);
        ASSERT_TRUE(shop);
        auto* offer = dynamic_cast<StorePropNode*>(shop->getItemList()->getItemsOfInner().front());
        ASSERT_TRUE(offer);
        const int gold = player()->getGameGold();
        const int revives = player()->getGameRevive();
        play.tap(findWidget<engine::Button>(offer, "Button_buy"));
        play.step(kSecond / 2);
        shoot("purchase");
        ASSERT_TRUE(form(WINDOW_ID_PURCHASE));
        play.tap(findWidget<engine::Button>(form(WINDOW_ID_PURCHASE), "Button_gold"));
        play.step(kSecond);
        EXPECT_LT(player()->getGameGold(), gold) << "the gold the stages gave pays for them";
        EXPECT_GT(player()->getGameRevive(), revives);
        play.tap(findWidget<engine::Button>(shop, "Button_return"));
        play.step(kSecond);
    }

    // Ends the game and starts it again on the same saves: the progress is there, and home leads on.
    void restart()
    {
        const Progress before = progress();
        quit();
        ASSERT_NO_FATAL_FAILURE(launch());
        ASSERT_NO_FATAL_FAILURE(settleAtHome());
        ASSERT_FALSE(form(WINDOW_ID_SCREEN)) << "the opening pictures are behind the player";
        ASSERT_FALSE(form(WINDOW_ID_UNINSTALL_TIP)) << "and so is the notice";
        ASSERT_TRUE(player());
        EXPECT_EQ(progress(), before) << "unlocked " << progress().maxUnlocked << " / " << before.maxUnlocked
                                      << ", gold " << progress().gold << " / " << before.gold << ", props "
                                      << progress().props << " / " << before.props << ", revives " << progress().revives
                                      << " / " << before.revives;
        restarted = true;
    }

    host::StandInServer server;
    driver::GameDriver play{driver::GameDriver::Setup{QUILLMAR_TEST_RESOURCES}};
    std::unique_ptr<engine::Application> app;
    bool signedIn = false;
    bool restarted = false;
    int played = 0;
};

// The stages of a level in the order the result form's next button leads through them.
std::vector<const stages::Stage*> stagesOf(ELevelID level)
{
    std::vector<const stages::Stage*> found;
    for (ELevelType type : {LEVEL_TYPE_PUZZLE, LEVEL_TYPE_PARKOUR, LEVEL_TYPE_DISPEL})
        for (const stages::Stage& stage : stages::all())
            if (stage.level == level && stage.type == type && stage.part == LEVEL_PART_FIRST)
                found.push_back(&stage);
    return found;
}

TEST_F(CampaignTest, ANewPlayerPlaysEveryListedStageInOrderAndFindsTheProgressAfterARestart)
{
    ASSERT_NO_FATAL_FAILURE(walkTheOpening());
    EXPECT_TRUE(signedIn) << "the first day's sign-in shows once the server has answered";
    ASSERT_NO_FATAL_FAILURE(toSelection());

    // Level by level round the ring: a runner or battle cannot be opened before the stage ahead of it has given
    // its prop.
    for (int ring = LEVEL_ID_1; ring < kRingLevelCount; ++ring) {
        const auto level = static_cast<ELevelID>(ring);
        const std::vector<const stages::Stage*> stages = stagesOf(level);
        ASSERT_EQ(stages.size(), 3u) << "level " << level + 1 << " has its three stages on the list";
        for (const stages::Stage* stage : stages) {
            SCOPED_TRACE(stage->name);
            if (form(WINDOW_ID_RESULT)) {
                ASSERT_NO_FATAL_FAILURE(nextTo(*stage));
            } else {
                ASSERT_NO_FATAL_FAILURE(chooseInSelection(stage->level, stage->type));
                ASSERT_NO_FATAL_FAILURE(waitForStage(*stage));
            }
            ASSERT_NO_FATAL_FAILURE(playStage(*stage));
        }
        // After the first level the player stocks up on revives, for the free one is spent, and the game is
        // ended and started again.
        if (!restarted) {
            ASSERT_NO_FATAL_FAILURE(buyRevivesAtHome());
            ASSERT_NO_FATAL_FAILURE(restart());
            ASSERT_NO_FATAL_FAILURE(toSelection());
        }
    }
    EXPECT_EQ(played, 3 * kRingLevelCount);
    EXPECT_TRUE(restarted);

    // The end of the story past the ring, each level started on its own as --stage 11:puzzle starts level 11.
    for (int past = kRingLevelCount; past < kLevelCount; ++past) {
        const auto level = static_cast<ELevelID>(past);
        const stages::Stage& stage = *stagesOf(level).front();
        SCOPED_TRACE(stage.name);
        ASSERT_NO_FATAL_FAILURE(startOnItsOwn(stage));
        ASSERT_NO_FATAL_FAILURE(playStage(stage));
        EXPECT_GT(player()->getLevelPropNum(level, LEVEL_TYPE_PUZZLE), 0) << "the win's props are kept under its level";
        LaunchSettings::current().stageLevel = 0;
        LaunchSettings::current().stageKind.clear();
        const Progress before = progress();
        quit();
        ASSERT_NO_FATAL_FAILURE(launch());
        ASSERT_NO_FATAL_FAILURE(settleAtHome());
        EXPECT_EQ(progress(), before) << "and found after a restart";
        EXPECT_GT(player()->getLevelPropNum(level, LEVEL_TYPE_PUZZLE), 0);
    }
}

} // namespace
