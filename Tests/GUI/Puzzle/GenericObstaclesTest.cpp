// What every obstacle has from its map object (look, box, touch, sounds), and the generic obstacles that
// need no partner: hazards that re-arm, guides that a won stage switches off, signs, the turning cover.

#include "ObstacleTestSupport.h"

#include "Common/SoundManage.h"
#include "Data/SaveManager.h"
#include "GUI/Puzzle/Obstacles/ChipCover.h"
#include "GUI/Puzzle/Obstacles/DeadlyDrops.h"
#include "GUI/Puzzle/Obstacles/GuideTrigger.h"
#include "GUI/Puzzle/Obstacles/PlainObstacles.h"
#include "GUI/Puzzle/Obstacles/RoadSign.h"
#include "Render/Sprite.h"
#include "Ui/ImageView.h"

namespace {

using engine::Vec2;

class GenericObstaclesTest : public obstest::ObstacleTest {
protected:
    template <class T> T* generic(const std::string& name, int gameLevel = kGameLevel)
    {
        return make<T>("generics", name, gameLevel);
    }
};

TEST_F(GenericObstaclesTest, ALookIsBuiltOnlyFromAPathAndAKnownType)
{
    BaseObsControl* noPath = generic<GrondObsControl>("noPath");
    EXPECT_EQ(noPath->getImageType(), OBS_IMAGE_NONE);
    EXPECT_EQ(noPath->getImageNode(), nullptr);

    BaseObsControl* typeFour = generic<GrondObsControl>("typeFour");
    EXPECT_EQ(typeFour->getImageType(), 4);
    EXPECT_EQ(typeFour->getImagPath(), "Common/accent_dot");
    EXPECT_EQ(typeFour->getImageNode(), nullptr);

    // A picture stands on the bottom of the box, centred across it.
    BaseObsControl* picture = generic<GrondObsControl>("picture");
    auto* sprite = dynamic_cast<engine::Sprite*>(picture->getImageNode());
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getPosition(), Vec2((100 - sprite->getContentSize().width) / 2, 0));

    // A layout's origin sits at the bottom centre of the box, posed by its own timeline.
    BaseObsControl* balloon = make<BaseObsControl>("generics", "balloon");
    ASSERT_NE(balloon->getImageNode(), nullptr);
    EXPECT_EQ(balloon->getImageNode()->getPosition(), Vec2(50, 0));
    EXPECT_NE(balloon->getActionTimeLine(), nullptr);

    // Every obstacle shows its box until the runner hides it.
    engine::ImageView* box = picture->getRectImage();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->getContentSize(), picture->getCollisionSize());
    picture->showTheRectImage(false);
    EXPECT_FALSE(box->isVisible());
}

TEST_F(GenericObstaclesTest, PlacedByItsBottomCentreItHasNotMovedForItsFirstTest)
{
    BaseObsControl* plain = generic<GrondObsControl>("plain");
    EXPECT_EQ(plain->getPosition(), Vec2(150, 100));
    EXPECT_EQ(plain->getCollisionRectByPosition({150, 100}), engine::Rect(100, 100, 100, 50));
    EXPECT_EQ(plain->getMoveInDis(nullptr), Vec2(0, 0));
    EXPECT_EQ(plain->getName(), "plain");
    EXPECT_EQ(plain->getBaseType(), "Grond");
}

