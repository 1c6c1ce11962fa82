/*
 * Drives the dialogs that open over a running stage (pause, revive and result) by taps and checks
 * what they send back to it. Much of that answer is a broadcast such as Not_Resume_Game or
 * Not_Game_Result, so counters are placed before the tap and read after it. PlayDialogTest reaches
 * a bare stage, and the fixtures derived from it set the player's state before opening a dialog.
 * Two plain tests cover the result form's static rules without a game.
 */
#include "MenuTestSupport.h"
#include "ResourceOverlay.h"

#include "Audio/AudioEngine.h"
#include "Entity/PlayerSaveKeys.h"
#include "GUI/Controls/TouchTiShiControl.h"
#include "GUI/Menu/ReviveForm.h"
#include "GUI/Play/PauseForm.h"
#include "GUI/Play/ResultForm.h"
#include "Render/Label.h"
#include "Ui/Text.h"

#include <set>

using namespace menutest;
using guitest::BroadcastCounter;

namespace {

// A stage whose play form has taken over from the load form; the dialogs open over it as the play forms
// open them.
class PlayDialogTest : public MenuTest {
protected:
    using MenuTest::MenuTest;

    // Comes in through home and the load form as a player does, but removes the load form by hand
    // instead of waiting for it, so that it does not lie over the stage and take the taps.
    void startOnStage(int platform = 0)
    {
        startAtHome(platform);
        enterStage(LEVEL_ID_1, LEVEL_TYPE_PUZZLE);
        if (Form* load = form(WINDOW_ID_LOAD))
            load->removeFromParent();
        play.step();
    }
    void waitGone(WINDOW_ID id, int frames)
    {
        play.waitUntil([&] { return form(id) == nullptr; }, frames, "the dialog to go");
    }
};

// The count shows 3, 2 and 1 for half a second each, so the stage resumes 1.5 s after the tap.
TEST_F(PlayDialogTest, ThePauseCountsDownThenResumesTheStageOnce)
{
    startOnStage();
    BroadcastCounter resumed("Not_Resume_Game");
    auto* pause = openOnStage(UIFactory::instance()->showPauseForm(), 1000);
    ASSERT_TRUE(pause);
    EXPECT_FALSE(UIFactory::instance()->showPauseForm()) << "one pause form at a time";
    play.tap("Button_continue");
    ASSERT_TRUE(pause->isCountingDown());
    EXPECT_FALSE(play.find("Panel_pause")->isVisible()) << "no button can be pressed while it counts";
    EXPECT_EQ(pause->getCountLabel()->getString(), "3");
    play.step(kSecond / 2);
    EXPECT_EQ(pause->getCountLabel()->getString(), "2");
    play.step(kSecond / 2);
    EXPECT_EQ(pause->getCountLabel()->getString(), "1");
    EXPECT_EQ(resumed.count, 0);
    play.step(kSecond / 2);
    EXPECT_EQ(resumed.count, 1);
    EXPECT_FALSE(form(WINDOW_ID_PAUSE));
    play.step(kSecond);
    EXPECT_EQ(resumed.count, 1);
}

// Again and home both close the pause without the resume broadcast; a resume on the way out would
// set a stage running that is being restarted or left.
TEST_F(PlayDialogTest, AgainRestartsAtOnceAndHomeLeavesWithoutResuming)
{
    startOnStage();
    BroadcastCounter again("Not_again_Game");
    BroadcastCounter resumed("Not_Resume_Game");
    openOnStage(UIFactory::instance()->showPauseForm(), 1000);
    play.tap("Button_again");
    EXPECT_EQ(again.count, 1);
    EXPECT_FALSE(form(WINDOW_ID_PAUSE));
    openOnStage(UIFactory::instance()->showPauseForm(), 1000);
    play.tap("Button_home");
    play.step();
    EXPECT_EQ(sceneId(), SCENE_HOME);
    EXPECT_EQ(resumed.count, 0);
    EXPECT_EQ(again.count, 1);
}

TEST_F(PlayDialogTest, ThePauseHoldsTheSoundAndItsSwitchActsAtOnce)
{
    startOnStage();
    int music = SoundManage::instance()->playSound("m_level_1");
    auto& audio = engine::AudioEngine::instance();
    ASSERT_EQ(audio.getState(music), engine::AudioEngine::State::Playing);
    openOnStage(UIFactory::instance()->showPauseForm(), 1000);
    EXPECT_EQ(audio.getState(music), engine::AudioEngine::State::Paused);
    play.tap("Button_sound_on");
    EXPECT_FALSE(SoundManage::instance()->isSoundOn());
    EXPECT_FALSE(play.find("Button_sound_on")->isVisible());
    EXPECT_TRUE(play.find("Button_sound_off")->isVisible());
    form(WINDOW_ID_PAUSE)->removeFromParent();
    play.step();
    EXPECT_EQ(audio.getState(music), engine::AudioEngine::State::Paused) << "the switch is off: nothing resumes";

    openOnStage(UIFactory::instance()->showPauseForm(), 1000);
    EXPECT_TRUE(play.find("Button_sound_off")->isVisible());
    play.tap("Button_sound_off");
    EXPECT_TRUE(SoundManage::instance()->isSoundOn());
    EXPECT_TRUE(play.find("Button_sound_on")->isVisible());
}

struct Advertising {
    int platform;
    bool shows;

