/*
 * Feeds skeleton and atlas text to the parsers and checks both the data that comes back and the
 * reasons that are logged. Faults fall into two kinds: one in the skeleton's own structure makes
 * parse return null, while one inside a single animation or slot drops that part and keeps the
 * others. Most cases are tables of a faulty text and a fragment of its expected message, with
 * problems cleared before each row. Timeline sampling and the cache that nodes share are tested on
 * data that loads properly.
 */
#include "SkeletonTestSupport.h"

#include "Render/TextureCache.h"

using namespace engine;
using namespace skeletontest;

namespace {

class SkeletonDataTest : public SkeletonTest {
protected:
    // Passes no picture lookup, so the regions come from the text alone and no image file is
    // needed.
    Atlas* heroAtlas() { return Atlas::parse("hero.atlas", kHeroAtlas, nullptr); }
    // The name only labels the messages, which the tests look for as "bad.json: "; the text comes
    // from memory.
    SkeletonData* parse(const std::string& text) { return SkeletonData::parse("bad.json", text, heroAtlas()); }
    // A skeleton of one bone "b" and one slot "s" showing the region "body", with the given animations.
    SkeletonData* withAnimations(const std::string& animations)
    {
        // The argument must be a complete JSON object, since only the outer closing brace is added
        // after it.
        return parse(R"({"bones": [{"name": "b"}], "slots": [{"name": "s", "bone": "b", "region": "body"}],
                         "animations": )"
            + animations + "}");
    }
};

TEST_F(SkeletonDataTest, ReadsBonesSlotsAndAnimationsWithTheirDefaults)
{
    SkeletonData* data = SkeletonData::load("SpineAni/hero.json", Atlas::load("SpineAni/hero.atlas"));
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->getSize(), Size(40, 100));
    ASSERT_EQ(data->getBones().size(), 4u);
    const BoneData& arm = data->getBones()[2];
    // Parents are indices into getBones(), and a root has -1, as checked below.
    EXPECT_EQ(arm.parent, 1);
    EXPECT_EQ(arm.rotation, 90);
    EXPECT_EQ(arm.scaleX, 1) << "scale defaults to 1";
    EXPECT_EQ(data->getBones()[0].parent, -1);

    const SlotData& body = data->getSlots()[0];
    EXPECT_EQ(body.bone, 1) << "a slot sits on the bone of its name unless told";
    ASSERT_EQ(body.attachments.size(), 1u);
    EXPECT_EQ(body.attachments[0].region.name, "body") << "and shows the region of its name";
    EXPECT_EQ(body.attachments[0].width, 40);
    // The size is that of the upright picture, 8 × 16, although the region is stored rotated on
    // its page.
    const AttachmentData& armPicture = data->getSlots()[1].attachments[0];
    EXPECT_EQ(armPicture.width, 8) << "an attachment is as large as its region unless told";
    EXPECT_EQ(armPicture.height, 16);
    EXPECT_TRUE(armPicture.region.rotated);

    EXPECT_DOUBLE_EQ(data->findAnimation("walk")->duration, 1);
    EXPECT_DOUBLE_EQ(data->findAnimation("wave")->duration, 0.5) << "the last key ends an animation of no duration";
    EXPECT_EQ(data->findAnimation("jump")->events.at(0).name, "attack");
    EXPECT_EQ(data->findAnimation("run"), nullptr);
}

