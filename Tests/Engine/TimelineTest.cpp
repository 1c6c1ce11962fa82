/*
 * Plays small keyed timelines against layouts written as text and checks what they write to the
 * nodes and which events they fire, in what order. The fixture loads a layout and its timeline as
 * separate objects; runAction ties the timeline to a node, and a play or goto call then sets it
 * going. Time passes through steps(), which at speed 1 moves a playing timeline one frame a step,
 * so step counts and frame numbers can be compared directly.
 */
#include "UiTestSupport.h"

#include <cmath>

using namespace uitest;

namespace {

// A node "box" that moves from x 0 at frame 0 to x 100 at frame 10 and fades in meanwhile, with events
// on the first, a middle and the last frame of "walk", and a second animation "rest" after it.
const char* const kWalker = R"(layout
  node box pos=50,50
timeline
  animation walk 0 10
  animation rest 20 30
  event first 0
  event middle 5
  event last 10
  event resting 25
  track box
    pos 0:0,0 10:100,0 20:100,0 30:0,0
    opacity 0:0 10:255
)";

class TimelineTest : public UiTest {
protected:
    // The timeline is loaded but not run here, so each test decides when and on which node to run
    // it. A failed ASSERT_TRUE in SetUp makes gtest skip the test body, so the tests use root and
    // timeline unchecked.
    void SetUp() override
    {
        UiTest::SetUp();
        root = layout("walker.csb", kWalker);
        ASSERT_TRUE(root);
        scene->addChild(root);
        box = root->getChildByName("box");
        timeline = loadTimeline("walker.csb");
        ASSERT_TRUE(timeline);
        // Reading x inside the handler shows whether an event's frame was applied before the event
        // fired. ASSERT_TRUE returns from the lambda only, not from the test.
        timeline->setFrameEventCallFunc([this](Frame* frame) {
            auto* event = dynamic_cast<EventFrame*>(frame);
            ASSERT_TRUE(event);
            events.push_back(event->getEvent());
            xAtEvent.push_back(box->getPositionX());
        });
    }

    // Steps until the timeline stops playing, at most `limit` steps; returns how many it took.
    int playOut(int limit = 1000)
    {
        // A timeline that is already stopped gives 0. The limit ends the loop for one that does
        // not stop by itself, so a fault shows as a wrong count and not as a hang.
        int n = 0;
        while (timeline->isPlaying() && n < limit) {
            steps();
            ++n;
        }
        return n;
    }

    LayoutRoot* root = nullptr;
    Node* box = nullptr;
    TimelineAction* timeline = nullptr;
    // The SetUp handler fills this together with xAtEvent, so entry i of both belongs to the same
    // event; a test that sets its own handler replaces that recording.
    std::vector<std::string> events;
    std::vector<float> xAtEvent;
};

TEST_F(TimelineTest, RunningAppliesFrameZeroAndThenStaysSilentUntilPlayed)
{
    EXPECT_EQ(box->getPositionX(), 50) << "the layout's own value until the timeline runs";
    root->runAction(timeline);
    EXPECT_EQ(box->getPosition(), Vec2(0, 0)) << "frame 0 is applied when it is run";
    EXPECT_EQ(box->getOpacity(), 0);
    box->setPosition(7, 7);
    steps(40);
    EXPECT_EQ(box->getPosition(), Vec2(7, 7)) << "an unplayed timeline writes nothing";
    EXPECT_TRUE(events.empty()) << "and fires nothing";
    EXPECT_FALSE(timeline->isPlaying());
}

TEST_F(TimelineTest, RunsOnTheLayoutsParentAndLeavesANestedLayoutToItsOwnTimeline)
{
    // Written before the outer layout is loaded, because that one includes it by name. Both have a
    // node called "box", so the checks can tell whether a track reaches into the nested layout.
    writeFile("inner.csb",
        "layout\n  node box pos=5,5\ntimeline\n  animation spin 0 4\n  track box\n"
        "    rotation 0:0 4:90\n");
    LayoutRoot* outer = layout("outer.csb",
        "layout\n  node box\n  include nested file=inner.csb pos=300,0\n"
        "timeline\n  animation slide 0 4\n  track box\n    pos 0:0,0 4:40,0\n"
        "  track nested\n    scale 0:1 4:2\n");
    ASSERT_TRUE(outer);
    Node* holder = Node::create();
    scene->addChild(holder);
    holder->addChild(outer);
    Node* nested = outer->getChildByName("nested");
    Node* innerBox = nested->getChildByName("box");

    auto* slide = loadTimeline("outer.csb");
    holder->runAction(slide);
    slide->play("slide", false);
    steps(10);
    EXPECT_EQ(outer->getChildByName("box")->getPositionX(), 40);
    EXPECT_EQ(nested->getScaleX(), 2) << "the outer timeline may key the nested layout's root";
    EXPECT_EQ(innerBox->getPosition(), Vec2(5, 5)) << "but not what lies inside it";
    EXPECT_EQ(innerBox->getRotation(), 0);

    auto* spin = loadTimeline("inner.csb");
    nested->runAction(spin);
    spin->play("spin", false);
    steps(10);
    EXPECT_EQ(innerBox->getRotation(), 90);
    EXPECT_EQ(outer->getChildByName("box")->getPositionX(), 40);
}