    // How a row reads in the test's name.
    friend void PrintTo(const Advertising& a, std::ostream* out) { *out << "platform " << a.platform; }
};

class PauseAdvertisementTest : public PlayDialogTest, public ::testing::WithParamInterface<Advertising> { };

TEST_P(PauseAdvertisementTest, OnlyTheAdvertisingPlatformsAskForOne)
{
    startOnStage(GetParam().platform);
    // At 100 the rate leaves nothing to luck, so a row without an advertisement is down to its
    // platform.
    player()->setReviveVideoRate(100);
    openOnStage(UIFactory::instance()->showPauseForm(), 1000);
    EXPECT_EQ(called("ShowScreenAds"), GetParam().shows);
}

INSTANTIATE_TEST_SUITE_P(Platforms, PauseAdvertisementTest,
    ::testing::Values(Advertising{0, false}, Advertising{33, true}, Advertising{35, true}, Advertising{7, false}));

class ReviveTest : public PlayDialogTest {
protected:
    using PlayDialogTest::PlayDialogTest;

    // Every run's first dialog offers the video revive (and later ones by chance): a dialog without it is
    // a later one with no chance.
    ReviveForm* openRevive(bool videoOffered = false)
    {
        // Only the dialog without a video is prepared here. For one with a video the caller sets
        // the first-run flag itself, because opening that dialog uses it up.
        if (!videoOffered) {
            player()->setIsFirst(false);
            player()->setReviveVideoRate(0);
        }
        auto* revive = openOnStage(UIFactory::instance()->showReviveForm(), 100);
        play.step(kSecond / 2);
        return revive;
    }
    engine::Node* hintOn(const char* button) { return play.find(button)->getChildByTag(ReviveForm::kTapHintTag); }
};

TEST_F(ReviveTest, TheFirstItemReviveIsFreeAndAnswersTheStageOnce)
{
    startOnStage();
    BroadcastCounter revived("Not_Game_Revive");
    BroadcastCounter result("Not_Game_Result");
    ASSERT_TRUE(openRevive());
    EXPECT_FALSE(UIFactory::instance()->showReviveForm()) << "one revive dialog at a time";
    EXPECT_TRUE(hintOn("reviveBtn")) << "the free revive is pointed out";
    EXPECT_EQ(dynamic_cast<engine::LabelWidget*>(play.find("propNumText"))->getString(), "x0");
    auto* title = dynamic_cast<engine::Text*>(play.find("reviveBtn/reviveBtnTitle"));
    EXPECT_EQ(title->getString(), "复活");

    // The player owns no items, so this revive can only be the free one: the stock stays at 0
    // while the saved flag and the running total record it.
    play.tap("reviveBtn");
    play.tap("cancleBtn");
    EXPECT_EQ(player()->getGameRevive(), 0);
    EXPECT_TRUE(store().getBoolForKey("firstRevive", false));
    EXPECT_EQ(store().getIntegerForKey("TotalRevive", 0), 1);
    waitGone(WINDOW_ID_REVIVE, 3 * kSecond);
    EXPECT_EQ(revived.count, 1);
    EXPECT_EQ(result.count, 0) << "the second tap fell on the blocker";
}

TEST_F(ReviveTest, GivingUpAsksForTheResultAndTheDialogGoesAMomentLater)
{
    startOnStage();
    BroadcastCounter revived("Not_Game_Revive");
    BroadcastCounter result("Not_Game_Result");
    openRevive();
    play.tap("cancleBtn");
    // The wait stops as soon as the result is asked for, which lets the next line catch the dialog
    // still standing. The fifth of a second after that leaves room for the 0.1 s delay.
    play.waitUntil([&] { return result.count > 0; }, kSecond, "the result to be asked for");
    EXPECT_TRUE(form(WINDOW_ID_REVIVE)) << "it goes 0.1 s after its hide animation";
    waitGone(WINDOW_ID_REVIVE, kSecond / 5);
    EXPECT_FALSE(form(WINDOW_ID_REVIVE));
    EXPECT_EQ(result.count, 1);
    EXPECT_EQ(revived.count, 0);
}

TEST_F(ReviveTest, WithoutItemsTheDialogOffersTheShopAndStaysOpen)
{
    // With the free revive already spent and no items in stock, the button has nothing to give and
    // leads to the shop question instead.
    store().setBoolForKey("firstRevive", true);
    startOnStage();
    openRevive();
    EXPECT_FALSE(hintOn("reviveBtn"));
    play.tap("reviveBtn");
    play.step();
    ASSERT_TRUE(form(WINDOW_ID_MESSAGE));
    // While the question is open this layer keeps touches from the dialog beneath; it has to go
    // again on a refusal, or the dialog could no longer be used.
    EXPECT_TRUE(play.find("stopTouchLayer")->isVisible());
    play.tap("Button_no");
    play.step();
    EXPECT_FALSE(form(WINDOW_ID_MESSAGE));
    EXPECT_FALSE(play.find("stopTouchLayer")->isVisible());
    EXPECT_TRUE(form(WINDOW_ID_REVIVE));

    // Items bought meanwhile show at once, and the button then revives.
    BroadcastCounter revived("Not_Game_Revive");
    // The label follows the player's stock without a reopening or a frame in between; the revive
    // then takes one item, from 2 to 1.
    player()->setGameRevive(2);
    EXPECT_EQ(dynamic_cast<engine::LabelWidget*>(play.find("propNumText"))->getString(), "x2");
    play.tap("reviveBtn");
    waitGone(WINDOW_ID_REVIVE, 3 * kSecond);
    EXPECT_EQ(revived.count, 1);
    EXPECT_EQ(player()->getGameRevive(), 1);
}

TEST_F(ReviveTest, EveryButtonItShowsCarriesWordsInEachLanguage)
{
    startOnStage();
    std::set<std::string> videoWords;
    for (EGameFontType language : {FONT_TYPE_CHINESE, FONT_TYPE_ENGLISH, FONT_TYPE_KOREAN}) {
        player()->setGameFontType(language);
        for (bool videoOffered : {false, true}) {
            player()->setIsFirst(videoOffered);
            openRevive(videoOffered);
            auto* revive = UIManager::instance()->findForm<ReviveForm>(WINDOW_ID_REVIVE);
            ASSERT_TRUE(revive);
            ASSERT_EQ(revive->isVideoReviveOffered(), videoOffered);
            int shown = 0;
            for (const char* name : {"reviveBtn", "cancleBtn", "reviveBtn_InAd", "cancleBtn_InAd", "reviveVideoBtn"}) {
                engine::Node* button = play.find(name);
                ASSERT_TRUE(button) << name;
                if (!button->isVisible())
                    continue;
                ++shown;
                engine::Text* title = nullptr;
                for (engine::Node* child : button->getChildren())
                    if (auto* text = dynamic_cast<engine::Text*>(child))
                        title = text;
                ASSERT_TRUE(title) << name << " in language " << language;
                EXPECT_FALSE(title->getString().empty()) << name << " in language " << language;
                if (std::string(name) == "reviveVideoBtn")
                    videoWords.insert(title->getString());
            }
            // With the video these are reviveBtn_InAd, cancleBtn_InAd and reviveVideoBtn; without
            // it only reviveBtn and cancleBtn. Hidden buttons were skipped above, so their words
            // are not checked in that round.
            EXPECT_EQ(shown, videoOffered ? 3 : 2);
            // The dialog must go before the next round, because a second one is refused while it
            // is open and findForm would return the old one.
            revive->removeFromParent();
            play.step();
        }
    }
    // A set keeps equal strings once, so two languages sharing the same words, or one falling back
    // to another, would leave fewer than 3.
    EXPECT_EQ(videoWords.size(), 3u) << "the video revive speaks each language";
}

TEST_F(ReviveTest, TheRunsFirstDialogOffersTheVideoReviveWhichTakesNoItem)
{
    startOnStage();
    player()->setIsFirst(true);
    player()->setGameRevive(3);
    BroadcastCounter revived("Not_Game_Revive");
    auto* revive = openRevive(true);
    ASSERT_TRUE(revive->isVideoReviveOffered());
    EXPECT_FALSE(player()->getIsFirst());
    EXPECT_FALSE(play.find("reviveBtn")->isVisible());
    EXPECT_TRUE(play.find("reviveBtn_InAd")->isVisible());
    EXPECT_TRUE(play.find("reviveVideoBtn")->isVisible());
    int videosLeft = player()->getLeavePlayReviveVideoTimes();

    // Another screen's video pays nothing here.
    player()->setPlayVideoType(PLAY_VIDEO_HOME);
    // The success notice does not say whose video it was, so the dialog has to go by the video
    // type; one started from home must not revive the player.
    engine::Notifications::instance().post("Not_Video_Play_Success");
    EXPECT_FALSE(revive->hasRevived());

    // The platform reports success a step after the call. The revive is then paid with one of the
    // remaining video times, and the 3 items stay untouched.
    play.tap("reviveVideoBtn");
    waitGone(WINDOW_ID_REVIVE, 3 * kSecond);
    EXPECT_EQ(revived.count, 1);
    EXPECT_EQ(player()->getGameRevive(), 3);
    EXPECT_EQ(player()->getLeavePlayReviveVideoTimes(), videosLeft - 1);
    EXPECT_EQ(store().getIntegerForKey("TotalRevive", 0), 1);
}

TEST_F(ReviveTest, OtherPlatformsNeverOfferTheVideoRevive)
{
    startOnStage(9);
    // First run and full rate both speak for the video here, so its absence comes from the
    // platform alone.
    player()->setIsFirst(true);
    player()->setReviveVideoRate(100);
    auto* revive = openRevive(true);
    EXPECT_FALSE(revive->isVideoReviveOffered());
    EXPECT_TRUE(play.find("reviveBtn")->isVisible());
    EXPECT_FALSE(play.find("reviveVideoBtn")->isVisible());
}

// The revive dialog with a timeline that has no hide animation: it goes without one, and still answers once.
class HidelessReviveTest : public ReviveTest {
protected:
    // Static, because the constructor calls it before the base exists. The overlay is built on the
    // first call and its path kept for later ones.
    static driver::GameDriver::Setup hidelessSetup()
    {
        static const std::string root = driver::overlaySampleResources(
            "hideless-revive", std::filesystem::path(QUILLMAR_SOURCE_DIR) / "Tests/GUI/Menu/HidelessReviveResources");
        return driver::GameDriver::Setup{.resources = root};
    }