TEST_F(SkeletonDataTest, KeysInterpolateOrStepAndHoldTheirEnds)
{
    SkeletonData* data = withAnimations(R"({"a": {"duration": 2, "bones": {"b": {
        "rotate": [[0.5, 10], [1.5, 30]],
        "translate": [[0, 0, 0, "step"], [1, 8, 4]],
        "scale": [[0, 1], [1, 2, 3]]}}}})");
    ASSERT_NE(data, nullptr);
    // The timelines come in the order rotate, translate, scale, which the line numbers in the rows
    // rely on.
    const auto& lines = data->findAnimation("a")->timelines;
    ASSERT_EQ(lines.size(), 3u);
    struct Row {
        size_t line;
        double time;
        float first, second;
    } rows[] = {
        {0, 1, 20, 0}, {0, 2, 30, 0}, // After the last key it holds.
        {1, 0.99, 0, 0}, {1, 1, 8, 4}, // A stepped key keeps its value up to the next.
        {2, 0.5, 1.5f, 2}, // A scale of one number is both scales.
    };
    for (const Row& row : rows) {
        // Time 1 is halfway between the rotate keys at 0.5 and 1.5, so the angle is 10 + 0.5 * 20
        // = 20. Scale at 0.5 lies halfway between (1, 1) and (2, 3), giving (1.5, 2). A rotation
        // uses just the first value, and the second stays 0.
        auto v = sampleTimeline(lines[row.line], row.time);
        ASSERT_TRUE(v.has_value()) << row.line << " at " << row.time;
        EXPECT_FLOAT_EQ((*v)[0], row.first) << row.line << " at " << row.time;
        EXPECT_FLOAT_EQ((*v)[1], row.second) << row.line << " at " << row.time;
    }
    // An empty result is different from a zero: 0.49 is just before the first rotate key at 0.5.
    EXPECT_FALSE(sampleTimeline(lines[0], 0.49).has_value()) << "before its first key a timeline writes nothing";
}

TEST_F(SkeletonDataTest, MalformedSkeletonGivesNothingAndSaysWhy)
{
    // Two rows differ only in the exponent: 1e300 still fits a double and gets as far as the range
    // check, while 1e999 overflows one and fails as JSON.
    struct Row {
        // A std::string, because one row has a NUL inside. Read as a C string, that text would end
        // after its first 26 bytes, bytes 0 to 25, and pass for a whole, valid skeleton.
        std::string text;
        // A fragment of the message, so the rest of the wording can change without breaking the
        // row.
        const char* why;
    } rows[] = {
        {"", "not valid JSON"},
        // A whole skeleton, then a NUL and what is no JSON.
        {std::string(R"({"bones": [{"name": "b"}]})") + '\0' + "{{{", "a NUL at byte 26"},
        // Deep enough to exhaust the stack of a parse that recurses.
        {std::string(300000, '[') + std::string(300000, ']'), "one object"},
        {R"({"bones": [{"name": "b"})", "not valid JSON"},
        {"[1, 2]", "one object"},
        {R"({"bones": []})", "at least one bone"},
        {R"({"bones": [{"name": "b"}], "width": -3})", "\"width\" is out of range"},
        {R"({"bones": [{"name": "b"}], "height": "tall"})", "\"height\" is not a number"},
        {R"({"bones": [{"name": "b", "x": 1e300}]})", "bone b: \"x\" is out of range"},
        {R"({"bones": [{"name": "b", "x": 1e999}]})", "not valid JSON"},
        {R"({"bones": [{"x": 1}]})", "a bone has no name"},
        {R"({"bones": [{"name": "b"}, {"name": "b"}]})", "bone b appears twice"},
        {R"({"bones": [{"name": "a", "parent": "nobody"}]})", "parent nobody is not a bone listed before it"},
        {R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b", "parent": "a"}]})", "parent b is not a bone"},
        {R"({"bones": [{"name": "a", "parent": "a"}]})", "parent a is not a bone"},
        {R"({"bones": [{"name": "b"}], "animations": []})", "\"animations\" is not an object"},
    };
    for (const Row& row : rows) {
        // Without this, a message from an earlier row could satisfy the checks of this one.
        problems.clear();
        resetResourceErrorLog();
        std::string error;
        EXPECT_EQ(SkeletonData::parse("bad.json", row.text, heroAtlas(), &error), nullptr) << row.text;
        // The caller's error string and the log are checked separately, since both must carry the
        // reason; the log also names the file.
        EXPECT_NE(error.find(row.why), std::string::npos) << "the reason is handed back: " << error;
        EXPECT_TRUE(logged("bad.json: ") && logged(row.why))
            << row.text << " logged " << ::testing::PrintToString(problems);
    }
}

