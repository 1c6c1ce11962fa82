// The battle map's background: the three layers continued by their copies, and the eighth level's fish.

#include "DispelStageSupport.h"

#include "Core/Director.h"
#include "GUI/Controls/SceneryLayers.h"
#include "Render/Sprite.h"
#include "Ui/ImageView.h"
#include "Ui/Panel.h"

using namespace dispeltest;

namespace {

// Opens a real battle stage and reads the map's background tree through node names, z-orders and
// child types. The background root is found by its far layer, and the fish are the sprites lying
// directly in that layer. One test compares the three layers with their copies, one runs the
// copying routine on a hand-built tree, and one steps frames to time the fish. The helpers look
// the nodes up afresh on each call, so a stage must be open before they are used.
class DispelMapTest : public DispelStageTest {
protected:
    // The map's background root: the child that holds the far layer.
    engine::Node* background() const
    {
        for (engine::Node* child : form()->getMap()->getChildren())
            if (child->getChildByName("farLayer"))
                return child;
        return nullptr;
    }

    // Takes sprites among the direct children only; the far layer is dereferenced unchecked, so it
    // must exist.
    std::vector<engine::Sprite*> fish() const
    {
        std::vector<engine::Sprite*> found;
        for (engine::Node* child : background()->getChildByName("farLayer")->getChildren())
            if (auto* sprite = dynamic_cast<engine::Sprite*>(child))
                found.push_back(sprite);
        return found;
    }

