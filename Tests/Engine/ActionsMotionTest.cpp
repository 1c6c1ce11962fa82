/*
 * Checks where actions take a node: position, rotation, scale, opacity and colour, part of the way
 * through and at the end. Most tests are tables whose rows set the node up, run an action for a
 * known number of steps and compare the result. Values on the way are compared with a tolerance,
 * while many end values must match exactly, because an action is expected to land on its target
 * and not on a rounded sum. Easing is checked both as a bare function of time and wrapped around a
 * move.
 */
#include "ActionsTestFixture.h"

#include <functional>

using namespace engine;
using engine::testing::ActionsTest;

namespace {
constexpr int kSecond = 60;
} // namespace

TEST_F(ActionsTest, MovesAddUpAndEndExactlyOnTheirTargets)
{
    // The rows hold moves to one rule: each action adds its own change to the position and does
    // not overwrite it, so moves running together, and code moving the node, all keep their
    // effect.
    struct MoveCase {
        const char* name;
        Vec2 from;
        std::function<void(Node*)> run;
        Vec2 end;
        // Every move lasts at most 1 s; `midway` is applied after half of it, like code moving the node meanwhile.
        Vec2 midway;
    };
    const MoveCase cases[] = {
        {"move-to alone lands on awkward numbers to the bit", {0.1f, 7.3f},
            [](Node* n) {
                n->runAction(moveTo(0.7f, {123.456f, -0.7f}));
            },
            {123.456f, -0.7f}, {}},
        {"two move-bys at once", {10, 10},
            [](Node* n) {
                n->runAction(moveBy(1, {100, 0}));
                n->runAction(moveBy(0.5f, {0, 50}));
            },
            {110, 60}, {}},
        {"move-to and move-by at once", {0, 0},
            [](Node* n) {
                n->runAction(moveTo(1, {100, 0}));
                n->runAction(moveBy(1, {0, -40}));
            },
            {100, -40}, {}},
        {"two move-tos at once each add their own way", {0, 0},
            [](Node* n) {
                // Both moves start from x = 0 and so each has 100 to add, which makes 200. Writing
                // absolute positions would give 100.
                n->runAction(moveTo(1, {100, 0}));
                n->runAction(moveTo(1, {100, 0}));
            },
            {200, 0}, {}},
        {"code moving the node meanwhile keeps its offset", {0, 0},
            [](Node* n) {
                n->runAction(moveTo(1, {100, 0}));
            },
            {100, 30}, {0, 30}},
        {"a jump-by lands on the line", {5, 5},
            [](Node* n) {
                n->runAction(jumpBy(1, {60, 0}, 40, 3));
            },
            {65, 5}, {}},
        {"a sequence of moves", {0, 0},
            [](Node* n) {
                // The second piece must read its start when its turn comes, at (3, 0). A start
                // read at (0, 0) would add another 3 to x and end at 6.
                n->runAction(sequence(moveBy(0.5f, {3, 0}), moveTo(0.5f, {3, 9})));
            },
            {3, 9}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        node->stopAllActions();
        node->setPosition(c.from);
        c.run(node);
        steps(kSecond / 2);
        node->setPosition(node->getPosition() + c.midway);
        // At least one step must remain, which proves that midway was applied during the motion. A
        // run that never ends gives -1 and fails here too.
        EXPECT_GE(stepsUntilIdle(), 1);
        EXPECT_NEAR(node->getPositionX(), c.end.x, 1e-3);
        EXPECT_NEAR(node->getPositionY(), c.end.y, 1e-3);
    }
    // Alone, a "to" move is exact, not merely close.
    node->setPosition(0.1f, 7.3f);
    // Run again without the midway change, as only a move that has the node to itself can promise
    // an exact landing.
    node->runAction(moveTo(0.7f, {123.456f, -0.7f}));
    stepsUntilIdle();
    EXPECT_EQ(node->getPosition(), Vec2(123.456f, -0.7f));
}

TEST_F(ActionsTest, JumpPeaksHalfwayThroughEachHop)
{
    // Each of the two hops takes half a second, while x advances evenly over the whole jump.
    node->runAction(jumpBy(1, {100, 0}, 50, 2));
    steps(15); // a quarter: the top of the first hop
    EXPECT_NEAR(node->getPositionX(), 25, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 50, 1e-3);
    steps(15); // half: the landing between the hops
    EXPECT_NEAR(node->getPositionY(), 0, 1e-3);
}

TEST_F(ActionsTest, RotateToTakesTheShortWayAndRotationIsNeverWrapped)
{
    struct TurnCase {
        float from;
        std::function<Action*()> make;
        float midway; // after half of the 1 s turn
        // A rotate-to ends on the angle as it was asked for. From 350 to 10 the short way is +20,
        // so it passes 360 at half time and then reads 10, not 370; from 0 to 270 it goes by -45
        // and reads 270, not -90.
        float end;
    };
    const TurnCase cases[] = {
        {350, [] { return rotateTo(1, 10); }, 360, 10},
        {10, [] { return rotateTo(1, 350); }, 0, 350},
        {0, [] { return rotateTo(1, 270); }, -45, 270},
        {720, [] { return rotateTo(1, 90); }, 765, 90},
        {-170, [] { return rotateTo(1, 170); }, -180, 170},
        {0, [] { return rotateBy(1, 720); }, 360, 720},
        {30, [] { return rotateBy(1, -400); }, -170, -370},
        {45, [] { return easeInOut(rotateTo(1, 45), 2); }, 45, 45},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        node->setRotation(c.from);
        node->runAction(c.make());
        steps(kSecond / 2);
        EXPECT_NEAR(node->getRotation(), c.midway, 1e-3);
        stepsUntilIdle();
        EXPECT_EQ(node->getRotation(), c.end);
    }
    // Turning for ever keeps counting.
    node->setRotation(0);
    node->runAction(repeatForever(rotateBy(1, 20)));
    // 40 s at 20 degrees a second make 800, more than two full turns, which a wrapped angle would
    // show as 80.
    steps(40 * kSecond);
    EXPECT_NEAR(node->getRotation(), 800, 1e-2);
}

TEST_F(ActionsTest, ScaleFadeAndTintStartFromTheNodeAndEndOnTheirTargets)
{
    auto* parent = Node::create();
    scene->addChild(parent);
    // Makes the child's shown opacity differ from its own, so a fade that started from the
    // cascaded value would miss the numbers below.
    parent->setCascadeOpacityEnabled(true);
    parent->setOpacity(128);
    auto* child = Node::create();
    parent->addChild(child);

    child->setOpacity(100);
    child->setScale(2);
    child->setColor({10, 20, 30});
    child->runAction(fadeIn(1));
    child->runAction(scaleTo(1, 0.5f, 3));
    child->runAction(tintTo(1, 210, 20, 0));
    // Half time gives the means of start and target: (100 + 255) / 2 = 177.5, (2 + 0.5) / 2 = 1.25
    // and (10 + 210) / 2 = 110.
    steps(kSecond / 2);
    EXPECT_NEAR(child->getOpacity(), 178, 1) << "from its own 100 towards 255";
    EXPECT_NEAR(child->getScaleX(), 1.25f, 1e-3);
    EXPECT_NEAR(child->getColor().r, 110, 1);
    steps(kSecond / 2);
    EXPECT_EQ(child->getOpacity(), 255) << "a fade acts on the node's own opacity, not the cascaded one";
    EXPECT_EQ(child->getScaleX(), 0.5f);
    EXPECT_EQ(child->getScaleY(), 3);
    EXPECT_EQ(child->getColor(), (Color3B{210, 20, 0}));
    EXPECT_EQ(parent->getOpacity(), 128);

    // scaleBy multiplies what the node has when the piece starts: 0.5 * 2 = 1 across and 3 * 0.5 =
    // 1.5 up.
    child->runAction(sequence(fadeTo(0.5f, 50), scaleBy(0.5f, 2, 0.5f)));
    steps(kSecond);
    EXPECT_EQ(child->getOpacity(), 50);
    EXPECT_EQ(child->getScaleX(), 1);
    EXPECT_EQ(child->getScaleY(), 1.5f);
}

TEST_F(ActionsTest, EasingCurvesArePinnedAtTheirEnds)
{
    struct CurveCase {
        EaseCurve curve;
        // The exponent of the Rate curves and the period of the Elastic ones; the rows of the
        // other curves pass 0.
        float parameter;
        float half; // the curve at t = 0.5, from its formula
    };
    const CurveCase cases[] = {
        {EaseCurve::BackIn, 0, 0.25f * (2.70158f * 0.5f - 1.70158f)},
        {EaseCurve::BackOut, 0, 1 - 0.25f * (2.70158f * 0.5f - 1.70158f)},
        {EaseCurve::ExponentialIn, 0, 1.f / 32},
        {EaseCurve::ExponentialOut, 0, 1 - 1.f / 32},
        {EaseCurve::BounceIn, 0, 1 - 0.765625f},
        {EaseCurve::BounceOut, 0, 0.765625f},
        // sin((0.5 - 0.075) * 2 pi / 0.3) = sin(2 pi + pi / 6) = 1/2, damped by 2^-5.
        {EaseCurve::ElasticIn, 0.3f, -0.015625f},
        {EaseCurve::ElasticOut, 0.3f, 1.015625f},
        {EaseCurve::RateIn, 2, 0.25f},
        {EaseCurve::RateOut, 2, 0.75f},
        {EaseCurve::RateInOut, 3, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.curve));
        // Exact at both ends, since a curve that gave 0.9999 at t = 1 would leave a move short of
        // its target.
        EXPECT_EQ(easeTime(c.curve, 0, c.parameter), 0);
        EXPECT_EQ(easeTime(c.curve, 1, c.parameter), 1);
        EXPECT_NEAR(easeTime(c.curve, 0.5f, c.parameter), c.half, 1e-4);
        // The same motion played backwards is the mirror image.
        EaseCurve back = reversedCurve(c.curve);
        // For RateIn with 2, the curve at 0.7 is 0.49, so its reverse has to give 0.51 at 0.3.
        EXPECT_NEAR(easeTime(back, 0.3f, c.parameter), 1 - easeTime(c.curve, 0.7f, c.parameter), 1e-4);

        // Wrapped around a move-to, every curve still ends exactly on the target.
        node->stopAllActions();
        node->setPosition(0.1f, 0.2f);
        node->runAction(ease(moveTo(0.3f, {33.3f, -4.4f}), c.curve, c.parameter));
        stepsUntilIdle();
        EXPECT_EQ(node->getPosition(), Vec2(33.3f, -4.4f));
    }
}

