/*
 * Checks how a window size becomes a design area with two scales, and how those scales then place
 * and size nodes. The first test calls the pure computation with a table of windows. The others
 * work on the global VUQ_ variables, which the fixture saves before each test and restores
 * afterwards, so a test may set scales freely.
 */
#include "Common/VuqLayout.h"

#include "Core/Director.h"
#include "GameDriver.h"
#include "Scene/Node.h"

#include <gtest/gtest.h>

namespace {

// A window size followed by the design area and scales expected for it.
struct WindowCase {
    float width;
    float height;
    float designWidth;
    float designHeight;
    float scaleX;
    float scaleY;
};

// Worked out from the rule: wider than 1136:640 keeps the height 640, anything else the width 1136.
TEST(VuqLayoutTest, TheDesignAreaHoldsTheReferenceAreaOnEveryScreen)
{
    // For 1280 by 800 the ratio 1.6 is below 1.775, so the width stays 1136, the height is 1136 *
    // 800 / 1280 = 710 and the Y scale is 710 / 640 = 1.109375. A window of size zero gets the
    // reference area, with no division by zero.
    const WindowCase rows[] = {
        {1920, 1080, 1920.f / 1080 * 640, 640, 1920.f / 1080 * 640 / 1136, 1},
        {1280, 800, 1136, 710, 1, 1.109375f},
        {2340, 1080, 2340.f / 1080 * 640, 640, 2340.f / 1080 * 640 / 1136, 1},
        {1136, 640, 1136, 640, 1, 1},
        {640, 1136, 1136, 1136.f * 1136 / 640, 1, 1136.f * 1136 / 640 / 640},
        {0, 0, 1136, 640, 1, 1},
    };
    for (const auto& row : rows) {
        VuqLayout::Design design = VuqLayout::designFor({row.width, row.height});
        SCOPED_TRACE(testing::Message() << row.width << " by " << row.height);
        EXPECT_FLOAT_EQ(design.width, row.designWidth);
        EXPECT_FLOAT_EQ(design.height, row.designHeight);
        EXPECT_FLOAT_EQ(design.scaleX, row.scaleX);
        EXPECT_FLOAT_EQ(design.scaleY, row.scaleY);
        EXPECT_GE(std::min(design.scaleX, design.scaleY), 1);
    }
    // Literal results, because the table's expectations repeat the formula: 1920 / 1080 * 640 =
    // 1137.78.
    EXPECT_NEAR(VuqLayout::designFor({1920, 1080}).width, 1137.78f, 0.01f);
    EXPECT_NEAR(VuqLayout::designFor({2340, 1080}).scaleX, 1.22066f, 0.00001f);
}

class VuqLayoutScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved = {VUQ_DEFAULT_W, VUQ_DEFAULT_H, VUQ_SCALE_X, VUQ_SCALE_Y};
        window = engine::Director::instance().getWinSize();
    }
    void TearDown() override
    {
        VUQ_DEFAULT_W = saved.width;
        VUQ_DEFAULT_H = saved.height;
        VUQ_SCALE_X = saved.scaleX;
        VUQ_SCALE_Y = saved.scaleY;
    }

    // As a member, the driver is constructed before SetUp() asks the Director for the window size,
    // and it outlives TearDown().
    driver::GameDriver play{driver::GameDriver::Setup{}};
    VuqLayout::Design saved;
    engine::Size window;
};

TEST_F(VuqLayoutScreenTest, ScalesNotComputedYetAreComputedOnTheSpot)
{
    VUQ_SCALE_X = 0;
    VUQ_SCALE_Y = 0.005f;
    VuqLayout::Design expected = VuqLayout::designFor(window);
    EXPECT_FLOAT_EQ(VuqLayout::VuqGetScaleX(), expected.scaleX);
    // Set again because the first getter may have computed both scales, which would leave nothing
    // for this call to do.
    VUQ_SCALE_Y = 0.005f;
    EXPECT_FLOAT_EQ(VuqLayout::VuqGetScaleY(), expected.scaleY);
}

TEST_F(VuqLayoutScreenTest, AnOffsetGrowsWithTheScalesFromItsAnchor)
{
    VUQ_SCALE_X = 1.5f;
    VUQ_SCALE_Y = 2;
    float w = window.width, h = window.height;
    struct Row {
        VuqAlignment alignment;
        engine::Vec2 expected;
    };
    // The offset is scaled, 10 * 1.5 = 15 and 20 * 2 = 40, and then the anchor's share of the
    // window is added unscaled.
    const Row rows[] = {
        {VUQ_ALIGN_BOTTOM_LEFT, {15, 40}},
        {VUQ_ALIGN_BOTTOM_RIGHT, {15 + w, 40}},
        {VUQ_ALIGN_MIDDLE_LEFT, {15, 40 + h / 2}},
        {VUQ_ALIGN_CENTER, {15 + w / 2, 40 + h / 2}},
        {VUQ_ALIGN_TOP_LEFT, {15, 40 + h}},
        {VUQ_ALIGN_TOP_CENTER, {15 + w / 2, 40 + h}},
        {VUQ_ALIGN_TOP_RIGHT, {15 + w, 40 + h}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(VuqLayout::VuqGetScreenPoint(10, 20, row.alignment), row.expected) << row.alignment;
    EXPECT_FLOAT_EQ(VuqLayout::VuqGegMinScale(), 1.5f);
    EXPECT_FLOAT_EQ(VuqLayout::VuqGegMaxScale(), 2);
}

TEST_F(VuqLayoutScreenTest, PlacingANodeScalesItByTheMode)
{
    VUQ_SCALE_X = 1.25f;
    VUQ_SCALE_Y = 1.5f;
    engine::RefPtr<engine::Node> node = engine::Node::create();
    // A starting scale other than 1 shows whether a mode leaves an axis alone, and that a mode
    // replaces the scale: the height mode gives 1.5, not 0.5 * 1.5.
    node->setScale(0.5f);
    VuqLayout::setRelativePos(node.get(), {8, 8}, VUQ_ALIGN_BOTTOM_LEFT, VUQ_SCALE_NONE);
    // The position is scaled even in the mode that leaves the node's size alone: 8 * 1.25 = 10 and
    // 8 * 1.5 = 12.
    EXPECT_EQ(node->getPosition(), engine::Vec2(10, 12));
    EXPECT_EQ(node->getScaleX(), 0.5f);
    VuqLayout::setRelativePos(node.get(), {8, 8}, VUQ_ALIGN_BOTTOM_LEFT, VUQ_SCALE_HEIGHT);
    EXPECT_EQ(node->getScaleX(), 0.5f);
    EXPECT_EQ(node->getScaleY(), 1.5f);
    VuqLayout::setRelativePos(node.get(), {8, 8}, VUQ_ALIGN_BOTTOM_LEFT, VUQ_SCALE_BOTH);
    EXPECT_EQ(node->getScaleX(), 1.25f);
    EXPECT_EQ(node->getScaleY(), 1.5f);
}

} // namespace
