/*
 * Follows sprites from a picture file, through the texture and frame caches, to pixels on the
 * screen, and checks how the caches let go. The tests write their own pictures and sheets, put a
 * sprite under the scene, call draw() and read colours with at(), in design space with y upwards.
 * New objects are held by a pool until the director steps, so the cache tests step before they
 * remove unused entries. Bad input gives empty sprites or no frames, and a log line with the name.
 */
#include "RenderTestSupport.h"

#include "Render/Renderer.h"
#include "Render/Sprite.h"
#include "Render/SpriteFrame.h"
#include "Render/SpriteFrameCache.h"
#include "Render/Texture.h"
#include "Render/TextureCache.h"

#include <zlib.h>

using namespace engine;
using namespace rendertest;

namespace {

class RenderSpriteTest : public RenderTest {
protected:
    // A 20 × 20 picture in four quarters: red top left, green top right, blue bottom left, white bottom right.
    void writeQuarters(const std::string& name)
    {
        writePicture(name, makeSurface(20, 20, 2, 2, {kRed, kGreen, kBlue, kWhite}));
    }
};

TEST_F(RenderSpriteTest, SpriteLandsWhereItsPositionAndAnchorPutIt)
{
    writePicture("red.png", makeSurface(20, 20, 1, 1, {kRed}));
    auto* sprite = Sprite::create("red.png");
    EXPECT_EQ(sprite->getContentSize(), Size(20, 20));
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f)) << "sprites are anchored at their centre";
    // The sprite covers 280 to 320 across and 180 to 220 up: the second sample lies one unit
    // inside two edges, the last two lie two units outside.
    sprite->setPosition(300, 200);
    sprite->setScale(2);
    scene->addChild(sprite);
    draw();
    EXPECT_TRUE(near(at({300, 200}), kRed));
    EXPECT_TRUE(near(at({281, 219}), kRed)) << "scaled to 40 × 40 about its centre";
    EXPECT_TRUE(near(at({278, 200}), kBlack));
    EXPECT_TRUE(near(at({300, 222}), kBlack));
}

TEST_F(RenderSpriteTest, JpegPicturesLoadLikePng)
{
    SDL_Surface* red = makeSurface(16, 16, 1, 1, {kRed});
    // JPEG loses detail, so the colour below is compared with a tolerance of 40. Saving does not
    // take the surface over, which is why the test frees it.
    ASSERT_EQ(IMG_SaveJPG(red, (folder / "red.jpg").c_str(), 90), 0);
    SDL_FreeSurface(red);
    auto* sprite = Sprite::create("red.jpg");
    EXPECT_EQ(sprite->getContentSize(), Size(16, 16));
    sprite->setPosition(300, 200);
    scene->addChild(sprite);
    draw();
    EXPECT_TRUE(near(at({300, 200}), kRed, 40)) << at({300, 200});
}

TEST_F(RenderSpriteTest, FlipsMirrorThePictureInPlace)
{
    writeQuarters("quarters.png");
    // Drawn, the picture covers 100 to 200 both ways, so the samples at 125 and 175 are the
    // centres of its quarters. Two opposite corners are enough to tell the four cases apart.
    struct Row {
        bool flipX, flipY;
        Color4B topLeft, bottomRight;
    } rows[] = {
        {false, false, kRed, kWhite},
        {true, false, kGreen, kBlue},
        {false, true, kBlue, kGreen},
        {true, true, kWhite, kRed},
    };
    for (const Row& row : rows) {
        auto* sprite = Sprite::create("quarters.png");
        sprite->setScale(5);
        sprite->setAnchorPoint({0, 0});
        sprite->setPosition(100, 100);
        sprite->setFlippedX(row.flipX);
        sprite->setFlippedY(row.flipY);
        scene->addChild(sprite);
        draw();
        EXPECT_TRUE(near(at({125, 175}), row.topLeft)) << row.flipX << row.flipY << " " << at({125, 175});
        EXPECT_TRUE(near(at({175, 125}), row.bottomRight)) << row.flipX << row.flipY << " " << at({175, 125});
        // If a flip worked as a negative scale, the box would lie on the other side of the corner
        // anchor.
        EXPECT_EQ(sprite->getBoundingBox(), Rect(100, 100, 100, 100)) << "flipping moves nothing";
        sprite->removeFromParent();
    }
}

