// The scenery of the adventure levels that are one long map: wherever the camera stands along the map, at a
// narrow and at a wide screen, every far plane that has pictures covers the whole width of the screen, so no
// seam or end of the scenery comes into view.

#include "PuzzleStageSupport.h"
#include "Shots.h"

#include "Render/Sprite.h"
#include "Ui/ImageView.h"

#include <algorithm>
#include <utility>
#include <vector>

using namespace puzzletest;

namespace {

using Span = std::pair<float, float>;

// The screen-space spans of the pictures under a far plane.
void collectPictures(engine::Node* node, std::vector<Span>& spans)
{
    for (engine::Node* child : node->getChildren()) {
        if (dynamic_cast<engine::ImageView*>(child) || dynamic_cast<engine::Sprite*>(child)) {
            const engine::Rect box = child->getBoundingBox();
            const float left = node->convertToWorldSpace({box.getMinX(), box.getMinY()}).x;
            const float right = node->convertToWorldSpace({box.getMaxX(), box.getMinY()}).x;
            spans.emplace_back(std::min(left, right), std::max(left, right));
        }
        collectPictures(child, spans);
    }
}

// The first point of [0, width] that no span covers, or width when they cover it all.
float firstGap(std::vector<Span> spans, float width)
{
    std::sort(spans.begin(), spans.end());
    float covered = 0;
    for (const Span& span : spans) {
        if (span.first > covered + 1)
            break;
        covered = std::max(covered, span.second);
    }
    return std::min(covered, width);
}

class AdventureSceneryTest : public PuzzleStageTest {
protected:
    void SetUp() override
    {
        PuzzleStageTest::SetUp();
        // A player who has had the tutorial: no letterbox, the arrows shown.
        for (const char* key :
            {"PuzzleHavePassGuideLevel_1", "haveShowHeiBianInPuzzleLevel1", "haveShowUpBtnGuideInPuzzleLevel1"})
            store().setBoolForKey(key, true);
    }

    // Sets her down on the ground at each x in turn and lets the camera catch up; there every far plane that
    // shows pictures must span the screen.
    void sweep(ELevelID level, const std::vector<float>& stops, int part = 1)
    {
        ASSERT_NO_FATAL_FAILURE(openStage(level, part));
        const float width = engine::Director::instance().getWinSize().width;
        for (float x : stops) {
            heroine()->setPosition({x, runner()->getPosyByPosx(x)});
            play.step();
            // The save points she was carried over hold the camera at their puzzles; here it follows her freely.
            runner()->setSaveNode(runner()->getCheckPointTag(), at(), runner()->getMapSize().width - at().x);
            play.step(kFramesPerSecond * 4);
            // She stands at a third of the screen, or further right once the map's end is in view.
            const float camera = std::clamp(width / 3 - at().x, width - runner()->getMapSize().width, 0.0f);
            ASSERT_NEAR(runner()->getWorldHolder()->getPositionX(), camera, 60)
                << "the camera has caught up with her at x " << x;
            for (int plane = 0; plane < 3; ++plane) {
                std::vector<Span> spans;
                collectPictures(runner()->getFarHolder(plane), spans);
                if (spans.empty())
                    continue;
                EXPECT_EQ(firstGap(spans, width), width)
                    << "far plane " << plane + 1 << " with her at x " << x << " on a screen " << width << " wide";
            }
            shots::save(play,
                "scenery" + std::to_string(level + 1) + "_" + std::to_string(part) + "_"
                    + std::to_string(static_cast<int>(width)) + "_" + std::to_string(static_cast<int>(x)));
        }
    }

    // Level 1's far planes move with the world until its barrier turns the parallax on, which is when they
    // must reach furthest.
    const std::vector<float> level1Stops{1200, 3000, 4700, 5700, 7000, 8900, 10000};
    const std::vector<float> level2Stops{700, 3400, 4800, 6500, 7300, 9400};
    const std::vector<float> level3Stops{700, 3000, 5500, 7000, 9000, 10500, 12800};
    const std::vector<float> level4Stops{400, 2700, 3600, 5800, 7500, 9000, 10000, 11500, 12050};
    // The sixth level plays game level 5, whose garden, hall and cellar are three map parts. In the hall she
    // stops short of the trigger that starts the cannon.
    const std::vector<float> level6GardenStops{400, 1900, 3000, 4500, 4900};
    const std::vector<float> level6HallStops{200, 1450, 2300, 3100, 3700};
    const std::vector<float> level6CellarStops{400, 1500, 2700, 3700};
};

class AdventureSceneryNarrowTest : public AdventureSceneryTest {
protected:
    static void SetUpTestSuite() { window = {1136, 640}; }
};

class AdventureSceneryWideTest : public AdventureSceneryTest {
protected:
    static void SetUpTestSuite() { window = {2340, 1080}; }
    static void TearDownTestSuite() { window = {1136, 640}; }
};

TEST_F(AdventureSceneryNarrowTest, Level1sPlanesSpanTheScreenAlongTheWholeMap)
{
    sweep(LEVEL_ID_1, level1Stops);
    EXPECT_FALSE(runner()->parallaxOn) << "she never passed the barrier, so the planes moved with the world";
}

TEST_F(AdventureSceneryNarrowTest, Level2sPlanesSpanTheScreenAlongTheWholeMap)
{
    sweep(LEVEL_ID_2, level2Stops);
}

TEST_F(AdventureSceneryNarrowTest, Level3sPlanesSpanTheScreenAlongTheWholeMap)
{
    sweep(LEVEL_ID_3, level3Stops);
}

TEST_F(AdventureSceneryNarrowTest, Level4sPlanesSpanTheScreenAlongTheWholeMap)
{
    sweep(LEVEL_ID_4, level4Stops);
}

TEST_F(AdventureSceneryNarrowTest, Level6sGardenPlanesSpanTheScreenAlongItsPart)
{
    sweep(LEVEL_ID_6, level6GardenStops, 1);
}

TEST_F(AdventureSceneryNarrowTest, Level6sHallPlanesSpanTheScreenAlongItsPart)
{
    sweep(LEVEL_ID_6, level6HallStops, 2);
}

TEST_F(AdventureSceneryNarrowTest, Level6sCellarPlanesSpanTheScreenAlongItsPart)
{
    sweep(LEVEL_ID_6, level6CellarStops, 3);
}

TEST_F(AdventureSceneryWideTest, Level1sPlanesSpanTheScreenAlongTheWholeMap)
{
    sweep(LEVEL_ID_1, level1Stops);
}

TEST_F(AdventureSceneryWideTest, Level2sPlanesSpanTheScreenAlongTheWholeMap)
{
    sweep(LEVEL_ID_2, level2Stops);
}

TEST_F(AdventureSceneryWideTest, Level3sPlanesSpanTheScreenAlongTheWholeMap)
{
    sweep(LEVEL_ID_3, level3Stops);
}

TEST_F(AdventureSceneryWideTest, Level4sPlanesSpanTheScreenAlongTheWholeMap)
{
    sweep(LEVEL_ID_4, level4Stops);
}

TEST_F(AdventureSceneryWideTest, Level6sGardenPlanesSpanTheScreenAlongItsPart)
{
    sweep(LEVEL_ID_6, level6GardenStops, 1);
}

TEST_F(AdventureSceneryWideTest, Level6sHallPlanesSpanTheScreenAlongItsPart)
{
    sweep(LEVEL_ID_6, level6HallStops, 2);
}

TEST_F(AdventureSceneryWideTest, Level6sCellarPlanesSpanTheScreenAlongItsPart)
{
    sweep(LEVEL_ID_6, level6CellarStops, 3);
}

} // namespace
