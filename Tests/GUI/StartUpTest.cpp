/*
 * Starts the game, steps it frame by frame and checks how it gets to the home scene or straight
 * into a stage, and what is left after it shuts down. A test first writes the store or the launch
 * settings, because start() acts on them, then steps past the opening and looks at the scene, the
 * forms, the store and the player. The platform code given to start() decides the opening and the
 * login. The launch settings are shared by the whole process, so the tests that change them put
 * the defaults back themselves.
 */
#include "GameTestSupport.h"

#include "Common/SoundManage.h"
#include "Common/VuqLayout.h"
#include "Data/ConfigDataCenter.h"
#include "Entity/EntityMgr.h"
#include "Entity/Player.h"
#include "GUI/Menu/LogoForm.h"
#include "GUI/MenuScenes.h"
#include "GUI/UIFactory.h"
#include "Net/HttpProxy.h"
#include "Platform/LaunchSettings.h"
#include "Spine/SpineCache.h"
#include "Ui/ImageView.h"

using namespace guitest;

namespace {

class StartUpTest : public GameTest {
protected:
    // Null when the node is missing or is no ImageView. It is looked up afresh on each call.
    engine::ImageView* logoImage() { return dynamic_cast<engine::ImageView*>(play.find("Image_logo")); }

    // Steps until the home scene runs, and gives how many steps that took.
    int framesUntilHome(int limit)
    {
        // The scene is checked before each step, so a home scene that already runs gives 0. With a
        // limit of 10 the answer is 0 to 9, or -1, which also fails the lower bound of the opening
        // test.
        for (int frame = 0; frame < limit; ++frame) {
            if (sceneId() == SCENE_HOME)
                return frame;
            play.step();
        }
        return -1;
    }
};

TEST_F(StartUpTest, TheLogoSceneComesFirstWithTheDesignResolutionSet)
{
    // The window size as the game finds it: the frame, or the design size once one was set.
    auto& director = engine::Director::instance();
    // Must come before start(), which sets the design resolution and so changes what getWinSize()
    // gives.
    VuqLayout::Design design = VuqLayout::designFor(director.getWinSize());
    start();
    EXPECT_EQ(sceneId(), SCENE_LOGO);
    EXPECT_EQ(SceneManager::instance()->getFrontSceneID(), SCENE_NONE);
    EXPECT_EQ(director.getWinSize(), engine::Size(design.width, design.height));
    EXPECT_EQ(VUQ_DEFAULT_W, design.width);
    EXPECT_EQ(director.getAnimationInterval(), 1.0f / 60);
    play.step();
    EXPECT_EQ(director.getRunningScene(), SceneManager::instance()->getCurrScene());
    EXPECT_TRUE(form(WINDOW_ID_LOGO));
}

// The platform code chooses the opening: the splash and the logo (9.5 s), a channel's own logo before
// them (13.5 s), or the logo of the layout alone (4 s); the last frames of each fade are the boundary.
struct Opening {
    int platform;
    const char* firstPicture;
    // Tenths keep the half seconds in an integer: 95 is 9.5 s.
    int seconds10; // Tenths of a second until the home scene.

