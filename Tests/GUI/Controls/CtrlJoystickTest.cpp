/*
 * Drives the joystick in two ways, by handing it direction vectors and by queueing touches, and
 * reads its answers from a listener that logs each callback as a word. The fixture joins stick and
 * listener before the stick goes on the stage. Queued touches are followed by stepped frames
 * before anything is read, since the queue is worked off as frames run.
 */
#include "ControlTestSupport.h"

#include "GUI/Controls/CtrlJoystick.h"
#include "Input/EventDispatcher.h"
#include "Render/Sprite.h"

#include <vector>

namespace {

using controltest::near;
using engine::Vec2;

// Writes down what the joystick says.
class Heard : public CtrlJoystickListener {
public:
    void onJoystickStart() override { said.push_back("start"); }
    void onJoystickEnd() override { said.push_back("end"); }
    void onJoystickLeft(Vec2) override { said.push_back("left"); }
    void onJoystickUp(Vec2) override { said.push_back("up"); }
    void onJoystickRight(Vec2) override { said.push_back("right"); }
    void onJoystickDown(Vec2) override { said.push_back("down"); }
    void onJoystickUpLeft(Vec2) override { said.push_back("up-left"); }
    void onJoystickUpRight(Vec2) override { said.push_back("up-right"); }
    void onJoystickDownLeft(Vec2) override { said.push_back("down-left"); }
    void onJoystickDownRight(Vec2) override { said.push_back("down-right"); }
    // Keeps the calls in order and drops their vectors, so a test can compare a whole sequence and
    // also notice a callback too many.
    std::vector<std::string> said;
};

class CtrlJoystickTest : public controltest::ControlTest {
protected:
    void SetUp() override
    {
        ControlTest::SetUp();
        // Any two pictures of different sizes do for base and thumb.
        stick = CtrlJoystick::create("Puzzle/dianjiquan.png", "Play/ui_line_point.png");
        ASSERT_NE(stick, nullptr);
        stick->SetListener(&heard);
        stage->addChild(stick);
    }

    CtrlJoystick* stick = nullptr;
    Heard heard;
};

TEST_F(CtrlJoystickTest, DirectionsFallIntoEightSectors)
{
    struct Case {
        Vec2 direction;
        const char* said;
    };
    // Each sector is 45 degrees wide and centred on its direction, so right ends at 22.5 degrees.
    // The last two rows sit close to that border: (0.92, 0.39) is about 23.0 degrees and counts as
    // up-right, (0.93, -0.37) is about -21.7 degrees and is still right.
    const Case cases[] = {
        {{1, 0}, "right"},
        {{0.5f, 0.5f}, "up-right"},
        {{0.5f, -0.5f}, "down-right"},
        {{0, 1}, "up"},
        {{0, -1}, "down"},
        {{-1, 0.1f}, "left"},
        {{-0.5f, 0.5f}, "up-left"},
        {{-0.5f, -0.5f}, "down-left"},
        {{0.92f, 0.39f}, "up-right"},
        {{0.93f, -0.37f}, "right"},
    };
    for (const Case& c : cases) {
        heard.said.clear();
        stick->NotityListener(c.direction);
        // One push must give exactly one callback: a diagonal may not report its two sides as
        // well. The assert also guards the index on the next line.
        ASSERT_EQ(heard.said.size(), 1u);
        EXPECT_EQ(heard.said[0], c.said) << c.direction;
    }
    heard.said.clear();
    stick->NotityListener({0, 0});
    EXPECT_TRUE(heard.said.empty()) << "no direction without a push";
}

TEST_F(CtrlJoystickTest, BaseGlidesToTheOriginAfterCreation)
{
    EXPECT_TRUE(stick->isVisible());
    EXPECT_EQ(stick->getBase()->getPosition(), Vec2(125, 125));
    play.step(1);
    // The first frame covers a sixth of the way, from 125 to about 104.17 on both axes.
    EXPECT_TRUE(near(stick->getBase()->getPosition(), Vec2(125, 125) * (5.0f / 6)));
    play.step(120);
    EXPECT_TRUE(near(stick->getBase()->getPosition(), {0, 0}, 0.01f));
}

TEST_F(CtrlJoystickTest, AppearsUnderTheFingerAfterTheHoldAndKeepsTheThumbOnItsCircle)
{
    auto& input = engine::Director::instance().getEventDispatcher();
    const Vec2 finger{300, 300};
    // A new stick is visible from the start, so a short touch and release hides it first.
    // Otherwise its appearing later on would prove nothing.
    input.queueTouchBegan(1, finger);
    play.step();
    input.queueTouchEnded(1, finger);
    play.step();
    EXPECT_FALSE(stick->isVisible()) << "a release hides it";
    heard.said.clear();

    input.queueTouchBegan(2, finger);
    play.step(13);
    input.queueTouchMoved(2, finger + Vec2{1, 0});
    play.step();
    EXPECT_TRUE(stick->isVisible());
    // The base stands at (301, 300), where the move brought the finger, not at (300, 300), where
    // the touch began. That first move gives a start and no direction.
    EXPECT_EQ(stick->getBase()->getPosition(), finger + Vec2(1, 0));
    EXPECT_EQ(heard.said, (std::vector<std::string>{"start"}));

    // Far to the right: the thumb stops on the circle of 1.5 times the spare half-width.
    input.queueTouchMoved(2, finger + Vec2{400, 0});
    play.step();
    const engine::Size base = stick->getBase()->getContentSize();
    const engine::Size thumb = stick->getThumb()->getContentSize();
    // With a base 200 wide and a thumb 80 wide the spare half-width is 60 and the reach 90, so the
    // thumb may hang over the edge of the base.
    const float reach = 1.5f * (base.width - thumb.width) / 2;
    // The thumb's position is in the base's own space, so its distance from rest is measured from
    // the base's anchor in points, not from zero.
    const Vec2 centre = stick->getBase()->getAnchorPointInPoints();
    EXPECT_TRUE(near(stick->getThumb()->getPosition() - centre, {reach, 0}, 0.01f));
    EXPECT_EQ(heard.said.back(), "right");

    input.queueTouchEnded(2, finger + Vec2{400, 0});
    play.step();
    EXPECT_EQ(heard.said.back(), "end");
    EXPECT_FALSE(stick->isVisible());
    EXPECT_EQ(stick->getThumb()->getPosition(), centre);
}

TEST_F(CtrlJoystickTest, DisabledStickClaimsNoTouchAndStaysHidden)
{
    stick->SetEnabled(false);
    EXPECT_FALSE(stick->isVisible());
    auto& input = engine::Director::instance().getEventDispatcher();
    input.queueTouchBegan(1, {300, 300});
    // Longer than the 13 frames that are enough for an enabled stick, so the silence can't come
    // from too short a hold.
    play.step(20);
    input.queueTouchMoved(1, {340, 300});
    play.step();
    input.queueTouchEnded(1, {340, 300});
    play.step();
    EXPECT_FALSE(stick->isVisible());
    EXPECT_TRUE(heard.said.empty());
}

} // namespace
