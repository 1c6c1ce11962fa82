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

namespace {

using namespace rendertest;

// A large picture at a fractional scale and place, smooth or sharp, must cover its whole box with its own colour:
// no row or column of the screen may show where its cells meet.
TEST_F(RenderTest, LargePictureAtFractionalScalesShowsNoSeams)
{
    writePicture("sheet.png", makeSurface(700, 520, 1, 1, {kRed}));
    const struct {
        float scale;
        Vec2 place;
        bool smooth;
    } rows[] = {
        {1.0f, {100.37f, 60.61f}, false},
        {1.37f, {20.2f, 10.7f}, false},
        {0.73f, {300.5f, 100.25f}, false},
        {1.37f, {20.2f, 10.7f}, true},
        {0.61f, {401.9f, 200.45f}, true},
        {1.6875f, {0.3f, 0.4f}, true},
    };
    for (const auto& row : rows) {
        auto* sprite = Sprite::create("sheet.png");
        ASSERT_NE(sprite, nullptr);
        SDL_SetTextureScaleMode(
            sprite->getTexture()->getHandle(), row.smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        sprite->setAnchorPoint({0, 0});
        sprite->setPosition(row.place);
        sprite->setScale(row.scale);
        scene->addChild(sprite);
        draw();
        Vec2 low = Director::instance().getDesignToPixels().apply(row.place);
        Vec2 high = Director::instance().getDesignToPixels().apply(row.place + Vec2{700, 520} * row.scale);
        // The box less a pixel round its edge, where the picture's own border blends with the black behind it.
        int x0 = std::max(0, static_cast<int>(std::ceil(std::min(low.x, high.x))) + 1);
        int x1 = std::min(shot->w - 1, static_cast<int>(std::floor(std::max(low.x, high.x))) - 2);
        int y0 = std::max(0, static_cast<int>(std::ceil(std::min(low.y, high.y))) + 1);
        int y1 = std::min(shot->h - 1, static_cast<int>(std::floor(std::max(low.y, high.y))) - 2);
        int seams = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (!near(pixelOf(shot, x, y), kRed) && seams++ < 3)
                    ADD_FAILURE() << "scale " << row.scale << (row.smooth ? " smooth" : " sharp") << ": seam at pixel "
                                  << x << "," << y << ": " << pixelOf(shot, x, y);
        EXPECT_EQ(seams, 0) << "scale " << row.scale << (row.smooth ? " smooth" : " sharp");
        sprite->removeFromParent();
    }
}

} // namespace

namespace {

using namespace rendertest;

// Drawn one texel to a pixel, a large picture of one-texel stripes shows every stripe once, in order, also where
// its cells meet.
TEST_F(RenderTest, LargePictureAtItsOwnSizeShowsEveryTexelColumnOnce)
{
    SDL_Surface* stripes = makeSurface(700, 20, 1, 1, {kRed});
    for (int y = 0; y < stripes->h; ++y)
        for (int x = 1; x < stripes->w; x += 2) {
            auto* p = static_cast<uint8_t*>(stripes->pixels) + y * stripes->pitch + x * 4;
            p[0] = 0, p[2] = 255;
        }
    writePicture("stripes.png", stripes);
    auto* sprite = Sprite::create("stripes.png");
    ASSERT_NE(sprite, nullptr);
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(60, 300);
    scene->addChild(sprite);
    draw();
    int wrong = 0;
    for (int x = 0; x < 700; ++x) {
        Color4B seen = at({60.5f + static_cast<float>(x), 310});
        if (!near(seen, x % 2 ? kBlue : kRed) && wrong++ < 3)
            ADD_FAILURE() << "texel column " << x << " shows " << seen;
    }
    EXPECT_EQ(wrong, 0);
}

} // namespace

namespace {

using namespace rendertest;

// A batch of quads side by side (a map's tiles) at fractional places and sizes leaves no pixel uncovered
// between neighbours.
TEST_F(RenderTest, QuadsOfOneBatchMeetWithoutAGap)
{
    writePicture("tile.png", makeSurface(8, 8, 1, 1, {kRed}));
    auto* sprite = Sprite::create("tile.png");
    ASSERT_NE(sprite, nullptr);
    draw();
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    const float width = 50.6f, low = 300.3f, high = 340.8f;
    for (int k = 0; k < 8; ++k) {
        float left = 100.6f + width * static_cast<float>(k), right = left + width;
        int base = static_cast<int>(vertices.size());
        vertices.push_back({{left, high}, kWhite, {0, 0}});
        vertices.push_back({{right, high}, kWhite, {1, 0}});
        vertices.push_back({{right, low}, kWhite, {1, 1}});
        vertices.push_back({{left, low}, kWhite, {0, 1}});
        for (int i : {0, 1, 2, 0, 2, 3})
            indices.push_back(base + i);
    }
    Renderer& renderer = *Director::instance().getRenderer();
    renderer.setView(Director::instance().getDesignToPixels());
    renderer.drawTriangles(sprite->getTexture(), BlendMode::Alpha, vertices.data(), static_cast<int>(vertices.size()),
        indices.data(), static_cast<int>(indices.size()));
    renderer.flush();
    SDL_FreeSurface(shot);
    shot = Director::instance().readPixels();
    for (float x = 102; x < 100.6f + 8 * width - 2; x += 1)
        EXPECT_TRUE(near(at({x, 320}), kRed)) << "gap at " << x << ": " << at({x, 320});
}

} // namespace