    // How a row reads in the test's name.
    friend void PrintTo(const Opening& o, std::ostream* out) { *out << "platform " << o.platform; }
};

class OpeningTest : public StartUpTest, public ::testing::WithParamInterface<Opening> { };

TEST_P(OpeningTest, EachPlatformOpensWithItsSequenceAndReachesHome)
{
    const Opening& row = GetParam();
    start(row.platform);
    play.step();
    ASSERT_TRUE(logoImage());
    EXPECT_EQ(logoImage()->getPictureName(), row.firstPicture);
    EXPECT_EQ(logoImage()->getOpacity(), 0);
    // Multiplied before dividing, since 95 / 10 would drop the half second. At 60 frames a second
    // 95 gives 570, and home may come after 568 to 572 steps; the one step already made above
    // falls within that tolerance.
    int expected = row.seconds10 * kFramesPerSecond / 10;
    int frames = framesUntilHome(expected + 10);
    EXPECT_GE(frames, expected - 2) << "reached home too early";
    EXPECT_LE(frames, expected + 2) << "reached home too late";
    EXPECT_EQ(SceneManager::instance()->getFrontSceneID(), SCENE_LOGO);
    EXPECT_FALSE(form(WINDOW_ID_LOGO)) << "the logo form went with its scene";
}

// A channel's own logo adds 4 s to the shared 9.5 s. Platforms 9 and 32 take equally long but each
// must show its own picture.
INSTANTIATE_TEST_SUITE_P(Platforms, OpeningTest,
    ::testing::Values(Opening{0, "Logo/shanping.png", 95}, Opening{9, "Logo/channel_09.png", 135},
        Opening{32, "Logo/channel_32.png", 135}, Opening{4, "Logo/logo.png", 40}, Opening{36, "Logo/logo.png", 40},
        Opening{3, "Logo/logo.png", 40}));

TEST_F(StartUpTest, TheSharedSequenceShowsTheSplashThenTheLogoWhichLingersFaintly)
{
    start();
    play.step();
    play.step(kFramesPerSecond * 2);
    EXPECT_EQ(logoImage()->getPictureName(), "Logo/shanping.png");
    EXPECT_EQ(logoImage()->getOpacity(), 255) << "the splash holds after its 1.5 s fade";
    // About 6 s into the opening now, which leaves some 3.5 s of the 9.5 s, within the 4 s allowed
    // for the wait below.
    play.step(kFramesPerSecond * 4);
    EXPECT_EQ(logoImage()->getPictureName(), "Logo/logo.png");
    // The reference keeps the picture alive once its scene is gone, so that its final opacity can
    // still be read; a new search in the home scene would not give it.
    engine::RefPtr<engine::ImageView> logo = logoImage();
    play.waitUntil([&] { return sceneId() == SCENE_HOME; }, kFramesPerSecond * 4, "the home scene");
    EXPECT_EQ(logo->getOpacity(), 50) << "the logo ends faint, not gone";
}

TEST_F(StartUpTest, OnlyTheLoginPlatformLogsInAndItShowsNoWaitingFormBeforeAScene)
{
    start(3);
    // No frame has been stepped yet, so the login must go out within start() itself.
    EXPECT_TRUE(calledSdk("Login device-7")) << "the login goes out before anything fades in";
    EXPECT_FALSE(form(WINDOW_ID_WAITING));
    play.step(kFramesPerSecond * 5);
    EXPECT_EQ(sceneId(), SCENE_HOME);
    EXPECT_FALSE(form(WINDOW_ID_WAITING));
}

TEST_F(StartUpTest, OtherPlatformsDoNotLogIn)
{
    start(4);
    play.step(kFramesPerSecond * 5);
    EXPECT_TRUE(sdkCalls->empty());
}

TEST_F(StartUpTest, TheFirstRunSetsTheLanguageBackToTheDefaultAndMakesNoPlayer)
{
    // The "Screen" flag is not set, which makes this a first run: the saved 2 has to give way to
    // 0. With the flag set, as in the next test, the same 2 is kept.
    store().setIntegerForKey("GameFontType", 2);
    store().flush();
    start();
    EXPECT_EQ(store().getIntegerForKey("GameFontType", -1), 0);
    play.step(kFramesPerSecond * 10);
    ASSERT_EQ(sceneId(), SCENE_HOME);
    EXPECT_EQ(HomeScene::chooseEntry(), HomeScene::Entry::OpeningPictures);
    EXPECT_FALSE(EntityMgr::instance()->pPlayer()) << "the opening pictures come before the player";
}

TEST_F(StartUpTest, ALaterRunKeepsTheLanguageAndTheHomeSceneMakesThePlayer)
{
    store().setBoolForKey("Screen", true);
    store().setIntegerForKey("GameFontType", 2);
    store().flush();
    start();
    EXPECT_EQ(store().getIntegerForKey("GameFontType", -1), 2);
    play.step(kFramesPerSecond * 10);
    ASSERT_EQ(sceneId(), SCENE_HOME);
    EXPECT_TRUE(EntityMgr::instance()->pPlayer());
}

TEST_F(StartUpTest, TheAccountPlatformWaitsForALoginBeforeThePlayer)
{
    store().setBoolForKey("Screen", true);
    store().flush();
    // The store is that of a later run, for which the home scene would otherwise make the player,
    // so the missing player comes from the platform alone.
    start(EPlatfrom_AccountLogin);
    play.step(kFramesPerSecond * 5);
    ASSERT_EQ(sceneId(), SCENE_HOME);
    EXPECT_EQ(HomeScene::chooseEntry(), HomeScene::Entry::PlatformLogin);
    EXPECT_FALSE(EntityMgr::instance()->pPlayer());
}

TEST_F(StartUpTest, ShutDownReleasesEveryServiceItStarted)
{
    start();
    play.step(kFramesPerSecond);
    // These two are called so that they surely exist before the shutdown; otherwise their checks
    // below could pass without anything having been released.
    SoundManage::instance();
    SpineCache::instance();
    ASSERT_TRUE(UIFactory::exists() && net::HttpProxy::exists() && ConfigDataCenter::exists());
    engine::Director::instance().reset();
    app.reset();
    EXPECT_FALSE(SceneManager::exists());
    EXPECT_FALSE(ConfigDataCenter::exists());
    EXPECT_FALSE(EntityMgr::exists());
    EXPECT_FALSE(SpineCache::exists());
    EXPECT_FALSE(net::HttpProxy::exists());
    EXPECT_FALSE(UIFactory::exists());
    EXPECT_FALSE(UIManager::exists());
    EXPECT_FALSE(SoundManage::exists());
    EXPECT_FALSE(SDKMgr::exists());
}

} // namespace