TEST_F(SkeletonDataTest, FaultyAnimationOrSlotIsLeftOutAndTheRestKept)
{
    // Each text is the value of the animation "bad" alone. In the second row the duration is 0.5
    // and the event comes at 1, so the stated length is not stretched to fit it.
    struct Row {
        const char* animation;
        const char* why;
    } rows[] = {
        {R"({"duration": -1})", "\"duration\" is out of range"},
        {R"({"duration": 0.5, "events": [[1, "hit"]]})", "after its duration"},
        {R"({"bones": {"b": {"rotate": [[1, 0], [0.5, 9]]}}})", "not in time order"},
        {R"({"bones": {"b": {"rotate": [[-1, 0]]}}})", "a key time is out of range"},
        {R"({"bones": {"b": {"rotate": [[0, 1, 2]]}}})", "a rotate key is [time, degrees]"},
        {R"({"bones": {"b": {"rotate": [[0, 1, "smooth"]]}}})", "ends with \"step\""},
        {R"({"bones": {"b": {"spin": [[0, 1]]}}})", "not spin"},
        {R"({"bones": {"ghost": {"rotate": [[0, 1]]}}})", "no bone named ghost"},
        {R"({"bones": {"b": {"rotate": []}}})", "a timeline is a list of keys"},
        {R"({"slots": {"s": {"attachment": [[0, "hat"]]}}})", "no attachment named hat"},
        {R"({"slots": {"s": {"color": [[0, "fff"]]}}})", "rrggbb"},
        {R"({"events": [[0]]})", "an event is [time, name]"},
    };
    for (const Row& row : rows) {
        problems.clear();
        resetResourceErrorLog();
        // A good animation goes in front of the faulty one, so the row also shows that the fault
        // does not spread to its neighbour.
        SkeletonData* data = withAnimations(std::string(R"({"ok": {"duration": 1}, "bad": )") + row.animation + "}");
        ASSERT_NE(data, nullptr) << row.animation;
        EXPECT_NE(data->findAnimation("ok"), nullptr);
        EXPECT_EQ(data->findAnimation("bad"), nullptr) << row.animation;
        EXPECT_TRUE(logged("bad.json: animation bad: ")) << row.animation;
        EXPECT_TRUE(logged(row.why)) << row.animation << " logged " << ::testing::PrintToString(problems);
    }

    // Three slots, three outcomes: s names no bone and there is none called s, t has a colour of
    // five digits, and u asks for a region the atlas lacks. The first two are dropped.
    SkeletonData* data = parse(R"({"bones": [{"name": "b"}], "slots": [
        {"name": "s"}, {"name": "t", "bone": "b", "color": "12345"}, {"name": "u", "bone": "b", "region": "cape"}]})");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->getSlots().size(), 1u);
    EXPECT_TRUE(logged("slot s: no bone named s; the slot is left out"));
    EXPECT_TRUE(logged("slot t: a colour is rrggbb or rrggbbaa"));
    EXPECT_TRUE(logged("the atlas has no region cape")) << "a missing picture is a slot that draws nothing";
    // Index 0 is now u, the one slot kept. It still has an attachment, marked as having no region.
    EXPECT_FALSE(data->getSlots()[0].attachments[0].hasRegion);
}

