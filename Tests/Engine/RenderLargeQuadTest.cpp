#include "RenderTestSupport.h"

#include "Render/Sprite.h"

namespace {

using namespace rendertest;

// A picture as large as the window, in four coloured quarters, must draw each quarter where it belongs.
TEST_F(RenderTest, WindowSizedPictureDrawsEveryQuarterInPlace)
{
    writePicture("full.png", makeSurface(1136, 640, 2, 2, {kRed, kGreen, kBlue, kWhite}));
    auto* sprite = Sprite::create("full.png");
    ASSERT_NE(sprite, nullptr);
    sprite->setPosition(568, 320);
    scene->addChild(sprite);
    draw();
    const struct {
        Vec2 point;
        Color4B colour;
    } rows[] = {
        {{100, 600}, kRed},
        {{1036, 600}, kGreen},
        {{100, 40}, kBlue},
        {{1036, 40}, kWhite},
        {{800, 200}, kWhite},
        {{300, 450}, kRed},
    };
    for (const auto& row : rows)
        EXPECT_TRUE(near(at(row.point), row.colour)) << row.point.x << "," << row.point.y << ": " << at(row.point);
}

} // namespace

namespace {

using namespace rendertest;

// A wide picture placed part-way through a pixel is cut into cells; no hairline may show where they meet.
TEST_F(RenderTest, WidePictureAtAFractionalPlaceShowsNoSeams)
{
    writePicture("band.png", makeSurface(900, 40, 1, 1, {kRed}));
    auto* sprite = Sprite::create("band.png");
    ASSERT_NE(sprite, nullptr);
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(100.37f, 300.61f);
    scene->addChild(sprite);
    draw();
    for (float x = 102; x < 998; x += 1)
        EXPECT_TRUE(near(at({x, 320}), kRed)) << "seam at " << x << ": " << at({x, 320});
}

} // namespace