    HidelessReviveTest()
        : ReviveTest(hidelessSetup())
    { }
};

TEST_F(HidelessReviveTest, EachWayOutAnswersWithOneBroadcast)
{
    startOnStage();
    for (const char* button : {"reviveVideoBtn", "reviveBtn_InAd", "cancleBtn_InAd"}) {
        SCOPED_TRACE(button);
        // Opening a dialog uses up the first-run flag, so it is set again for each button; the one
        // item is there for reviveBtn_InAd to spend.
        player()->setIsFirst(true);
        player()->setGameRevive(1);
        BroadcastCounter revived("Not_Game_Revive");
        BroadcastCounter result("Not_Game_Result");
        ASSERT_TRUE(openRevive(true));
        play.tap(button);
        waitGone(WINDOW_ID_REVIVE, 3 * kSecond);
        ASSERT_FALSE(form(WINDOW_ID_REVIVE));
        const bool givesUp = std::string(button) == "cancleBtn_InAd";
        EXPECT_EQ(revived.count, givesUp ? 0 : 1);
        EXPECT_EQ(result.count, givesUp ? 1 : 0);
    }
}

// The order is puzzle, parkour, dispel, then the next level's puzzle. Level 4 dispel leads to
// level 5 puzzle, and level 10 dispel wraps to level 1.
TEST(ResultNextStageTest, NextGoesThroughTheTypesThenTheLevelsRoundTheRing)
{
    using Stage = ResultForm::Stage;
    EXPECT_EQ(ResultForm::nextStage({LEVEL_ID_10, LEVEL_TYPE_DISPEL}), (Stage{LEVEL_ID_1, LEVEL_TYPE_PUZZLE}));
    EXPECT_EQ(ResultForm::nextStage({LEVEL_ID_4, LEVEL_TYPE_DISPEL}), (Stage{LEVEL_ID_5, LEVEL_TYPE_PUZZLE}));
    EXPECT_EQ(ResultForm::nextStage({LEVEL_ID_4, LEVEL_TYPE_PUZZLE}), (Stage{LEVEL_ID_4, LEVEL_TYPE_PARKOUR}));
    EXPECT_EQ(ResultForm::nextStage({LEVEL_ID_4, LEVEL_TYPE_PARKOUR}), (Stage{LEVEL_ID_4, LEVEL_TYPE_DISPEL}));
}

// Times are compared as plain numbers, not as clock values. With a saved time ending in 120000 the
// limit ends in 120060, so 120059 is still before it and 120100, the next minute, is past. A saved
// 0 puts the limit at 60, which holds nothing back.
TEST(ResultAdvertisementTimeTest, TheFourteenDigitTimesCompareWhole)
{
    // Both times are beyond 32 bits; the saved time gets a minute (60 in its last digits).
    EXPECT_FALSE(ResultForm::beforeNextVideoTime(20270101120000, 0));
    EXPECT_TRUE(ResultForm::beforeNextVideoTime(20270101120000, 20270101120000));
    EXPECT_TRUE(ResultForm::beforeNextVideoTime(20270101120059, 20270101120000));
    EXPECT_FALSE(ResultForm::beforeNextVideoTime(20270101120100, 20270101120000));
}

class ResultTest : public PlayDialogTest {
protected:
    ResultForm* openResult(bool won)
    {
        // The outcome has to be set first, as the labels are read right after the opening and
        // differ between a win and a loss.
        player()->setbGameWin(won);
        return openOnStage(UIFactory::instance()->showResultForm(), 1000);
    }
    std::string label(const char* name) { return dynamic_cast<engine::LabelWidget*>(play.find(name))->getString(); }
};

TEST_F(ResultTest, AWonStageShowsTheRunAndPointsAtNext)
{
    startOnStage();
    player()->addCurrGold(35);
    player()->addCurrProp(0, 1);
    auto* result = openResult(true);
    ASSERT_TRUE(result);
    EXPECT_FALSE(UIFactory::instance()->showResultForm()) << "one result form at a time";
    EXPECT_EQ(label("AtlasLabel_gold"), "35");
    EXPECT_EQ(label("AtlasLabel_prop"), "1");
    EXPECT_EQ(play.find("Image_bg")->getOpacity(), 0) << "the board fades in after a second";
    // At 3 s the board is opaque but the hint still hidden; the hint comes within the following
    // second and two frames.
    play.step(3 * kSecond);
    EXPECT_EQ(play.find("Image_bg")->getOpacity(), 255);
    EXPECT_FALSE(result->getTapHint()->isVisible());
    play.step(kSecond + 2);
    EXPECT_TRUE(result->getTapHint()->isVisible());
}

TEST_F(ResultTest, ALostStageShowsNothingWonAndNoHint)
{
    startOnStage();
    player()->addCurrGold(35);
    auto* result = openResult(false);
    EXPECT_EQ(label("AtlasLabel_gold"), "0");
    EXPECT_EQ(label("AtlasLabel_prop"), "0");
    // 6 s is well beyond the 4 s or so at which a won stage shows its hint, so the hint is absent
    // rather than late.
    play.step(6 * kSecond);
    EXPECT_FALSE(result->getTapHint()->isVisible());
}

TEST_F(ResultTest, AgainRestartsOnceInPlace)
{
    startOnStage();
    BroadcastCounter again("Not_again_Game");
    openResult(true);
    play.step(3 * kSecond);
    play.tap("Button_again");
    EXPECT_EQ(again.count, 1);
    EXPECT_FALSE(form(WINDOW_ID_RESULT));
    EXPECT_EQ(sceneId(), SCENE_PLAY);
}

TEST_F(ResultTest, NextOpensTheNextStageInAFreshSceneWhenThePlayerMayPlayIt)
{
    // Saved before the game starts, so that the player begins with it. The lowest bit alone is
    // enough to open the adventure that follows; without it the next test ends in the selection.
    store().setIntegerForKey(PlayerSaveKeys::levelProps(LEVEL_TYPE_PUZZLE, LEVEL_ID_1), 0b001);
    startOnStage();
    openResult(true);
    play.step(3 * kSecond);
    play.tap("Button_next");
    play.step();
    EXPECT_EQ(sceneId(), SCENE_PLAY);
    EXPECT_EQ(SceneManager::instance()->getFrontSceneID(), SCENE_NONE) << "a fresh play scene";
    EXPECT_EQ(player()->getCurrLevel(), LEVEL_ID_1);
    EXPECT_EQ(player()->getCurrLevelType(), LEVEL_TYPE_PARKOUR);
    EXPECT_TRUE(form(WINDOW_ID_LOAD));
}

TEST_F(ResultTest, NextFallsBackToTheSelectionWhenTheNextStageIsClosed)
{
    startOnStage();
    openResult(true);
    play.step(3 * kSecond);
    play.tap("Button_next");
    play.step();
    EXPECT_EQ(sceneId(), SCENE_SELECT) << "no prop of the adventure: the run is closed";
    // The refused stage is not written to the player: the type stays puzzle instead of moving on
    // to parkour.
    EXPECT_EQ(player()->getCurrLevelType(), LEVEL_TYPE_PUZZLE);
}

TEST_F(ResultTest, NextLeadsOnlyToUnlockedLevelsWhosePropsThePlayerOwns)
{
    // Six props meet level 4's demand exactly and miss level 5's by two. Once level 5 is unlocked,
    // its refusal can come only from the props.
    store().setIntegerForKey("GameProp", 6);
    startOnStage();
    EXPECT_FALSE(ResultForm::mayPlay({LEVEL_ID_4, LEVEL_TYPE_PUZZLE})) << "level 4 is not unlocked";
    player()->setCurrMaxUnLockLevel(LEVEL_ID_5);
    EXPECT_TRUE(ResultForm::mayPlay({LEVEL_ID_4, LEVEL_TYPE_PUZZLE})) << "it asks for 6 props";
    EXPECT_FALSE(ResultForm::mayPlay({LEVEL_ID_5, LEVEL_TYPE_PUZZLE})) << "it asks for 8 props";
}

} // namespace