namespace {

TEST_F(StartUpTest, AStageAskedForOnTheCommandLineOpensAtOnceForANewPlayer)
{
    LaunchSettings& launch = LaunchSettings::current();
    launch.stageLevel = 12;
    launch.stageKind = "parkour";
    start();
    // Put back before the first ASSERT, which on failure would leave the test and skip this line.
    // What follows shows the stage that start() has already opened.
    launch = LaunchSettings();
    EXPECT_EQ(sceneId(), SCENE_PLAY);
    EXPECT_EQ(SceneManager::instance()->getFrontSceneID(), SCENE_NONE);
    Player* player = EntityMgr::instance()->pPlayer();
    ASSERT_TRUE(player);
    EXPECT_EQ(player->getCurrLevel(), LEVEL_ID_12);
    EXPECT_EQ(player->getCurrLevelType(), LEVEL_TYPE_PARKOUR);
    // The pass counts within the level: puzzle is 1 and parkour 2, so level 12 does not enter into
    // it.
    EXPECT_EQ(player->getCurrPass(), 2);
}

TEST_F(StartUpTest, TheLanguageTheDesktopPlayerChoseIsTheFirstRunsAndOverridesASavedOne)
{
    LaunchSettings& launch = LaunchSettings::current();
    launch.language = FONT_TYPE_KOREAN;
    start();
    EXPECT_EQ(store().getIntegerForKey("GameFontType", -1), FONT_TYPE_KOREAN) << "the first run's language";
    engine::Director::instance().reset();
    app.reset();

    // The store outlives the first app. The second run finds Chinese saved and English asked for,
    // after Korean in the first, so each check can be met by one source only.
    store().setBoolForKey("Screen", true);
    store().setIntegerForKey("GameFontType", FONT_TYPE_CHINESE);
    store().flush();
    launch.language = FONT_TYPE_ENGLISH;
    start();
    play.step(kFramesPerSecond * 10);
    launch = LaunchSettings();
    ASSERT_EQ(sceneId(), SCENE_HOME);
    Player* player = EntityMgr::instance()->pPlayer();
    ASSERT_TRUE(player);
    EXPECT_EQ(player->getGameFontType(), FONT_TYPE_ENGLISH);
    EXPECT_EQ(store().getIntegerForKey("GameFontType", -1), FONT_TYPE_ENGLISH) << "and it is kept";
}

TEST_F(StartUpTest, EveryPlatformCodeOfTheTableHasAChannelAndOthersNone)
{
    start(38);
    EXPECT_EQ(SceneManager::instance()->getChanneId(), SceneManager::channelOf(38));
    EXPECT_FALSE(SceneManager::channelOf(0).empty());
    EXPECT_FALSE(SceneManager::channelOf(38).empty());
    EXPECT_NE(SceneManager::channelOf(0), SceneManager::channelOf(1));
    // 38 is the last code with a channel, so 39 and -1 lie just outside the table at either end
    // and give an empty string.
    EXPECT_EQ(SceneManager::channelOf(39), "");
    EXPECT_EQ(SceneManager::channelOf(-1), "");
    // Changed after the start, yet the channel follows at once: it is worked out from the present
    // platform, not kept from start().
    SDKMgr::instance()->setPlatfrom(40);
    EXPECT_EQ(SceneManager::instance()->getChanneId(), "");
}

} // namespace