TEST_F(TimelineTest, EachLoadIsIndependent)
{
    LayoutRoot* second = loadLayout("walker.csb");
    scene->addChild(second);
    auto* other = loadTimeline("walker.csb");
    ASSERT_NE(other, timeline);
    root->runAction(timeline);
    second->runAction(other);
    timeline->play("walk", false);
    steps(5);
    // Five of ten frames give x 50. The second box reads 0, not the layout's 50, because running
    // its timeline applied frame 0.
    EXPECT_EQ(box->getPositionX(), 50);
    EXPECT_EQ(second->getChildByName("box")->getPositionX(), 0) << "the other load was never played";
    EXPECT_FALSE(other->isPlaying());
}

TEST_F(TimelineTest, WritesOnlyWhatItKeysAndLeavesHeldValuesToTheCode)
{
    root->runAction(timeline);
    box->setScale(3);
    box->setRotation(12);
    box->setVisible(false);
    timeline->play("rest", false); // Frames 20 to 30: x 100 back to 0; opacity holds at 255.
    steps();
    // Changed once the animation is under way: if a held value were written on each frame, the
    // next four steps would put 255 back. Five steps in all reach frame 25, where x is halfway
    // from 100 to 0.
    box->setOpacity(40);
    steps(4);
    EXPECT_EQ(box->getScale(), 3);
    EXPECT_EQ(box->getRotation(), 12);
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(box->getOpacity(), 40) << "a value that holds still is not written again";
    EXPECT_FLOAT_EQ(box->getPositionX(), 50);
}

TEST_F(TimelineTest, AFinishedAnimationHoldsItsLastPoseAndWritesNoMore)
{
    root->runAction(timeline);
    timeline->play("walk", false);
    int taken = playOut();
    EXPECT_EQ(taken, 10) << "ten frames at one frame a step";
    EXPECT_EQ(box->getPosition(), Vec2(100, 0)) << "ends exactly on its last key";
    EXPECT_EQ(box->getOpacity(), 255);
    box->setPosition(1, 2);
    steps(30);
    EXPECT_EQ(box->getPosition(), Vec2(1, 2)) << "code moves the node after the end";
    EXPECT_EQ(timeline->getCurrentFrame(), 10);
}

TEST_F(TimelineTest, EveryEventFiresOncePerPassAfterItsFrameIsAppliedAtAnySpeed)
{
    root->runAction(timeline);
    // A speed of 0.6 goes from about 4.8 to 5.4, past the event at 5, while 25 covers all ten
    // frames in one step. The x values must not differ, so each event's own frame has to be
    // applied before its handler runs, not just the frame where the step ends.
    for (float speed : {0.25f, 0.6f, 1.f, 3.f, 7.f, 25.f}) {
        events.clear();
        xAtEvent.clear();
        timeline->setTimeSpeed(speed);
        timeline->play("walk", false);
        playOut();
        EXPECT_EQ(events, (std::vector<std::string>{"first", "middle", "last"})) << "speed " << speed;
        EXPECT_EQ(xAtEvent, (std::vector<float>{0, 50, 100})) << "speed " << speed;
    }
}

TEST_F(TimelineTest, ALoopFiresItsFirstAndLastFramesOnEveryPass)
{
    root->runAction(timeline);
    int passes = 0;
    timeline->setLastFrameCallFunc([&] { ++passes; });
    timeline->play("walk", true);
    steps(25); // Two whole passes of ten frames, and half of the third.
    EXPECT_EQ(passes, 2);
    // The turn from frame 10 back to 0 takes no step of its own: steps 10 and 20 end a pass, and
    // step 25 stands at frame 5, where x is 50.
    EXPECT_EQ(
        events, (std::vector<std::string>{"first", "middle", "last", "first", "middle", "last", "first", "middle"}));
    EXPECT_TRUE(timeline->isPlaying());
    EXPECT_FLOAT_EQ(box->getPositionX(), 50);
}

