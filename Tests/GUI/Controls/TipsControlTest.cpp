/*
 * Checks the short message that rises over a scene and removes itself. createInst puts the tip on
 * the scene manager's current scene and sets its place, so the tests neither add nor position it.
 * Its life is then followed by stepping frames.
 */
#include "../GameTestSupport.h"

#include "AppDelegate/SceneManager.h"
#include "Entity/EntityMgr.h"
#include "GUI/Controls/TipsControl.h"
#include "Render/Label.h"
#include "Scene/Scene.h"
#include "Ui/ImageView.h"

namespace {

class TipsControlTest : public guitest::GameTest {
protected:
    void SetUp() override
    {
        start();
        EntityMgr::instance()->createPlayer();
    }
};

TEST_F(TipsControlTest, MessageLandsOnTheComingSceneRisesAndVanishes)
{
    // A switch is under way: the scene manager already reports the new scene, the engine still runs the old.
    SceneManager::instance()->onStatusChanged(SCENE_SELECT);
    engine::Scene* coming = SceneManager::instance()->getCurrScene();
    // If both were the same scene, the parent check below couldn't tell which of them the tip had
    // picked.
    ASSERT_NE(coming, engine::Director::instance().getRunningScene());

    TipsControl* tip = TipsControl::createInst("item33");
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getParent(), coming);
    EXPECT_EQ(tip->getLocalZOrder(), TipsControl::kSceneZ);
    EXPECT_EQ(coming->getChildByTag(TipsControl::kSceneTag), tip);
    // The middle of the 1136 wide screen and 65% of its height: 0.65 * 640 = 416.
    EXPECT_EQ(tip->getPosition(), engine::Vec2(568, 416));
    EXPECT_EQ(tip->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_FALSE(tip->getTextLabel()->getString().empty());
    engine::WeakPtr<engine::ImageView> frame(tip->getFrame());
    const float startY = frame->getPositionY();

    play.step();
    ASSERT_EQ(engine::Director::instance().getRunningScene(), coming);
    play.step(kFramesPerSecond);
    EXPECT_FLOAT_EQ(frame->getPositionY(), startY + 100);
    // With the steps above this ends four frames short of three seconds, and the next step ends
    // six frames past them, so the removal is caught within ten frames.
    play.step(kFramesPerSecond * 2 - 5);
    EXPECT_TRUE(frame) << "still on the screen for two seconds";
    play.step(10);
    EXPECT_FALSE(frame) << "the frame and its text go after three seconds";
}

TEST_F(TipsControlTest, SeveralMessagesStandAtOnePlace)
{
    TipsControl* first = TipsControl::createInst("item33");
    TipsControl* second = TipsControl::createInst("QQItem0");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // A second message joins the first on the scene and doesn't replace it.
    EXPECT_EQ(first->getParent(), second->getParent());
    EXPECT_EQ(first->getPosition(), second->getPosition());
    EXPECT_NE(first->getTextLabel()->getString(), second->getTextLabel()->getString());
}

} // namespace