    // A fish's x in the background root's coordinates.
    float rootX(engine::Sprite* one) const
    {
        // A fish's position is relative to its parent layer. Going through world space keeps that
        // layer's offset within the root but drops the root's own, so the result can be compared
        // with screen-width distances.
        const engine::Vec2 world = one->getParent()->convertToWorldSpace(one->getPosition());
        return background()->convertToNodeSpace(world).x;
    }
};

TEST_F(DispelMapTest, EachLayerIsContinuedByACopyStandingAtTheFarLayersWidth)
{
    openStage(LEVEL_ID_1, DisForm::GUIDE_DONE);
    engine::Node* root = background();
    ASSERT_TRUE(root);
    const float farWidth = root->getChildByName("farLayer")->getContentSize().width;
    const char* names[] = {"farLayer", "middleLayer", "nearLayer"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(names[i]);
        engine::Node* layer = root->getChildByName(names[i]);
        ASSERT_TRUE(layer);
        engine::Node* copy = nullptr;
        // A copy carries no name, so it is recognised by sharing its layer's z-order, which is
        // also the index in names.
        for (engine::Node* child : root->getChildren())
            if (child != layer && child->getLocalZOrder() == i && child->getName().empty())
                copy = child;
        ASSERT_TRUE(copy);
        EXPECT_EQ(layer->getLocalZOrder(), i);
        // The far layer's width places all three copies, even where a layer's own width differs;
        // only the height comes from the layer itself.
        EXPECT_EQ(copy->getPosition(), engine::Vec2(farWidth, layer->getPositionY()));
        EXPECT_EQ(copy->getContentSize(), layer->getContentSize());
        EXPECT_EQ(copy->getChildrenCount(), layer->getChildrenCount());
    }
    EXPECT_TRUE(fish().empty()) << "only the eighth level's sea has fish";
}

TEST_F(DispelMapTest, ACopiedPanelSitsAtTheOriginOfItsCopyAndPlainNodesAreLeftOut)
{
    openStage(LEVEL_ID_1, DisForm::GUIDE_DONE);
    engine::Panel* source = engine::Panel::create();
    engine::Panel* nested = engine::Panel::create();
    nested->setName("hills");
    nested->setContentSize({300, 120});
    nested->setPosition({50, 60});
    // The picture inside the nested panel shows that copying goes below the first level.
    nested->addChild(engine::ImageView::create("Play/guai1_icon.png"));
    source->addChild(nested);
    engine::Sprite* cloud = engine::Sprite::create("Play/guai2_icon.png");
    ASSERT_TRUE(cloud);
    cloud->setName("cloud");
    cloud->setAnchorPoint({0, 1});
    cloud->setScale(0.5f, 2);
    cloud->setPosition({70, 80});
    source->addChild(cloud);
    // The third child is a bare node, which is why the copy is expected to hold two.
    source->addChild(engine::Node::create());

    engine::Panel* copy = engine::Panel::create();
    SceneryLayers::copyNode(copy, source);

    ASSERT_EQ(copy->getChildrenCount(), 2u);
    engine::Node* hills = copy->getChildByName("hills");
    ASSERT_TRUE(hills);
    // The panel's own (50, 60) is dropped, whereas the sprite below keeps its (70, 80).
    EXPECT_EQ(hills->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(hills->getContentSize(), engine::Size(300, 120));
    EXPECT_EQ(hills->getChildrenCount(), 1u);
    auto* cloudCopy = dynamic_cast<engine::Sprite*>(copy->getChildByName("cloud"));
    ASSERT_TRUE(cloudCopy);
    EXPECT_NE(cloudCopy, cloud);
    EXPECT_EQ(cloudCopy->getAnchorPoint(), engine::Vec2(0, 1));
    EXPECT_EQ(cloudCopy->getScaleX(), 0.5f);
    EXPECT_EQ(cloudCopy->getScaleY(), 2.0f);
    EXPECT_EQ(cloudCopy->getPosition(), engine::Vec2(70, 80));
}

TEST_F(DispelMapTest, TheEighthLevelsFishCrossTheSeaRestAndComeBackAtTheirOwnHeights)
{
    openStage(LEVEL_ID_8, DisForm::GUIDE_DONE);
    const float w = engine::Director::instance().getWinSize().width;
    std::vector<engine::Sprite*> both = fish();
    ASSERT_EQ(both.size(), 2u);
    // The sign of the x scale tells the two apart, so the order of the layer's children does not
    // matter.
    engine::Sprite* one = both[0]->getScaleX() > 0 ? both[0] : both[1];
    engine::Sprite* two = one == both[0] ? both[1] : both[0];
    EXPECT_EQ(one->getScaleX(), 0.6f);
    EXPECT_EQ(two->getScaleX(), -1.0f);
    EXPECT_EQ(one->getPositionY(), 300);
    EXPECT_EQ(two->getPositionY(), 500);
    EXPECT_LT(rootX(one), -150) << "fish one sets out from the left";
    EXPECT_GT(rootX(two), w + 150) << "fish two from the right";

    // Fish two crosses W + 400 at 150 a second, then rests 5 s out of sight at the left.
    ASSERT_TRUE(play.waitUntil([&] { return !two->isVisible(); }, kFramesPerSecond * 12, "fish two across"));
    // The hidden fish stays where its crossing ended. From w + 200 to -200 is w + 400, so a width
    // of 1136 gives 1536 / 150, about 10.2 s, within the 12 s limit.
    EXPECT_NEAR(rootX(two), -200, 1);
    int hidden = 0;
    ASSERT_TRUE(play.waitUntil(
        [&] {
            // Counts checks while the fish is hidden, one per frame, to measure the rest; the
            // tolerance of 2 below covers the frames at either end.
            ++hidden;
            return two->isVisible();
        },
        kFramesPerSecond * 6, "fish two back"));
    EXPECT_NEAR(hidden, kFramesPerSecond * 5, 2);
    EXPECT_NEAR(rootX(two), w + 200, 1);
    // The height changes with the pass: 500 on the first, 440 on the second.
    EXPECT_EQ(two->getPositionY(), 440);

    // Fish one crosses at 100 a second and comes back a little lower.
    ASSERT_TRUE(play.waitUntil([&] { return !one->isVisible(); }, kFramesPerSecond * 8, "fish one across"));
    EXPECT_NEAR(rootX(one), w + 200, 1);
    ASSERT_TRUE(play.waitUntil([&] { return one->isVisible(); }, kFramesPerSecond * 6, "fish one back"));
    EXPECT_NEAR(rootX(one), -200, 1);
    EXPECT_EQ(one->getPositionY(), 325);
}

} // namespace