TEST_F(TimelineTest, PlayingRestartsClearsAPauseAndDropsTheRestOfWhatWasPlaying)
{
    writeFile("twins.csb",
        "layout\n  node box\ntimeline\n  animation a 0 10\n  animation b 20 30\n"
        "  event one 4\n  event two 4\n  event three 8\n  event inB 20\n  track box\n"
        "    pos 0:0,0 30:300,0\n");
    LayoutRoot* twins = loadLayout("twins.csb");
    scene->addChild(twins);
    auto* t = loadTimeline("twins.csb");
    twins->runAction(t);
    std::vector<std::string> heard;
    t->setFrameEventCallFunc([&](Frame* frame) {
        const std::string& name = static_cast<EventFrame*>(frame)->getEvent();
        heard.push_back(name);
        if (name == "one")
            t->play("b", false);
    });
    t->play("a", false);
    t->setTimeSpeed(10); // The whole of "a" in one step.
    steps();
    // Playing "b" from the handler poses frame 20 at once, and at 10 units a frame x is 200. The
    // event "inB" on that frame is not heard yet: it waits for a step in which "b" plays.
    EXPECT_EQ(heard, (std::vector<std::string>{"one"})) << "\"two\" and \"three\" are dropped";
    EXPECT_EQ(twins->getChildByName("box")->getPositionX(), 200) << "\"b\" starts at its first frame";
    t->setTimeSpeed(1);
    t->pause();
    steps(3);
    EXPECT_EQ(twins->getChildByName("box")->getPositionX(), 200);
    t->play("b", false);
    EXPECT_TRUE(t->isPlaying()) << "playing clears a pause";
    steps();
    EXPECT_EQ(heard, (std::vector<std::string>{"one", "inB"}));
}

TEST_F(TimelineTest, AHandlerMayPlayTheSameAnimationAgain)
{
    root->runAction(timeline);
    int replays = 0;
    timeline->setFrameEventCallFunc([&](Frame* frame) {
        // The bound keeps the handler from replaying for ever, since each pass fires "last" again.
        // Two replays after the first pass make 3 times 10 frames, so a replay costs no extra
        // step.
        if (static_cast<EventFrame*>(frame)->getEvent() == "last" && replays < 2) {
            ++replays;
            timeline->play("walk", false);
        }
    });
    timeline->play("walk", false);
    int taken = playOut();
    EXPECT_EQ(replays, 2);
    EXPECT_EQ(taken, 30) << "three whole passes";
    EXPECT_EQ(box->getPositionX(), 100);
}

TEST_F(TimelineTest, AHandlerThatPausesLeavesTheOtherEventsOfItsFrameForTheResume)
{
    // A cue that waits for the player, keyed on the frame of another event: both fire, in file order.
    writeFile("cue.csb",
        "layout\n  node box\ntimeline\n  animation show 0 10\n  event wait 5\n  event chime 5\n"
        "  event done 10\n  track box\n    pos 0:0,0 10:100,0\n");
    LayoutRoot* cue = loadLayout("cue.csb");
    ASSERT_TRUE(cue);
    scene->addChild(cue);
    TimelineAction* show = loadTimeline("cue.csb");
    ASSERT_TRUE(show);
    cue->runAction(show);
    std::vector<std::string> heard;
    show->setFrameEventCallFunc([&](Frame* frame) {
        heard.push_back(static_cast<EventFrame*>(frame)->getEvent());
        if (heard.back() == "wait")
            show->pause();
    });
    show->play("show", false);
    // Playback stops at frame 5 with "chime" still owed. After the resume "chime" comes first,
    // "wait" is not repeated, and "done" follows at frame 10.
    steps(20);
    EXPECT_EQ(heard, (std::vector<std::string>{"wait"}));
    show->resume();
    steps(20);
    EXPECT_EQ(heard, (std::vector<std::string>{"wait", "chime", "done"}));
}

TEST_F(TimelineTest, ResumingAFinishedOrUnplayedTimelineDoesNothing)
{
    root->runAction(timeline);
    timeline->resume();
    EXPECT_FALSE(timeline->isPlaying());
    timeline->play("walk", false);
    steps(4);
    timeline->pause();
    steps(10);
    EXPECT_EQ(timeline->getCurrentFrame(), 4) << "a pause stops it where it stands";
    timeline->resume();
    steps(2);
    EXPECT_EQ(timeline->getCurrentFrame(), 6);
    playOut();
    // The timeline has run out at frame 10, so a resume that restarted it or wrote the pose again
    // would move the box off (3, 3).
    box->setPosition(3, 3);
    timeline->resume();
    steps(5);
    EXPECT_FALSE(timeline->isPlaying());
    EXPECT_EQ(box->getPosition(), Vec2(3, 3));
}