TEST_F(ActionsTest, EasedMoveOvershootsOnTheWay)
{
    node->runAction(easeBackOut(moveTo(1, {100, 0})));
    float highest = 0;
    // Stops one step before the end, so that the highest point is taken from the way and the
    // landing is checked separately.
    for (int i = 0; i < kSecond - 1; ++i) {
        steps(1);
        highest = std::max(highest, node->getPositionX());
    }
    // By the BackOut formula the curve is already near 1.088 at half time, which puts the node
    // near x = 108.8.
    EXPECT_GT(highest, 105);
    steps(1);
    EXPECT_EQ(node->getPositionX(), 100);
}

TEST_F(ActionsTest, ReversePlaysTheMotionBackwards)
{
    node->setPosition(10, 20);
    node->setOpacity(255);
    auto* there = sequence(easeExponentialIn(moveBy(0.5f, {30, 0})), fadeOut(0.5f), hide());
    // Taken before anything has run, so the reverse is built from the pieces alone: show, fade in,
    // then the move by -30 with its easing mirrored.
    auto* back = there->reverse();
    ASSERT_NE(back, nullptr);
    node->runAction(sequence(there, delayTime(0.5f), back));
    // The way there takes 60 steps and the delay 30. Step 89 is therefore the last one in which
    // the node is still hidden, faded out and at x = 40.
    steps(kSecond + kSecond / 2 - 1);
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_NEAR(node->getPositionX(), 40, 1e-4);
    steps(1);
    EXPECT_TRUE(node->isVisible()) << "the hide comes back first, as a show";
    stepsUntilIdle();
    EXPECT_NEAR(node->getPositionX(), 10, 1e-4);
    EXPECT_EQ(node->getOpacity(), 255);

    // Spawned pieces end together when reversed: the short one waits first.
    node->setPosition(60, 30);
    // Reversed, the 0.5 s move waits for 0.5 s. At half time x has gone from 60 to 30 while y is
    // still 30, and both then reach 0 together.
    node->runAction(spawn(moveBy(1, {60, 0}), moveBy(0.5f, {0, 30}))->reverse());
    steps(kSecond / 2);
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 30, 1e-3);
    stepsUntilIdle();
    EXPECT_NEAR(node->getPositionX(), 0, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 0, 1e-3);

    // A move-by can be reversed by negating its offset, but a move-to does not know where it will
    // start, so callers must expect null.
    EXPECT_EQ(moveTo(1, {0, 0})->reverse(), nullptr);
    EXPECT_EQ(sequence(moveBy(1, {1, 1}), fadeTo(1, 3))->reverse(), nullptr) << "one piece without a reverse";
    // Reversing swaps the Out curve for its In partner and has to carry the parameter along.
    auto* eased = easeElasticOut(moveBy(1, {1, 0}), 0.45f)->reverse();
    EXPECT_EQ(eased->getCurve(), EaseCurve::ElasticIn);
    EXPECT_EQ(eased->getParameter(), 0.45f);
}
