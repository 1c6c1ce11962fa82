/*
 * Checks how tracks play, queue, cover each other and report to listeners. The fixture puts the
 * test figure on the stage with a recorder on its four listeners; a test then sets animations,
 * advances by whole steps of a sixtieth of a second, and compares the recorded lines or the pose
 * of a bone. Setting an animation reports nothing by itself, so a step has to run before the lines
 * are read. Taking the lines empties the record, so the next take shows only what came since.
 */
#include "SkeletonTestSupport.h"

using namespace engine;
using namespace skeletontest;

namespace {

class SkeletonTracksTest : public SkeletonTest {
protected:
    void SetUp() override
    {
        // The base writes the figure's files, so it has to run before hero() loads them. If the
        // load fails, the assertion ends the set-up and the test body is not run.
        SkeletonTest::SetUp();
        skeleton = hero();
        ASSERT_NE(skeleton, nullptr);
        heard.listenTo(skeleton);
        scene->addChild(skeleton);
    }
    float bodyY() { return skeleton->findBone("body")->getY(); }

    SkeletonAnimation* skeleton = nullptr;
    // The listeners hold this object's address, so it has to stay in place for as long as the
    // skeleton can call them.
    Heard heard;
};

TEST_F(SkeletonTracksTest, CompleteEndsEveryPassWithItsCountAndEndOnlyAOneShot)
{
    skeleton->setAnimation(0, "walk", true);
    skeleton->setAnimation(1, "jump", false);
    steps(29);
    // 29 steps reach 0.483 s: past the attack at 0.25 s, but short of the walk's middle and the
    // jump's end. A track's start is told in the first step that plays it, which is why "event 0
    // step" stands before "start 1".
    EXPECT_EQ(heard.take(), (std::vector<std::string>{"start 0", "event 0 step", "start 1", "event 1 attack"}));
    steps(1);
    EXPECT_EQ(heard.take(), (std::vector<std::string>{"event 0 mid", "complete 1 1", "end 1"}))
        << "half a second is 30 steps";
    steps(29);
    EXPECT_TRUE(heard.take().empty());
    steps(1);
    EXPECT_EQ(heard.take(), (std::vector<std::string>{"event 0 stepEnd", "complete 0 1", "event 0 step"}))
        << "the end of a pass is the start of the next";
    steps(60);
    EXPECT_EQ(
        heard.take(), (std::vector<std::string>{"event 0 mid", "event 0 stepEnd", "complete 0 2", "event 0 step"}))
        << "a loop never ends by itself";
}

TEST_F(SkeletonTracksTest, EveryEventFiresOncePerPassAtAnySpeed)
{
    // Events of "walk" sit at 0, 0.5 and 1 s of each one-second pass.
    struct Row {
        float timeScale;
        int steps;
        int passes; // Whole seconds played.
        bool pastHalf; // Whether the pass under way is past its middle.
    } rows[] = {{1, 100, 1, true}, {10, 20, 3, false}, {100, 2, 3, false}, {1000, 1, 16, true}};
    // The seconds played are steps / 60 * timeScale: one step at 1000 gives 16.67 s, so 16 whole
    // passes and a 17th past its middle. That single step must deliver 17 "step", 17 "mid" and 16
    // "stepEnd" events.
    for (const Row& row : rows) {
        skeleton->setTimeScale(row.timeScale);
        skeleton->setAnimation(0, "walk", true);
        heard.take();
        steps(row.steps);
        EXPECT_EQ(heard.count("complete 0 " + std::to_string(row.passes)), 1) << row.timeScale;
        EXPECT_EQ(heard.count("event 0 step"), row.passes + 1) << row.timeScale;
        EXPECT_EQ(heard.count("event 0 mid"), row.passes + (row.pastHalf ? 1 : 0)) << row.timeScale;
        EXPECT_EQ(heard.count("event 0 stepEnd"), row.passes) << row.timeScale;
    }
}

TEST_F(SkeletonTracksTest, HigherTrackCoversALowerOneUntilItFinishes)
{
    skeleton->setAnimation(0, "walk", true);
    skeleton->setAnimation(1, "jump", false);
    skeleton->setAnimation(2, "wave", false);
    steps(15);
    EXPECT_NEAR(bodyY(), 20 + 25, 0.01) << "the jump writes the body over the walk";
    EXPECT_NEAR(skeleton->findBone("arm")->getRotation(), 90 - 45, 0.01);
    steps(15);
    EXPECT_NEAR(bodyY(), 20 + 10, 0.01) << "once the jump is over, the walk at half a second shows";
    steps(1);
    // The walk sinks from 10 back to 0 in its second half, so one step past the middle takes off
    // 10 / 30, about 0.33.
    EXPECT_NEAR(bodyY(), 20 + 10 - 10 * (1 / 60.f) / 0.5f, 0.01);
    EXPECT_NEAR(skeleton->findBone("arm")->getRotation(), 0, 0.01) << "what only a finished one-shot keyed holds";
}

TEST_F(SkeletonTracksTest, QueuedAnimationStartsWhenTheOneBeforeItEndsOrAtOnceOnAnEmptyTrack)
{
    skeleton->setAnimation(0, "jump", false);
    skeleton->addAnimation(0, "walk", true);
    EXPECT_EQ(skeleton->getCurrentAnimationName(0), "jump");
    steps(30);
    EXPECT_EQ(skeleton->getCurrentAnimationName(0), "walk");
    EXPECT_EQ(heard.take(),
        (std::vector<std::string>{"start 0", "event 0 attack", "complete 0 1", "end 0", "start 0", "event 0 step"}));
    steps(15);
    EXPECT_NEAR(bodyY(), 20 + 5, 0.01) << "the walk has played a quarter second";

    skeleton->addAnimation(3, "wave", false, 0.5f);
    EXPECT_EQ(skeleton->getCurrentAnimationName(3), "wave") << "an empty track takes it at once";
    steps(29);
    EXPECT_EQ(heard.count("start 3"), 0) << "it waits out its delay";
    steps(1);
    EXPECT_EQ(heard.count("start 3"), 1);

    // Behind a loop, the queued one takes over when the pass under way ends.
    skeleton->addAnimation(0, "jump", false);
    heard.take();
    // The walk is at 0.75 s by now, so 15 steps finish its pass and leave 25 for the jump. That is
    // short of the jump's 30; its own completion would also read "complete 0 1" and spoil the
    // count.
    steps(40);
    EXPECT_EQ(skeleton->getCurrentAnimationName(0), "jump");
    EXPECT_EQ(heard.count("complete 0 1"), 1);
    EXPECT_EQ(heard.count("end 0"), 0) << "the loop was not a one-shot";
}

TEST_F(SkeletonTracksTest, ClearingOrReplacingATrackFiresNeitherCompleteNorEnd)
{
    skeleton->setAnimation(1, "jump", false);
    skeleton->setAnimation(2, "jump", false);
    steps(10);
    skeleton->clearTrack(1);
    skeleton->setAnimation(2, "wave", true);
    // Ten steps were played before, so 20 more pass both the attack at step 15 and the jump's end
    // at step 30. The new wave is still inside its first half second, so a "complete 2 1" could
    // only come from the jump.
    steps(20);
    EXPECT_EQ(heard.count("complete 1 1") + heard.count("end 1") + heard.count("event 1 attack"), 0);
    EXPECT_EQ(heard.count("complete 2 1") + heard.count("end 2") + heard.count("event 2 attack"), 0);
    EXPECT_EQ(skeleton->getCurrentAnimationName(1), "");
    EXPECT_NEAR(bodyY(), 20 + 50 * 10 / 30.f, 0.01) << "clearing leaves the pose where it was";
    skeleton->clearTracks();
    steps(60);
    EXPECT_EQ(heard.count("complete 2 1"), 0);
}

TEST_F(SkeletonTracksTest, ListenersChangeTracksFromInsideTheirCalls)
{
    int jumps = 0;
    skeleton->setCompleteListener([&](int track, int) {
        // The first two completions restart the jump and the third lets it end, which takes about
        // 90 of the 100 steps.
        if (track == 1 && ++jumps < 3)
            skeleton->setAnimation(1, "jump", false);
    });
    skeleton->setAnimation(1, "jump", false);
    steps(100);
    EXPECT_EQ(jumps, 3) << "a jump restarted from its own completion plays again";
    EXPECT_EQ(heard.count("end 1"), 1) << "a restarted jump does not also end; the last one does";
    heard.take();

    // Replacing a track from an event silences the rest of what it played, even within the same step.
    heard.listenTo(skeleton);
    // This replaces the event recorder that listenTo has just set, so these lines carry no track
    // number. The completion and end recorders are back in place, so their silence below means
    // something.
    skeleton->setEventListener([&](int track, const SkeletonEventData& e) {
        heard.add("event " + e.name);
        if (e.name == "attack")
            skeleton->setAnimation(track, "walk", true);
    });
    skeleton->setTimeScale(40); // Two thirds of a second a step: the whole jump passes in one.
    skeleton->setAnimation(1, "jump", false);
    steps(1);
    EXPECT_EQ(heard.take(), (std::vector<std::string>{"start 1", "event attack"}))
        << "the jump's completion and end in that step are not heard";
    steps(1);
    EXPECT_EQ(heard.take(), (std::vector<std::string>{"start 1", "event step", "event mid"}));
}

TEST_F(SkeletonTracksTest, ListenerMayRemoveTheSkeletonFromTheStage)
{
    steps(1); // Only the stage holds it now.
    WeakPtr<SkeletonAnimation> weak(skeleton);
    int calls = 0;
    skeleton->setEventListener([&](int, const SkeletonEventData&) {
        ++calls;
        skeleton->removeFromParent();
    });
    skeleton->setAnimation(0, "walk", true);
    skeleton->setTimeScale(1000);
    // The first call lets the skeleton be destroyed, so after this the fixture's pointer must not
    // be used and only the weak one is asked. At this speed a single step would otherwise deliver
    // 50 events.
    steps(2);
    EXPECT_EQ(calls, 1) << "nothing more is delivered to a skeleton that left";
    EXPECT_EQ(weak.get(), nullptr) << "and it is gone once the call returned";
}

TEST_F(SkeletonTracksTest, UnknownNameOrTrackPlaysNothingAndIsLoggedOnce)
{
    skeleton->setAnimation(0, "walk", true);
    EXPECT_FALSE(skeleton->setAnimation(0, "nope", false));
    EXPECT_FALSE(skeleton->addAnimation(0, "nope", false));
    EXPECT_FALSE(skeleton->setAnimation(13, "walk", false));
    EXPECT_FALSE(skeleton->setAnimation(-1, "walk", false));
    EXPECT_EQ(skeleton->getCurrentAnimationName(0), "walk") << "the track is untouched";
    EXPECT_EQ(std::count_if(problems.begin(), problems.end(),
                  [](const std::string& p) { return p.find("no animation named nope") != std::string::npos; }),
        1);
    EXPECT_TRUE(logged("SpineAni/hero.json: track 13 does not exist"));
    skeleton->clearTracks();
    EXPECT_FALSE(skeleton->setAnimation(5, "nope", false));
    steps(120);
    EXPECT_EQ(heard.count("complete 5 1"), 0);
}

TEST_F(SkeletonTracksTest, TimeScaleSetsTheSpeedAndZeroHoldsStill)
{
    skeleton->setTimeScale(2);
    skeleton->setAnimation(1, "jump", false);
    steps(15);
    EXPECT_EQ(heard.count("end 1"), 1);
    skeleton->setTimeScale(0);
    skeleton->setAnimation(0, "walk", true);
    steps(30);
    // Time stands still but the pose is still written: the walk's first key brings the body down
    // to 20 from the 70 where the jump left it.
    EXPECT_NEAR(bodyY(), 20, 0.01);
    skeleton->setTimeScale(-1);
    EXPECT_EQ(skeleton->getTimeScale(), 0) << "a negative speed is refused";
}

TEST_F(SkeletonTracksTest, PausedOrOffStageSkeletonDoesNotPlay)
{
    skeleton->setAnimation(0, "walk", true);
    skeleton->pause();
    steps(15);
    EXPECT_NEAR(bodyY(), 20, 0.01);
    skeleton->resume();
    steps(15);
    EXPECT_NEAR(bodyY(), 25, 0.01);

    // The stage holds the last reference, so without this one the removal would destroy the
    // skeleton. The walk keeps its place at a quarter second and plays on from there after the
    // return.
    skeleton->retain();
    skeleton->removeFromParentAndCleanup(false);
    steps(15);
    EXPECT_NEAR(bodyY(), 25, 0.01);
    scene->addChild(skeleton);
    skeleton->release();
    steps(15);
    EXPECT_NEAR(bodyY(), 30, 0.01);

    // Nothing else owns this skeleton while it stays off the stage for 60 steps, so the test holds
    // a reference itself.
    RefPtr<SkeletonAnimation> waiting(hero());
    waiting->setAnimation(0, "jump", false);
    steps(60);
    EXPECT_NEAR(waiting->findBone("body")->getY(), 20, 0.01) << "it waits until it enters";
    scene->addChild(waiting.get());
    steps(15);
    EXPECT_NEAR(waiting->findBone("body")->getY(), 45, 0.01);
}

} // namespace
