/*
 * Checks the background layers, each made of two pictures that scroll left and take turns: one
 * that has gone far enough jumps to just behind the other. The fixture sets the same pass before
 * it builds a layer, so speeds differ by layer type alone. Positions are read after exact frame
 * counts and so prove the speed too.
 */
#include "ControlTestSupport.h"

#include "Core/Notifications.h"
#include "GUI/Controls/MapControl.h"
#include "Ui/ImageView.h"

namespace {

class MapControlTest : public controltest::ControlTest {
protected:
    MapControl* layer(EMapType type)
    {
        player->setCurrPass(2);
        MapControl* made = MapControl::createInst(type);
        EXPECT_NE(made, nullptr);
        stage->addChild(made);
        return made;
    }
};

TEST_F(MapControlTest, NearLayerWrapsOnlyOnceAPictureIsMoreThanItsWidthOffTheLeft)
{
    MapControl* near = layer(MAP_TYPE_NEAR);
    engine::ImageView* first = near->getFirstPicture();
    engine::ImageView* second = near->getSecondPicture();
    ASSERT_FLOAT_EQ(first->getContentSize().width, 1136);
    EXPECT_EQ(second->getPositionX(), 1136);

    // 8 points a frame: speed key 2 times the near layer's 4.
    play.step(1);
    EXPECT_FLOAT_EQ(first->getPositionX(), -8);
    // 142 frames at 8 points make exactly 1136, the border case. One frame later the first picture
    // would stand at -1144, so it moves behind the second: -8 + 1136 = 1128.
    play.step(141);
    EXPECT_FLOAT_EQ(first->getPositionX(), -1136) << "-1136 is not below -1136";
    EXPECT_FLOAT_EQ(second->getPositionX(), 0);
    play.step(1);
    EXPECT_FLOAT_EQ(second->getPositionX(), -8);
    EXPECT_FLOAT_EQ(first->getPositionX(), 1128) << "right behind the second picture";
}

TEST_F(MapControlTest, LayersScrollAtTheirSpeedsAndHangByTheirAnchors)
{
    struct Case {
        EMapType type;
        float perFrame;
        engine::Vec2 anchor;
    };
    const Case cases[] = {
        {MAP_TYPE_NEAR, 8, {0, 0}},
        {MAP_TYPE_MID, 6, {0, 0.5f}},
        {MAP_TYPE_FAR, 4, {0, 1}},
    };
    MapControl* layers[3];
    for (int i = 0; i < 3; ++i)
        layers[i] = layer(cases[i].type);
    // Places and scale belong to the layers and matter for the screenshot. The checks below read
    // the pictures' positions inside their layer, which these calls don't change.
    layers[0]->setPosition(0, 0);
    layers[1]->setPosition(0, 320);
    layers[1]->setScaleY(0.6f);
    layers[2]->setPosition(0, 640);
    play.step(10);
    shoot("parallax");
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(layers[i]->getFirstPicture()->getPositionX(), -10 * cases[i].perFrame);
        EXPECT_EQ(layers[i]->getFirstPicture()->getAnchorPoint(), cases[i].anchor);
        EXPECT_EQ(layers[i]->getSecondPicture()->getAnchorPoint(), cases[i].anchor);
    }
}

TEST_F(MapControlTest, PauseStopsTheLayerWhereItStandsAndResumeGoesOn)
{
    MapControl* far = layer(MAP_TYPE_FAR);
    play.step(5);
    engine::Notifications::instance().post("Not_Pause_Game");
    // At 4 points a frame these 30 frames would add 120 points. The layer has to stay at -20 and
    // later go on from there, without making up for the pause.
    play.step(30);
    EXPECT_FLOAT_EQ(far->getFirstPicture()->getPositionX(), -20);
    engine::Notifications::instance().post("Not_Resume_Game");
    play.step(5);
    EXPECT_FLOAT_EQ(far->getFirstPicture()->getPositionX(), -40);
}

TEST_F(MapControlTest, FractionalWidthWrapsAtItsWholePart)
{
    MapControl* near = layer(MAP_TYPE_NEAR);
    engine::ImageView* first = near->getFirstPicture();
    engine::ImageView* second = near->getSecondPicture();
    second->setContentSize({20.7f, second->getContentSize().height});
    first->setPositionX(-16);
    second->setPositionX(4);
    // -24 is more than 20 to the left, though not more than 20.7.
    play.step(1);
    // The second picture moves first from 4 to -4, and the first goes 20 behind it, to 16. With
    // the full width of 20.7 the first would not have wrapped yet and would stand at -24.
    EXPECT_FLOAT_EQ(first->getPositionX(), 20 + -4);
}

} // namespace