TEST_F(RenderSpriteTest, RotatedAndTrimmedFramesShowTheOriginalPicture)
{
    // The quarters picture stored turned a quarter clockwise at (4, 2) of a 30 × 30 sheet picture: its top
    // left (red) lands at the region's top right.
    writePicture("sheet.png", makeSurface(30, 30, 1, 1, {{0, 0, 0, 0}}));
    SDL_Surface* packed = makeSurface(30, 30, 1, 1, {{0, 0, 0, 0}});
    SDL_Rect quarter{4, 2, 10, 10};
    // A clockwise turn sends top left to top right, top right to bottom right, bottom right to
    // bottom left and bottom left to top left.
    const Color4B turned[4] = {kBlue, kRed, kWhite, kGreen}; // top left, top right, bottom left, bottom right
    for (int i = 0; i < 4; ++i) {
        // i % 2 picks the column and i / 2 the row: i = 1 fills the square at (14, 2) with red.
        SDL_Rect r{quarter.x + (i % 2) * 10, quarter.y + (i / 2) * 10, 10, 10};
        SDL_FillRect(packed, &r, SDL_MapRGBA(packed->format, turned[i].r, turned[i].g, turned[i].b, 255));
    }
    writePicture("packed.png", packed);
    // The sheet gives the frame's upright size although the stored region is turned, and the
    // offset counts y upwards.
    writeFile("packed.sheet",
        "# test sheet\npicture packed.png\n"
        "frame quarters 4 2 20 20 rotated offset 5 -5 original 30 30\n");
    ASSERT_TRUE(SpriteFrameCache::instance().addSpriteFramesWithFile("packed.sheet"));
    auto* sprite = Sprite::createWithSpriteFrameName("quarters");
    ASSERT_NE(sprite->getTexture(), nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(30, 30)) << "content size is the untrimmed size";
    sprite->setScale(5);
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(100, 100);
    scene->addChild(sprite);
    draw();
    // Trimmed 20 × 20 centred in 30 × 30, then moved by (5, -5): it covers (10..30, 0..20) of node space.
    EXPECT_TRUE(near(at({100 + 5 * 15, 100 + 5 * 15}), kRed)) << at({175, 175});
    // A quarter is 10 wide in node space, so red is centred on (15, 15) and green on (25, 15); the
    // factor 5 is the sprite's scale.
    EXPECT_TRUE(near(at({100 + 5 * 25, 100 + 5 * 15}), kGreen));
    EXPECT_TRUE(near(at({100 + 5 * 15, 100 + 5 * 5}), kBlue));
    EXPECT_TRUE(near(at({100 + 5 * 25, 100 + 5 * 5}), kWhite));
    EXPECT_TRUE(near(at({100 + 5 * 5, 100 + 5 * 25}), kBlack)) << "the trimmed border stays empty";
}

TEST_F(RenderSpriteTest, OpacityAndColourCascadeOnlyWhenTheParentPassesThemOn)
{
    writePicture("white.png", makeSurface(20, 20, 1, 1, {kWhite}));
    auto* parent = Node::create();
    parent->setOpacity(128);
    parent->setColor({255, 0, 0});
    scene->addChild(parent);
    auto* sprite = Sprite::create("white.png");
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(100, 100);
    sprite->setScale(3);
    parent->addChild(sprite);
    draw();
    EXPECT_TRUE(near(at({130, 130}), kWhite)) << "a plain node passes nothing on";

    // Both kinds of cascade are off until set. Once on, white times red at 128 of 255 over black
    // gives (128, 0, 0).
    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);
    draw();
    EXPECT_EQ(sprite->getOpacity(), 255) << "opacity reads as the node's own";
    EXPECT_TRUE(near(at({130, 130}), {128, 0, 0, 255})) << at({130, 130});

    sprite->setColor({0, 255, 255});
    draw();
    EXPECT_TRUE(near(at({130, 130}), kBlack)) << "red parent times cyan child is black";
}