TEST_F(GenericObstaclesTest, ATapBeginsAndEndsInTheTouchRectWhileTouchIsOnAndACallbackIsSet)
{
    BaseObsControl* tapped = generic<GrondObsControl>("tapped");
    tapped->setTouchSize({60, 40});
    int taps = 0;
    tapped->setTouchCallListener([&] { ++taps; });
    // The box is 700..800 by 100..180; the touch rectangle 60 x 40 about its middle (750, 140).
    tapAt(1, {750, 140});
    EXPECT_EQ(taps, 0) << "touch is off until the mechanism turns it on";
    tapped->setTheTouchEnabled(true);
    tapAt(2, {750, 140});
    tapAt(3, {721, 121});
    EXPECT_EQ(taps, 2);
    press(4, {750, 140});
    moveFinger(4, {790, 140});
    lift(4, {790, 140});
    EXPECT_EQ(taps, 2) << "ended outside";
    press(5, {750, 140});
    moveFinger(5, {790, 170});
    moveFinger(5, {760, 150});
    lift(5, {760, 150});
    EXPECT_EQ(taps, 3) << "the finger may leave in between";
    tapAt(6, {719, 140});
    EXPECT_EQ(taps, 3);
    press(7, {750, 140});
    tapped->clearTouchCallListener();
    lift(7, {750, 140});
    EXPECT_EQ(taps, 3);

    // With no touch size the rectangle is the box's middle point.
    BaseObsControl* plain = generic<GrondObsControl>("plain");
    int plainTaps = 0;
    plain->setTouchCallListener([&] { ++plainTaps; });
    plain->setTheTouchEnabled(true);
    tapAt(8, {151, 125});
    EXPECT_EQ(plainTaps, 0);
    tapAt(9, {150, 125});
    EXPECT_EQ(plainTaps, 1);
}

TEST_F(GenericObstaclesTest, ASecondFingerDoesNotTapWhileTheFirstIsDown)
{
    BaseObsControl* tapped = generic<GrondObsControl>("tapped");
    tapped->setTouchSize({60, 40});
    tapped->setTheTouchEnabled(true);
    int taps = 0;
    tapped->setTouchCallListener([&] { ++taps; });
    press(1, {750, 140});
    tapAt(2, {755, 145});
    EXPECT_EQ(taps, 0);
    lift(1, {750, 140});
    EXPECT_EQ(taps, 1);
    // Turning touch off lets go of a held finger, so the next one is heard after touch comes back.
    press(3, {750, 140});
    tapped->setTheTouchEnabled(false);
    tapped->setTheTouchEnabled(true);
    tapAt(4, {750, 140});
    EXPECT_EQ(taps, 2);
    lift(3, {750, 140});
    EXPECT_EQ(taps, 2);
}

TEST_F(GenericObstaclesTest, OnceTheResultFormIsUpItsSoundsAreSilentButStillStop)
{
    BaseObsControl* plain = generic<GrondObsControl>("plain");
    SoundManage* sound = SoundManage::instance();
    plain->playTheSound("m_level_1");
    EXPECT_TRUE(sound->findPlaySound("m_level_1"));
    plain->setHaveShowResultForm(true);
    plain->stopTheSound("m_level_1");
    EXPECT_FALSE(sound->findPlaySound("m_level_1"));
    plain->playTheSound("m_level_1");
    EXPECT_FALSE(sound->findPlaySound("m_level_1"));
}

TEST_F(GenericObstaclesTest, HazardsDisarmAtTheirContactAndReArmAtEveryCheckPoint)
{
    for (const char* name : {"abyss", "water"}) {
        SCOPED_TRACE(name);
        BaseObsControl* hazard = make<BaseObsControl>("generics", name);
        std::vector<int> tags;
        hazard->CollisionWithRole(COLLISION_CONTACT);
        EXPECT_FALSE(hazard->getCanCol());
        // Any tag re-arms it; the water's own check point (3) makes no difference.
        hazard->onCheckPonit(1);
        EXPECT_TRUE(hazard->getCanCol());
        hazard->CollisionWithRole(COLLISION_CONTACT);
        hazard->onCheckPonit(9);
        EXPECT_TRUE(hazard->getCanCol());
    }
}

