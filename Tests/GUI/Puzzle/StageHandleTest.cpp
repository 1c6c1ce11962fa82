// The one handle a mechanism has on its stage: the factory gives every obstacle the running stage and a copy its
// template's; sounds take the road their call names; the controls come back however a hold ends, once the last
// hold ends, and only to the screen they were taken from.

#include "MechanismStageSupport.h"
#include "RecordingStage.h"

#include "GUI/Puzzle/Mechanisms/ControlsHold.h"
#include "GUI/Puzzle/Obstacles/PlainObstacles.h"
#include "GUI/Puzzle/RunningStage.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using Held = Stage::Held;

class StageHandleTest : public obstest::MechanismStageTest<obstest::DeathRecordingRunner, obstest::ShakeRecordingForm> {
protected:
    StageHandleTest()
        : MechanismStageTest("generics", obstest::ObstacleTest::kGameLevel)
    { }

    obstest::RecordingStage recording;
};

TEST_F(StageHandleTest, EveryObstacleStandsInTheRunningStageFromItsMakingAndACopyTakesItsTemplates)
{
    BaseObsControl* made = make<GrondObsControl>("generics", "plain");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(&made->stage(), &RunningStage::instance());
    auto* byHand = GrondObsControl::createInst();
    EXPECT_EQ(&byHand->stage(), &RunningStage::instance()) << "made by a mechanism, outside the factory";

    // Up to here both obstacles stand on the running stage, so a clone that left the stage alone
    // would go unnoticed. Giving only the template another stage makes the copy's change visible.
    made->setStage(recording);
    byHand->cloneWithObs(made);
    EXPECT_EQ(&byHand->stage(), &recording);
}

TEST_F(StageHandleTest, AnAdventureBeingMadeMakesTheRunningStageTheOneItsObstaclesStandIn)
{
    // Nothing but the making of a runner may say it: the program leaves out what no code of it names.
    Stage::setRunning(Stage::none());
    EXPECT_EQ(&make<GrondObsControl>("generics", "plain")->stage(), &Stage::none());
    // The adventure is not used again: constructing it must be enough to set the running stage.
    // The obstacle made just before got Stage::none(), so the stage is read when an obstacle is
    // made.
    const obstest::DeathRecordingRunner adventure;
    EXPECT_EQ(&make<GrondObsControl>("generics", "plain")->stage(), &RunningStage::instance());
}

TEST_F(StageHandleTest, PartnersAreFoundOnTheObstaclesOwnStage)
{
    BaseObsControl* seeker = make<GrondObsControl>("generics", "plain");
    BaseObsControl* partner = make<GrondObsControl>("generics", "plain");
    seeker->setStage(recording);
    // The partner itself stays on the running stage and is entered by hand in the recording, so
    // finding it shows that the search goes through the seeker's stage. It is entered as a solid
    // only, so the trigger search for the same name gives null and a log entry.
    recording.solids["gate"] = partner;
    EXPECT_EQ(seeker->findSolid<GrondObsControl>("gate"), partner);
    play.expectLog("finds no trigger \"gate\"");
    EXPECT_EQ(seeker->findTrigger<GrondObsControl>("gate"), nullptr);
}

TEST_F(StageHandleTest, EachSoundTakesTheRoadItsCallNamesAndAPlayingSoundIsNotStartedAgain)
{
    BaseObsControl* owner = make<GrondObsControl>("generics", "plain");
    owner->setStage(recording);
    owner->playSound(SoundRoad::Stage, "before");
    // From here on the stage road is silent, and playTheSound with it, while the straight road
    // still sounds. So "before" is recorded, but "stage" and "stage road" are not.
    owner->setHaveShowResultForm(true);
    owner->playTheSound("stage");
    owner->playSound(SoundRoad::Stage, "stage road");
    owner->playSound(SoundRoad::Straight, "straight road");
    owner->playUnlessPlaying(SoundRoad::Straight, "straight road");
    owner->playUnlessPlaying(SoundRoad::Straight, "loop");
    owner->playUnlessPlaying(SoundRoad::Straight, "loop");
    EXPECT_EQ(recording.sounds, (std::vector<std::string>{"before", "straight road", "loop"}));
    owner->stopTheSound("loop");
    owner->playUnlessPlaying(SoundRoad::Straight, "loop");
    EXPECT_EQ(recording.sounds.back(), "loop");
    // The last sound was "loop" before the restart too, so only the count, 3 before and 4 now,
    // shows that stopping it let it start again.
    EXPECT_EQ(recording.sounds.size(), 4u);
}

TEST_F(StageHandleTest, AHoldGivesTheControlsBackOnceWhicheverWayItEnds)
{
    struct Ending {
        const char* name;
        std::function<void(ControlsHold&)> end;
    };
    const Ending endings[] = {
        {"let go", [](ControlsHold& hold) { hold.release(); }},
        {"let go twice",
            [](ControlsHold& hold) {
                hold.release();
                hold.release();
            }},
        {"replaced by an empty hold", [](ControlsHold& hold) { hold = ControlsHold(); }},
        {"moved into a hold that then goes", [](ControlsHold& hold) { ControlsHold taken(std::move(hold)); }},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        obstest::RecordingStage stageOfOne;
        {
            ControlsHold hold = stageOfOne.holdControls(Held::Controls);
            EXPECT_TRUE(hold.holds());
            EXPECT_FALSE(stageOfOne.controlsOn);
            ending.end(hold);
            EXPECT_FALSE(hold.holds());
            EXPECT_TRUE(stageOfOne.controlsOn);
        }
        // Read after the inner scope has closed, so a destructor that gave the controls back a
        // second time would make this 2.
        EXPECT_EQ(stageOfOne.controlsGivenBack, 1);
    }
    obstest::RecordingStage stageOfOne;
    {
        ControlsHold kept = stageOfOne.holdControls(Held::Controls);
    }
    EXPECT_TRUE(stageOfOne.controlsOn) << "the keeper went";
    ControlsHold first = stageOfOne.holdControls(Held::Controls);
    // The right side is evaluated first, so for a moment two holds are open; then the assignment
    // ends the old one. The count reaches 2, one for the hold that left its scope and one for
    // this, yet the controls stay off because the new hold is still open.
    first = stageOfOne.holdControls(Held::Controls);
    EXPECT_EQ(stageOfOne.controlsGivenBack, 2) << "a new hold in its place ends the first";
    EXPECT_FALSE(stageOfOne.controlsOn);
}

TEST_F(StageHandleTest, TheRunningStageGivesTheControlsBackToTheFormItTookThemFromAndNoOther)
{
    RunningStage& running = RunningStage::instance();
    form->setWinTouchEnabel(true);
    ControlsHold hold = running.holdControls(Held::Controls);
    EXPECT_FALSE(form->isWinTouchEnabled());
    hold.release();
    EXPECT_TRUE(form->isWinTouchEnabled());
    hold = running.holdControls(Held::Controls);
    hold = running.holdControls(Held::Controls);
    EXPECT_FALSE(form->isWinTouchEnabled()) << "a hold put in place of another keeps them";
    hold.release();
    EXPECT_TRUE(form->isWinTouchEnabled());

    hold = running.holdControls(Held::Controls);
    // The hold outlives the form it was taken from. The next form starts with touch off, so a
    // release that reached it would turn touch on and fail the last check.
    form.reset();
    form = engine::make<obstest::ShakeRecordingForm>();
    form->setWinTouchEnabel(false);
    hold.release();
    EXPECT_FALSE(form->isWinTouchEnabled()) << "the form that followed keeps its own controls";
}

} // namespace