TEST_F(RenderSpriteTest, FramesReplaceTexturesAndSizes)
{
    writeQuarters("quarters.png");
    writePicture("red.png", makeSurface(8, 4, 1, 1, {kRed}));
    auto* sprite = Sprite::create("quarters.png");
    Texture* quarters = sprite->getTexture();
    // The rectangle is in picture pixels with y downwards, so x 10, y 0 is the top right quarter,
    // and the content size follows it.
    sprite->setTextureRect({10, 0, 10, 10});
    EXPECT_EQ(sprite->getContentSize(), Size(10, 10));
    sprite->setScale(4);
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(100, 100);
    scene->addChild(sprite);
    draw();
    EXPECT_TRUE(near(at({120, 120}), kGreen)) << "only the top right quarter shows";

    // No frame of this name was loaded, so the picture as a whole serves as one.
    SpriteFrame* frame = SpriteFrameCache::instance().getFrameOrPicture("red.png");
    ASSERT_NE(frame, nullptr) << "a picture is a frame by its file name";
    sprite->setSpriteFrame(frame);
    EXPECT_TRUE(sprite->isFrameDisplayed(frame));
    EXPECT_NE(sprite->getTexture(), quarters);
    EXPECT_EQ(sprite->getContentSize(), Size(8, 4));

    sprite->setSpriteFrame("no such frame");
    EXPECT_EQ(sprite->getContentSize(), Size(8, 4)) << "an unknown frame changes nothing";
    EXPECT_TRUE(logged("no such frame"));
}

TEST_F(RenderSpriteTest, ContentSizeStretchesThePicture)
{
    writePicture("red.png", makeSurface(10, 10, 1, 1, {kRed}));
    auto* sprite = Sprite::create("red.png");
    // The 10 × 10 picture now covers 100 to 200 across and 100 to 120 up. Unstretched it would end
    // at 110 and miss the sample at 195.
    sprite->setContentSize({100, 20});
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(100, 100);
    scene->addChild(sprite);
    draw();
    EXPECT_TRUE(near(at({195, 105}), kRed));
    EXPECT_TRUE(near(at({195, 125}), kBlack));
}

TEST_F(RenderSpriteTest, AdditiveBlendingAddsToWhatIsBehind)
{
    writePicture("red.png", makeSurface(10, 10, 1, 1, {kRed}));
    writePicture("blue.png", makeSurface(10, 10, 1, 1, {kBlue}));
    // The order matters: blue goes down first, then red is added over it, giving 255, 0, 255. With
    // alpha blending the opaque red would hide the blue.
    for (const char* name : {"blue.png", "red.png"}) {
        auto* sprite = Sprite::create(name);
        sprite->setScale(4);
        sprite->setAnchorPoint({0, 0});
        sprite->setPosition(100, 100);
        sprite->setBlendMode(name[0] == 'r' ? BlendMode::Additive : BlendMode::Alpha);
        scene->addChild(sprite);
    }
    draw();
    EXPECT_TRUE(near(at({120, 120}), {255, 0, 255, 255})) << at({120, 120});
}

TEST_F(RenderSpriteTest, SpritesOutsideTheViewSubmitNothing)
{
    writePicture("red.png", makeSurface(10, 10, 1, 1, {kRed}));
    for (int i = 0; i < 50; ++i) {
        auto* sprite = Sprite::create("red.png");
        // The places run from -500 to -1480, far left of the view.
        sprite->setPosition(-500.f - i * 20, 100);
        scene->addChild(sprite);
    }
    Renderer* renderer = Director::instance().getRenderer();
    // Cleared right before the draw, so the count is of that draw alone.
    renderer->resetStats();
    draw();
    EXPECT_EQ(renderer->getDrawCalls(), 0);

    auto* visible = Sprite::create("red.png");
    // 10 wide and centred on 0, it spans -5 to 5. The fifty hidden sprites are still on stage, so
    // the one call counted is its own.
    visible->setPosition(0, 100); // Half on screen still draws.
    scene->addChild(visible);
    renderer->resetStats();
    draw();
    EXPECT_EQ(renderer->getDrawCalls(), 1);
}