TEST_F(GenericObstaclesTest, AGuideTurnsEditorPlacesIntoTheStageAndAWonStageSwitchesOffItsFirstPlayGuide)
{
    // The map is 800 high: the dream place (300, 800 - 100), the hand (420, 800 - 500 - 224) on a window of the
    // design height, and on a taller one half of what it has more.
    const engine::Size window = engine::Director::instance().getWinSize();
    engine::Director::instance().setDesignResolutionSize(1136, 640);
    auto* guide = generic<GuideNodeObsControl>("guide");
    EXPECT_EQ(guide->getDreamPos(), Vec2(300, 700));
    EXPECT_EQ(guide->getHandPos(), Vec2(420, 76));
    EXPECT_EQ(guide->getJitanName(), "altar1");
    EXPECT_TRUE(guide->getCanCol());
    engine::Director::instance().setDesignResolutionSize(1136, 740);
    EXPECT_EQ(generic<GuideNodeObsControl>("guide")->getHandPos(), Vec2(420, 126));
    engine::Director::instance().setDesignResolutionSize(window.width, window.height);

    SaveManager::instance()->SaveDataBoolForKey("PuzzleHavePassGuideLevel_1", true);
    EXPECT_FALSE(generic<GuideNodeObsControl>("guide")->getCanCol());
    EXPECT_TRUE(generic<GuideNodeObsControl>("guideAnyPlay")->getCanCol());
    // Saved guides go by the stage the player sees: game level 5 is stage 6.
    SaveManager::instance()->SaveDataBoolForKey("PuzzleHavePassGuideLevel_6", true);
    EXPECT_FALSE(generic<GuideNodeObsControl>("guide", 5)->getCanCol());
    EXPECT_TRUE(generic<GuideNodeObsControl>("guide", 6)->getCanCol());
}

TEST_F(GenericObstaclesTest, AGuideWithoutAnAltarNameSaysSoAndLightsNothing)
{
    play.expectLog("the jitanname is kong");
    generic<GuideNodeObsControl>("guideNoAltar")->makeJiTanEffected();
    EXPECT_TRUE(play.logged("Assert failed: GuideNodeObsControl::makeJiTanEffected: the jitanname is kong"));
}

TEST_F(GenericObstaclesTest, ARoadSignIsHiddenUntilShownAndNeverCollides)
{
    auto* sign = generic<ShowRoadDirLogoObsControl>("sign");
    EXPECT_FALSE(sign->isVisible());
    EXPECT_FALSE(sign->getCanCol());
    sign->showLogo();
    EXPECT_TRUE(sign->isVisible());
    EXPECT_FALSE(sign->getCanCol());
    EXPECT_FALSE(generic<JustTuBiaoObsControl>("onlyPicture")->getCanCol());
}

TEST_F(GenericObstaclesTest, TheCoverTurnsWithTheFingerAndReleasesOnceBeyondItsLimit)
{
    auto* cover = generic<SuiPianZheDangObsControl>("cover");
    ASSERT_NE(cover->getCoverImage(), nullptr);
    // The picture is 400..480 by 300..360 on the screen and turns about (400, 300).
    press(1, {470, 340});
    moveFinger(1, {466, 340});
    lift(1, {466, 340});
    const float small = cover->getCoverImage()->getRotation();
    EXPECT_GT(small, 0);
    EXPECT_LT(small, SuiPianZheDangObsControl::kReleaseDegrees);
    play.step(5);
    EXPECT_EQ(cover->getCoverImage()->getRotation(), small) << "it keeps its turn";

    // Leftward along its top edge turns it on, a little more with each move.
    press(2, {470, 340});
    Vec2 finger{470, 340};
    for (int move = 0; move < 20 && !cover->isReleased(); ++move)
        moveFinger(2, finger += Vec2{-4, 0});
    EXPECT_TRUE(cover->isReleased());
    const float released = cover->getCoverImage()->getRotation();
    EXPECT_GT(released, SuiPianZheDangObsControl::kReleaseDegrees);
    moveFinger(2, finger + Vec2{-4, 0});
    lift(2, finger + Vec2{-4, 0});
    EXPECT_EQ(cover->getCoverImage()->getRotation(), released);
    EXPECT_FALSE(cover->isTouchEnabled());
}

} // namespace
