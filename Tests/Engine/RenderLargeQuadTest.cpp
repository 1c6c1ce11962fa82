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
