#include "MenuTestSupport.h"

#include "Entity/PlayerSaveKeys.h"
#include "GUI/Menu/SelectForm.h"
#include "Ui/ImageView.h"
#include "Ui/Text.h"

using namespace menutest;

namespace {

TEST(SelectPercentTest, TheShareOfPropsIsRoundedToWholePercent)
{
    EXPECT_EQ(SelectForm::propPercent(5, 12), 42);
    EXPECT_EQ(SelectForm::propPercent(1, 3), 33);
    EXPECT_EQ(SelectForm::propPercent(12, 12), 100);
    EXPECT_EQ(SelectForm::propPercent(0, 7), 0);
    EXPECT_EQ(SelectForm::propPercent(3, 0), 0) << "a level that holds no props shows 0";
}

class SelectFormTest : public MenuTest {
protected:
    // A player with props and unlocked levels as saved before the game starts, at the selection on a level.
    void startAtSelection(int props, int maxUnlocked, ELevelID level, int platform = 0)
    {
        store().setIntegerForKey("GameProp", props);
        store().setIntegerForKey("MaxUnlockLevel", maxUnlocked);
        startAtHome(platform);
        player()->setCurrLevel(level);
        play.tap("Button_start");
        ASSERT_TRUE(play.waitUntil([&] { return select() != nullptr; }, kSecond, "the level selection"));
        play.step(kSecond / 2);
    }
    SelectForm* select() const { return UIManager::instance()->findForm<SelectForm>(WINDOW_ID_SELECT); }
    engine::ImageView* centre() const { return select()->card(SelectForm::UI_LEVEL_CURRENT).widget; }
    bool visible(const char* name) const
    {
        engine::Node* node = findWidgetNode(centre(), name);
        return node && node->isVisible();
    }
    // A swipe across the bottom of the screen, below the cards.
    void swipe(float dx) { play.dragFrom({568, 40}, {dx, 0}, 12); }
    void waitForTurn()
    {
        play.waitUntil([&] { return !select()->isTurning(); }, kSecond, "the turn to end");
    }
};

TEST_F(SelectFormTest, SwipesTurnTheRingRoundBothWays)
{
    startAtSelection(0, 0, LEVEL_ID_10);
    EXPECT_EQ(select()->getPreLevelType(), LEVEL_ID_9);
    EXPECT_EQ(select()->getNextLevelType(), LEVEL_ID_1);
    swipe(-300);
    waitForTurn();
    EXPECT_EQ(select()->getLevel(), LEVEL_ID_1);
    EXPECT_EQ(select()->getPreLevelType(), LEVEL_ID_10);
    EXPECT_EQ(centre()->getPosition(), select()->card(SelectForm::UI_LEVEL_CURRENT).initialPosition);
    EXPECT_EQ(centre()->getScaleX(), 1.0f);
    swipe(300);
    waitForTurn();
    swipe(300);
    waitForTurn();
    EXPECT_EQ(select()->getLevel(), LEVEL_ID_9);
    EXPECT_FALSE(select()->card(SelectForm::UI_LEVEL_FRONT).widget->isEnabled()) << "side cards take no touch";
}

TEST_F(SelectFormTest, TheCardsShowWhatEachLevelAllows)
{
    // Four props and level 2 open: level 3 asks for 4 props and comes next (free), level 4 asks for 6.
    startAtSelection(4, 1, LEVEL_ID_3);
    EXPECT_EQ(SelectForm::cardState(LEVEL_ID_2), SelectForm::CardState::Unlocked);
    EXPECT_EQ(SelectForm::cardState(LEVEL_ID_3), SelectForm::CardState::Unlockable);
    EXPECT_EQ(SelectForm::cardState(LEVEL_ID_4), SelectForm::CardState::Locked);
    EXPECT_TRUE(visible("Image_unloclTag"));
    EXPECT_FALSE(visible("Image_lock"));
    EXPECT_TRUE(visible("PropShowNode"));
    EXPECT_FALSE(visible("TakeMoneyNode")) << "this level opens for nothing";
    auto* props = dynamic_cast<engine::LabelWidget*>(findWidgetNode(centre(), "AtlasLabel_num"));
    EXPECT_EQ(props->getString(), "4/4");
    // The unlock tag opens the level at once; the card then shows the share of its props.
    play.tap(centre());
    EXPECT_EQ(player()->getCurrMaxUnLockLevel(), LEVEL_ID_3);
    EXPECT_EQ(store().getIntegerForKey("MaxUnlockLevel", -1), LEVEL_ID_3);
    EXPECT_TRUE(visible("PropPercentNode"));
    EXPECT_FALSE(visible("Image_unloclTag"));
    EXPECT_TRUE(centre()->getChildByTag(SelectForm::kParticleTag)) << "the opened card sparkles";
}

TEST_F(SelectFormTest, ALockedLevelStaysLockedWhenPressed)
{
    startAtSelection(4, 1, LEVEL_ID_5);
    EXPECT_TRUE(visible("Image_lock"));
    EXPECT_TRUE(visible("TakeMoneyNode")) << "level 5 asks for gold";
    auto* props = dynamic_cast<engine::LabelWidget*>(findWidgetNode(centre(), "AtlasLabel_num"));
    EXPECT_EQ(props->getString(), "4/8");
    play.tap(centre());
    play.step();
    EXPECT_EQ(player()->getCurrMaxUnLockLevel(), 1);
    EXPECT_TRUE(select()->isBrowsing());
    EXPECT_TRUE(UIManager::instance()->findForm(WINDOW_ID_LOCK_LEVEL_TIP)) << "the tip on what it asks for opens";
}

TEST_F(SelectFormTest, ChoosingALevelShowsItsStageTypesAndTheOpenOnesStartTheStage)
{
    // One prop of the adventure of level 1 collected: the run is open, the battle is not.
    store().setIntegerForKey(PlayerSaveKeys::levelProps(LEVEL_TYPE_PUZZLE, LEVEL_ID_1), 0b001);
    startAtSelection(1, 0, LEVEL_ID_1);
    play.tap(centre());
    EXPECT_TRUE(select()->isTurning()) << "the ring takes nothing while the card goes down";
    play.step(2 * kSecond);
    EXPECT_FALSE(select()->isBrowsing());
    EXPECT_TRUE(visible("Panel_type"));
    EXPECT_FALSE(visible("Panel_num"));
    auto count = [&](int type) {
        auto* button = findWidgetNode(centre(), "Image_type_" + std::to_string(type));
        return dynamic_cast<engine::LabelWidget*>(findWidgetNode(button, "AtlasLabel_type_num"));
    };
    EXPECT_EQ(count(0)->getString(), "1/3");
    EXPECT_EQ(count(1)->getString(), "0/3");
    EXPECT_FALSE(count(2)->isVisible());
    EXPECT_FALSE(findWidgetNode(findWidgetNode(centre(), "Image_type_2"), "TiShiImg")->isVisible());

    play.tap(findWidgetNode(centre(), "Image_type_2"));
    play.step();
    ASSERT_TRUE(form(WINDOW_ID_MESSAGE)) << "a closed stage type says why";
    form(WINDOW_ID_MESSAGE)->removeFromParent();
    play.step();

    play.tap(findWidgetNode(centre(), "Image_type_1"));
    play.step();
    EXPECT_EQ(sceneId(), SCENE_PLAY);
    EXPECT_EQ(player()->getCurrLevel(), LEVEL_ID_1);
    EXPECT_EQ(player()->getCurrLevelType(), LEVEL_TYPE_PARKOUR);
}

TEST_F(SelectFormTest, ReturnGoesBackToTheRingThenHome)
{
    startAtSelection(0, 0, LEVEL_ID_1);
    engine::Vec2 rest = centre()->getPosition();
    play.tap(centre());
    play.step(kSecond);
    ASSERT_FALSE(select()->isBrowsing());
    play.tap("Button_reture");
    play.step(kSecond);
    EXPECT_TRUE(select()->isBrowsing());
    EXPECT_FALSE(select()->isTurning());
    EXPECT_FALSE(visible("Panel_type"));
    EXPECT_TRUE(visible("Panel_num"));
    EXPECT_EQ(centre()->getPosition(), rest);
    swipe(-300);
    waitForTurn();
    EXPECT_EQ(select()->getLevel(), LEVEL_ID_2) << "the ring turns again";

    // A swipe at once after the return cuts the side cards' fade back short; they still come to rest whole.
    swipe(300);
    waitForTurn();
    play.tap(centre());
    play.step(kSecond);
    play.tap("Button_reture");
    play.step(2);
    swipe(-300);
    waitForTurn();
    for (auto side : {SelectForm::UI_LEVEL_FRONT, SelectForm::UI_LEVEL_NEXT})
        EXPECT_EQ(static_cast<int>(select()->card(side).widget->getOpacity()), 255) << "side card " << side;
    play.tap("Button_reture");
    play.step();
    EXPECT_EQ(sceneId(), SCENE_HOME);
}

// The end of the story is played on its own and is not on the ring: a player who comes back from it finds
// the ring on its first level, with that level's card, and a press chooses that level.
class SelectFromTheEndTest : public SelectFormTest, public ::testing::WithParamInterface<ELevelID> { };

TEST_P(SelectFromTheEndTest, TheRingOpensOnItsFirstLevel)
{
    startAtSelection(0, GetParam(), GetParam());
    EXPECT_EQ(select()->getLevel(), LEVEL_ID_1);
    EXPECT_EQ(select()->getPreLevelType(), LEVEL_ID_10);
    EXPECT_EQ(select()->getNextLevelType(), LEVEL_ID_2);
    EXPECT_EQ(centre()->getPictureName(), "Pass_01.png");
    play.tap(centre());
    play.step(2 * kSecond);
    EXPECT_FALSE(select()->isBrowsing());
    EXPECT_EQ(player()->getCurrLevel(), LEVEL_ID_1);
}

INSTANTIATE_TEST_SUITE_P(Levels, SelectFromTheEndTest, ::testing::Values(LEVEL_ID_11, LEVEL_ID_12));

// A node of the stage that stops every sound as it goes, as the stages' forms do.
class SilencingNode : public engine::Node {
public:
    ~SilencingNode() override { SoundManage::instance()->stopAllSound(); }
};

TEST_F(SelectFormTest, TheMusicOfTheSelectionOutlivesTheStageItReplaces)
{
    startAtHome();
    enterStage(LEVEL_ID_1, LEVEL_TYPE_PUZZLE);
    SceneManager::instance()->getCurrScene()->addChild(engine::make<SilencingNode>());
    play.step();
    SceneManager::instance()->onStatusChanged(SCENE_SELECT);
    play.step(2);
    ASSERT_EQ(sceneId(), SCENE_SELECT);
    EXPECT_TRUE(SoundManage::instance()->findPlaySound("m_level_7"));
}

TEST_F(SelectFormTest, TheVideoButtonIsOnlyOnTheDefaultPlatform)
{
    startAtSelection(0, 0, LEVEL_ID_1, 33);
    EXPECT_FALSE(play.find("Button_video")->isVisible());
}

} // namespace
