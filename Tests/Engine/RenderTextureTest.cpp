#include "RenderTestSupport.h"

#include "Render/DrawNode.h"
#include "Render/RenderTexture.h"
#include "Render/Sprite.h"

using namespace engine;
using namespace rendertest;

namespace {

class RenderTextureTest : public RenderTest {
protected:
    // A 200 × 100 target with a red square drawn at world (10..30, 60..80), its upper left part.
    RenderTexture* drawRedSquare()
    {
        writePicture("red.png", makeSurface(20, 20, 1, 1, {kRed}));
        auto* target = RenderTexture::create(200, 100);
        auto* square = Sprite::create("red.png");
        square->setAnchorPoint({0, 0});
        square->setPosition(10, 60);
        target->beginWithClear(0, 0, 1, 1);
        target->render(square);
        target->end();
        return target;
    }
};

TEST_F(RenderTextureTest, DrawingIsImmediateAndThePictureIsUpsideDown)
{
    RenderTexture* target = drawRedSquare();
    // A sprite of the bare texture shows world y 0 at its top.
    auto* bare = Sprite::createWithTexture(target->getTexture());
    bare->setAnchorPoint({0, 0});
    bare->setPosition(0, 300);
    scene->addChild(bare);
    // The render texture itself, and a flipped sprite, show it the right way up.
    target->setPosition(500, 350); // Anchored at its centre: covers (400..600, 300..400).
    scene->addChild(target);
    draw();
    EXPECT_TRUE(near(at({20, 300 + 100 - 70}), kRed)) << "upside down: world y 70 lands 30 from the bottom";
    EXPECT_TRUE(near(at({20, 370}), kBlue));
    EXPECT_TRUE(near(at({410 + 10, 370}), kRed)) << "right way up: y 70 is 70 from the bottom";
    EXPECT_TRUE(near(at({420, 330}), kBlue));
}

TEST_F(RenderTextureTest, SavedPictureReadsBackTheRightWayUp)
{
    RenderTexture* target = drawRedSquare();
    std::string path = (folder / "saved/share.png").string();
    std::filesystem::create_directories(folder / "saved");
    ASSERT_TRUE(target->saveToFile(path));
    SDL_Surface* back = IMG_Load(path.c_str());
    ASSERT_NE(back, nullptr);
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(back, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(back);
    EXPECT_EQ(argb->w, 200);
    EXPECT_EQ(argb->h, 100);
    // Image rows run down from the top: world y 70 is row 100 - 70 = 30.
    EXPECT_TRUE(near(pixelOf(argb, 20, 30), kRed)) << pixelOf(argb, 20, 30);
    EXPECT_TRUE(near(pixelOf(argb, 20, 70), kBlue));
    EXPECT_EQ(pixelOf(argb, 100, 50).a, 255);
    SDL_FreeSurface(argb);

    EXPECT_FALSE(target->saveToFile((folder / "no/such/folder/x.png").string()));
}

TEST_F(RenderTextureTest, ClearFillsTheWholePicture)
{
    RenderTexture* target = drawRedSquare();
    target->clear(0, 1, 0, 1);
    SDL_Surface* image = target->newImage();
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(near(pixelOf(image, 20, 30), kGreen));
    SDL_FreeSurface(image);
    target->clear(0, 0, 0, 0);
    image = target->newImage();
    EXPECT_EQ(pixelOf(image, 20, 30).a, 0);
    SDL_FreeSurface(image);
}

TEST_F(RenderTextureTest, DrawingIntoATargetDuringTheSceneLeavesTheScreenAlone)
{
    writePicture("red.png", makeSurface(20, 20, 1, 1, {kRed}));
    auto* target = RenderTexture::create(100, 100);
    // A node that, while the scene draws, paints a red sprite into the target at the place where, on
    // screen, a DrawNode has already drawn green.
    struct Painter : Node {
        RenderTexture* target = nullptr;
        Sprite* sprite = nullptr;
        void draw(Renderer&, const Transform&) override
        {
            target->begin();
            target->render(sprite);
            target->end();
        }
    };
    auto* green = DrawNode::create();
    green->drawSolidRect({0, 0}, {50, 50}, Color4F{0, 1, 0, 1});
    scene->addChild(green);
    auto* painter = make<Painter>();
    painter->target = target;
    painter->sprite = Sprite::create("red.png");
    painter->sprite->setPosition(25, 25);
    painter->retain();
    scene->addChild(painter);
    draw();
    EXPECT_TRUE(near(at({25, 25}), kGreen)) << at({25, 25});
    SDL_Surface* image = target->newImage();
    EXPECT_TRUE(near(pixelOf(image, 25, 100 - 25), kRed));
    SDL_FreeSurface(image);
    painter->release();
}

TEST_F(RenderTextureTest, OutOfRangeSizesGiveNoTarget)
{
    EXPECT_EQ(RenderTexture::create(0, 10), nullptr);
    EXPECT_EQ(RenderTexture::create(10, Texture::kMaxSide + 1), nullptr);
}

} // namespace
