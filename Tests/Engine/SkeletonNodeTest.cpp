/*
 * Checks the skeleton as a node: where its bones and pictures lie, what the node's position, scale
 * and opacity do to the drawing, and how slot keys swap pictures. The tests build a small figure,
 * place it, and then ask for bone positions, a box or the colour of a pixel. Playing an animation
 * needs the skeleton in the scene and then steps of a sixtieth of a second; bone positions and
 * boxes can be read without either.
 */
#include "SkeletonTestSupport.h"

using namespace engine;
using namespace skeletontest;

namespace {

using SkeletonNodeTest = SkeletonTest;

TEST_F(SkeletonNodeTest, BonesAreInTheNodesOwnUnscaledSpaceAndReadyBeforeTheFirstUpdate)
{
    SkeletonAnimation* skeleton = hero();
    ASSERT_NE(skeleton, nullptr);
    skeleton->setPosition(300, 200);
    skeleton->setScale(-2, 3);
    Bone* hand = skeleton->findBone("hand");
    ASSERT_NE(hand, nullptr);
    EXPECT_NEAR(hand->getWorldX(), 10, 1e-4) << "off stage, before any step";
    EXPECT_NEAR(hand->getWorldY(), 30, 1e-4);
    EXPECT_NEAR(skeleton->findBone("arm")->getWorldRotation(), 90, 1e-4);
    EXPECT_EQ(hand->getPosition(), Vec2(20, 0)) << "the local position is relative to the parent bone";
    EXPECT_EQ(skeleton->findBone("Hand"), nullptr);

    scene->addChild(skeleton);
    skeleton->setAnimation(0, "jump", false);
    // 15 steps are a quarter second, half way to the key at 0.5 s that raises the body by 50,
    // hence the 25 below.
    steps(15);
    EXPECT_NEAR(hand->getWorldX(), 10, 1e-4);
    EXPECT_NEAR(hand->getWorldY(), 30 + 25, 1e-3) << "the jump lifts the body, and the hand with it";
    EXPECT_EQ(skeleton->getData()->getWidth(), 40);
    EXPECT_EQ(skeleton->getData()->getHeight(), 100);
}

TEST_F(SkeletonNodeTest, BoundingBoxHoldsEveryPictureInTheParentsSpace)
{
    // In the node's space the body spans (-20, -10) to (20, 50) and the arm (2, 46) to (18, 54).
    struct Row {
        float scaleX, scaleY;
        Rect box;
    } rows[] = {
        {1, 1, {80, 40, 40, 64}},
        {-1, 1, {80, 40, 40, 64}}, // The figure is as wide on either side of its root.
        {1, -1, {80, -4, 40, 64}},
        {2, 0.5f, {60, 45, 80, 32}},
    };
    SkeletonAnimation* skeleton = hero();
    skeleton->setPosition(100, 50);
    // This box leaves out the node's own position, which is already set.
    EXPECT_EQ(skeleton->getSkeletonBounds(), Rect(-20, -10, 40, 64));
    for (const Row& row : rows) {
        // With the root at (100, 50), scale (2, 0.5) takes x from 100 - 40 to 100 + 40 and y from
        // 50 - 5 to 50 + 27, hence {60, 45, 80, 32}. A flip in y puts the lower edge at 50 - 54 =
        // -4, and the size stays positive.
        skeleton->setScale(row.scaleX, row.scaleY);
        Rect box = skeleton->getBoundingBox();
        EXPECT_NEAR(box.origin.x, row.box.origin.x, 1e-3) << row.scaleX << " " << row.scaleY;
        EXPECT_NEAR(box.origin.y, row.box.origin.y, 1e-3) << row.scaleX << " " << row.scaleY;
        EXPECT_NEAR(box.size.width, row.box.size.width, 1e-3) << row.scaleX << " " << row.scaleY;
        EXPECT_NEAR(box.size.height, row.box.size.height, 1e-3) << row.scaleX << " " << row.scaleY;
    }
}

TEST_F(SkeletonNodeTest, DrawsEachRegionOnItsBoneMirroredByANegativeScaleAndFaded)
{
    SkeletonAnimation* skeleton = hero();
    skeleton->setPosition(300, 200);
    skeleton->setScale(2);
    scene->addChild(skeleton);
    draw();
    // Undoing the node's transform finds the spot: (280 - 300) / 2 = -10 and (240 - 200) / 2 = 20,
    // on the red left half of the body.
    EXPECT_TRUE(near(at({280, 240}), kRed)) << at({280, 240});
    EXPECT_TRUE(near(at({320, 240}), kWhite)) << at({320, 240});
    EXPECT_TRUE(near(at({250, 240}), kBlack)) << "nothing beyond the body";
    // The arm points down its bone, turned a quarter clockwise: the top of its picture faces right.
    EXPECT_TRUE(near(at({312, 304}), kBlue)) << at({312, 304});
    // Both arm samples are at height (304 - 200) / 2 = 52, just above the body's top edge at 50,
    // so only the arm can colour them.
    EXPECT_TRUE(near(at({328, 304}), kGreen)) << at({328, 304});

    skeleton->setScaleX(-2);
    draw();
    EXPECT_TRUE(near(at({280, 240}), kWhite)) << at({280, 240});
    EXPECT_TRUE(near(at({320, 240}), kRed)) << at({320, 240});

    skeleton->setOpacity(0);
    draw();
    EXPECT_TRUE(near(at({280, 240}), kBlack)) << at({280, 240});
}

TEST_F(SkeletonNodeTest, SlotTimelinesSwitchPicturesAndColour)
{
    writeFile("SpineAni/eyes.json", R"({
      "bones": [{"name": "head"}],
      "slots": [{"name": "eyes", "bone": "head", "attachment": "open", "color": "ffffff",
                 "attachments": {"open": {"region": "body"}, "shut": {"region": "arm", "x": 3}}}],
      "animations": {"blink": {"slots": {"eyes": {
        "attachment": [[0.5, "shut"], [0.75, null]],
        "color": [[0, "ffffffff"], [1, "ffffff00"]]}}}}
    })");
    auto* skeleton = SkeletonAnimation::createWithFiles("SpineAni/eyes.json", "SpineAni/hero.atlas");
    ASSERT_NE(skeleton, nullptr);
    scene->addChild(skeleton);
    Slot* eyes = skeleton->findSlot("eyes");
    ASSERT_NE(eyes, nullptr);
    skeleton->setAnimation(0, "blink", false);
    EXPECT_EQ(eyes->getAttachment()->name, "open");
    steps(30);
    // A key counts from its own time on: 30 steps reach 0.5 s, where the picture is already "shut"
    // and the alpha is half way from 1 to 0.
    EXPECT_EQ(eyes->getAttachment()->name, "shut");
    EXPECT_NEAR(eyes->getColor().a, 0.5f, 0.01);
    steps(15);
    EXPECT_EQ(eyes->getAttachment(), nullptr) << "a null key hides the slot";
    EXPECT_EQ(skeleton->getSkeletonBounds(), Rect()) << "and nothing shown has no box";
    skeleton->setSlotsToSetupPose();
    EXPECT_EQ(eyes->getAttachment()->name, "open");
}

} // namespace