// A PNG chunk: its length, its type, its data and the checksum of type and data.
std::string chunk(const std::string& type, const std::string& data)
{
    auto bigEndian = [](uint32_t v) {
        return std::string{char(v >> 24), char(v >> 16 & 0xff), char(v >> 8 & 0xff), char(v & 0xff)};
    };
    std::string checked = type + data;
    uLong sum = crc32(0, reinterpret_cast<const Bytef*>(checked.data()), static_cast<uInt>(checked.size()));
    // The length counts the data alone, so 13 bytes of header data make a chunk of 4 + 4 + 13 + 4
    // = 25 bytes. PNG numbers start with their highest byte: 13 is stored as 0, 0, 0, 13.
    return bigEndian(static_cast<uint32_t>(data.size())) + checked + bigEndian(static_cast<uint32_t>(sum));
}

TEST_F(RenderSpriteTest, BrokenPicturesGiveEmptySpritesAndAreLoggedByName)
{
    // The signature has no zero byte, so the plain literal is whole. The header strings below hold
    // zeros and pass their length, or they would end at the first one.
    std::string png = "\x89PNG\r\n\x1a\n";
    // A header chunk that claims 100000 × 100000 pixels.
    std::string huge = png + std::string("\0\0\0\x0dIHDR\0\x01\x86\xa0\0\x01\x86\xa0\x08\x06\0\0\0\0\0\0\0", 25);
    writePicture("good.png", makeSurface(10, 10, 1, 1, {kRed}));
    std::string good = readBytes("good.png");
    // Two cases are cut from a good picture: one keeps half of it, the other loses the last 12
    // bytes, which are the closing chunk: length, type and checksum of 4 bytes each and no data.
    struct Row {
        const char* name;
        std::string bytes;
    } rows[] = {
        {"empty.png", ""},
        {"text.png", "this is not a picture"},
        {"truncated.png", good.substr(0, good.size() / 2)},
        {"huge.png", huge},
        {"headerless.png", png},
        {"badjpeg.jpg", "\xff\xd8\xff\xe0\0\x10JFIF"},
        // A header, then a background chunk of six bytes cut after one: the picture library would report a
        // damaged checksum for ever.
        {"cut-in-chunk.png",
            png + chunk("IHDR", std::string("\0\0\0\x0a\0\0\0\x0a\x08\x06\0\0\0", 13))
                + std::string("\0\0\0\6bKGD\0", 9)},
        {"no-end.png", good.substr(0, good.size() - 12)},
    };
    for (const Row& row : rows) {
        writeFile(row.name, row.bytes);
        auto* sprite = Sprite::create(row.name);
        // Creation still returns a sprite, without texture or size, so the pointer can be used
        // even after a failed load.
        EXPECT_EQ(sprite->getTexture(), nullptr) << row.name;
        EXPECT_EQ(sprite->getContentSize(), Size()) << row.name;
        EXPECT_TRUE(logged(row.name)) << row.name;
        scene->addChild(sprite);
    }
    EXPECT_TRUE(logged("cut-in-chunk.png: the PNG is cut inside a chunk"));
    EXPECT_TRUE(logged("no-end.png: the PNG is cut short before its end"));
    EXPECT_EQ(Sprite::create("missing.png")->getTexture(), nullptr);
    draw();
}