TEST_F(SkeletonDataTest, MalformedAtlasGivesNothingAndARegionOutsideItsPictureIsLeftOut)
{
    // A size on the page line lets bounds be checked without a picture. On the 8 wide page, a
    // region at x 6 of width 4 ends at 10. On the 4 × 8 page, a 2 × 6 region would fit upright,
    // but rotated it takes 6 across. In the offset row, 1 + 4 = 5 passes the original size of 4.
    struct Row {
        const char* text;
        const char* why;
    } rows[] = {
        {"", "no regions"},
        {"body 0 0 4 4", "line 1: a region before the first page"},
        {"page p.png\nbody 0 0 4", "line 2: a region is"},
        {"page p.png\nbody 0 -1 4 4", "position or size out of range"},
        {"page p.png\nbody 0 0 4 4.5", "position or size out of range"},
        {"page p.png\nbody 0 0 0 4", "empty"},
        {"page p.png\nbody 0 0 4 4\nbody 4 0 4 4", "body appears twice"},
        {"page p.png 8 8\nbody 6 0 4 4", "lies outside its page"},
        {"page p.png 4 8\nbody 0 0 2 6 rotate", "lies outside its page"},
        {"page p.png\nbody 0 0 4 4 offset 1 1 4 4", "does not fit its original size"},
        {"page p.png\nbody 0 0 4 4 flip", "unknown option flip"},
    };
    for (const Row& row : rows) {
        problems.clear();
        resetResourceErrorLog();
        EXPECT_EQ(Atlas::parse("a.atlas", row.text, nullptr), nullptr) << row.text;
        EXPECT_TRUE(logged("a.atlas: ") && logged(row.why))
            << row.text << " logged " << ::testing::PrintToString(problems);
    }

    // A real picture is needed here, because the page line below states no size and the limit has
    // to come from the texture.
    Texture* picture = TextureCache::instance().addImage("SpineAni/hero.png");
    ASSERT_NE(picture, nullptr);
    // The lookup accepts only the path with the folder in front, so the atlas loads only if
    // "hero.png" is resolved beside it. Region far ends at 40 + 32 = 72, past the picture's 64.
    Atlas* atlas = Atlas::parse("SpineAni/small.atlas", "page hero.png\nbody 0 0 32 32\nfar 40 0 32 8 # past x 64\n",
        [&](const std::string& file) { return file == "SpineAni/hero.png" ? picture : nullptr; });
    ASSERT_NE(atlas, nullptr) << "pages sit beside their atlas";
    EXPECT_NE(atlas->findRegion("body"), nullptr);
    // Running past the real picture costs only this region, whereas running past a size stated on
    // the page line rejected the whole atlas in the rows above.
    EXPECT_EQ(atlas->findRegion("far"), nullptr);
    EXPECT_TRUE(logged("SpineAni/small.atlas: region far lies outside the picture SpineAni/hero.png"));
}

TEST_F(SkeletonDataTest, CacheLoadsAPairOnceAndNodesShareIt)
{
    SkeletonAnimation* first = hero();
    // With the file gone, a second node can be made only from what the cache holds.
    std::filesystem::remove(folder / "SpineAni/hero.json");
    SkeletonAnimation* second = hero();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr) << "the second node needs no file";
    // Compares pointers: both nodes use one SkeletonData, not equal copies.
    EXPECT_EQ(first->getData(), second->getData());
    EXPECT_NE(first->findBone("hand"), second->findBone("hand")) << "each node poses its own bones";
    // The skeleton path is already cached, but together with another atlas it is a new entry and
    // has to be loaded.
    EXPECT_EQ(SkeletonAnimation::createWithFiles("SpineAni/hero.json", "SpineAni/other.atlas"), nullptr)
        << "the pair is the key";
    EXPECT_TRUE(logged("SpineAni/other.atlas: atlas not found"));
    // The emptied cache has to go back to the deleted file, so the next hero() fails. The first
    // node must hold its data by itself for the last check to pass.
    SkeletonDataCache::instance().removeAll();
    EXPECT_EQ(hero(), nullptr);
    EXPECT_TRUE(logged("SpineAni/hero.json: skeleton not found"));
    EXPECT_EQ(first->getData()->getBones().size(), 4u) << "a node keeps its data after the cache lets go";
}

} // namespace