TEST_F(TimelineTest, AFramePosedBeforeRunningIsWhatRunningApplies)
{
    // The timeline is not yet tied to a node, so the frame has to be kept until it is run; frame 3
    // then gives x 30 where frame 0 would give 0.
    timeline->gotoFrameAndPause(3);
    root->runAction(timeline);
    EXPECT_FLOAT_EQ(box->getPositionX(), 30);
    steps(10);
    EXPECT_TRUE(events.empty());
    timeline->resume();
    steps(3);
    EXPECT_FALSE(timeline->isPlaying()) << "a posed timeline has nothing to resume";
    // With only a start frame the play runs on beyond "walk" to frame 30, passing the events at 10
    // and 25 but not those at 0 and 5.
    timeline->gotoFrameAndPlay(8, false);
    playOut();
    EXPECT_EQ(events, (std::vector<std::string>{"last", "resting"})) << "from frame 8 to the timeline's end";
}

TEST_F(TimelineTest, AnUnknownAnimationIsLoggedAndChangesNothing)
{
    root->runAction(timeline);
    timeline->play("walk", true);
    steps(3);
    // There is no "fly" in kWalker. The call must leave "walk" playing at frame 3, neither stopped
    // nor restarted.
    timeline->play("fly", false);
    EXPECT_TRUE(logged("walker.csb")) << "the file is named";
    EXPECT_TRUE(logged("fly"));
    EXPECT_TRUE(timeline->isPlaying());
    EXPECT_EQ(timeline->getCurrentFrame(), 3);
}

TEST_F(TimelineTest, PausingTheNodePausesItsTimeline)
{
    root->runAction(timeline);
    timeline->play("walk", false);
    steps(2);
    // This pauses the node the action runs on, not the timeline itself. The steps missed meanwhile
    // are not made up for: the first one after the resume goes from frame 2 to 3.
    root->pause();
    steps(5);
    EXPECT_EQ(timeline->getCurrentFrame(), 2);
    root->resume();
    steps(1);
    EXPECT_EQ(timeline->getCurrentFrame(), 3);
}

TEST_F(TimelineTest, AnimationEndCallbackFiresForItsAnimationOnly)
{
    root->runAction(timeline);
    std::vector<std::string> ends;
    timeline->setAnimationEndCallFunc("walk", [&] { ends.push_back("walk"); });
    timeline->setAnimationEndCallFunc("rest", [&] { ends.push_back("rest"); });
    timeline->play("rest", false);
    playOut();
    timeline->play("walk", false);
    playOut();
    // These are the very frames of "walk", but not played by name, so its end callback must not
    // fire a second time.
    timeline->gotoFrameAndPlay(0, 10, false);
    playOut();
    EXPECT_EQ(ends, (std::vector<std::string>{"rest", "walk"})) << "a frame range is no named animation";
}

} // namespace

namespace {

TEST_F(TimelineTest, AHandlerMayRemoveTheLayoutItAnimates)
{
    root->runAction(timeline);
    WeakPtr<Node> weakRoot(root);
    timeline->setFrameEventCallFunc([&](Frame* frame) {
        events.push_back(static_cast<EventFrame*>(frame)->getEvent());
        // The removal comes in the middle of the timeline's own step, at frame 5. The 20 steps
        // would go on to fire "last" at frame 10 if the timeline kept playing without its layout.
        if (events.back() == "middle")
            frame->getNode()->removeFromParent();
    });
    timeline->play("walk", false);
    steps(20);
    EXPECT_EQ(events, (std::vector<std::string>{"first", "middle"})) << "nothing more once it is gone";
    EXPECT_FALSE(weakRoot) << "the layout went with its last reference";
}

} // namespace

namespace {

TEST_F(TimelineTest, ATimelineRunOnAParentBeforeItsLayoutArrivesFindsItWhenPlayed)
{
    Node* form = Node::create();
    scene->addChild(form);
    // The form has no child yet, so no layout can be found at this point. The search has to
    // succeed later, on play, when root is under form.
    form->runAction(timeline);
    root->removeFromParentAndCleanup(false);
    form->addChild(root);
    timeline->play("walk", false);
    playOut();
    EXPECT_EQ(box->getPositionX(), 100);
    EXPECT_EQ(events.size(), 3u);
    // gtest evaluates the message only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(TimelineTest, ATimelinePlayedAwayFromItsLayoutIsLogged)
{
    Node* stranger = Node::create();
    scene->addChild(stranger);
    stranger->runAction(timeline);
    EXPECT_TRUE(problems.empty()) << "not yet: the layout may still be added";
    timeline->play("walk", false);
    EXPECT_TRUE(logged("walker.csb"));
    // Not even frame 0 was applied, which would have set x to 0.
    steps(20);
    EXPECT_EQ(box->getPositionX(), 50) << "nothing was animated";
}

} // namespace