TEST_F(RenderSpriteTest, TextureCacheKeepsOnePictureAndDropsWhatNothingHolds)
{
    writePicture("red.png", makeSurface(10, 10, 1, 1, {kRed}));
    auto* a = Sprite::create("red.png");
    auto* b = Sprite::create("red.png");
    EXPECT_EQ(a->getTexture(), b->getTexture());
    scene->addChild(a);
    Director::instance().step(); // The pool lets go of b and of its own hold on the texture.
    TextureCache::instance().removeUnusedTextures();
    EXPECT_NE(TextureCache::instance().getTextureForKey("red.png"), nullptr) << "a sprite on stage still holds it";
    // The scene held the last reference, so the sprite is gone at once and must not be used again.
    // No further step is needed before its texture can be dropped.
    a->removeFromParent();
    TextureCache::instance().removeUnusedTextures();
    EXPECT_EQ(TextureCache::instance().getTextureForKey("red.png"), nullptr);
}

TEST_F(RenderSpriteTest, UnusedFramesGoFirstAndTheirPictureFollows)
{
    writePicture("pair.png", makeSurface(20, 10, 2, 1, {kRed, kGreen}));
    writeFile("pair.sheet", "picture pair.png\nframe left 0 0 10 10\nframe right 10 0 10 10\n");
    ASSERT_TRUE(SpriteFrameCache::instance().addSpriteFramesWithFile("pair.sheet"));
    auto* shown = Sprite::createWithSpriteFrameName("left");
    scene->addChild(shown);
    // The pool's hold on new objects ends with this step; before it an unused frame could still
    // look held.
    Director::instance().step();
    SpriteFrameCache::instance().removeUnusedSpriteFrames();
    EXPECT_NE(SpriteFrameCache::instance().getSpriteFrameByName("left"), nullptr) << "a sprite shows it";
    EXPECT_EQ(SpriteFrameCache::instance().getSpriteFrameByName("right"), nullptr);
    TextureCache::instance().removeUnusedTextures();
    EXPECT_NE(TextureCache::instance().getTextureForKey("pair.png"), nullptr);

    shown->removeFromParent();
    // Frames go before textures: a frame holds its picture, so the other way round the picture
    // would survive this pass.
    SpriteFrameCache::instance().removeUnusedSpriteFrames();
    TextureCache::instance().removeUnusedTextures();
    EXPECT_EQ(TextureCache::instance().getTextureForKey("pair.png"), nullptr);
    EXPECT_FALSE(SpriteFrameCache::instance().isSpriteFramesWithFileLoaded("pair.sheet"));
    EXPECT_TRUE(SpriteFrameCache::instance().addSpriteFramesWithFile("pair.sheet")) << "and it loads again";
    EXPECT_NE(SpriteFrameCache::instance().getSpriteFrameByName("right"), nullptr);
}

TEST_F(RenderSpriteTest, BadSheetsAddNoFrameAtAll)
{
    writePicture("pair.png", makeSurface(20, 10, 2, 1, {kRed, kGreen}));
    // In the first three sheets frame a is sound and comes before the flaw, so a loader that added
    // frames as it read would leave it behind. In outside.sheet frame b runs from 15 to 25 in a
    // picture 20 wide.
    struct Row {
        const char* name;
        const char* text;
    } rows[] = {
        {"late.sheet", "picture pair.png\nframe a 0 0 10 10\nframe b 0 0 ten 10\n"},
        {"outside.sheet", "picture pair.png\nframe a 0 0 10 10\nframe b 15 0 10 10\n"},
        {"turned.sheet", "picture pair.png\nframe a 0 0 10 10\nframe b 10 0 5 15 rotated\n"}, // Covers 15 × 5.
        {"orphan.sheet", "frame a 0 0 10 10\n"},
        {"nopicture.sheet", "picture none.png\nframe a 0 0 10 10\n"},
        {"empty.sheet", ""},
    };
    for (const Row& row : rows) {
        writeFile(row.name, row.text);
        EXPECT_FALSE(SpriteFrameCache::instance().addSpriteFramesWithFile(row.name)) << row.name;
        // The rows share the name a, so a frame left by one sheet would fail the later rows too.
        EXPECT_EQ(SpriteFrameCache::instance().getSpriteFrameByName("a"), nullptr) << row.name;
        EXPECT_TRUE(logged(row.name)) << row.name;
    }
}

} // namespace
