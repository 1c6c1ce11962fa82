// The mechanisms of the fifth level that the later levels share, on a small map of their own: the small
// spider, the garden gate, the cannon with its shells, sound zone and start trigger, the sinking beam and
// floating block, and the lift crank with its lift and the crank door. The stage is an adventure form whose
// runner keeps its two lists and writes down what is asked of it.

#include "FingerCircles.h"
#include "MechanismStageSupport.h"

#include "Animation/SkeletonAnimation.h"
#include "Common/SoundManage.h"
#include "Entity/Player.h"
#include "GUI/Puzzle/PuzzleObses5/AltarAndPlainInLevel5.h"
#include "GUI/Puzzle/PuzzleObses5/CannonInLevel5.h"
#include "GUI/Puzzle/PuzzleObses5/CastleTriggerInLevel5.h"
#include "GUI/Puzzle/PuzzleObses5/DrawbridgeInLevel5.h"
#include "GUI/Puzzle/PuzzleObses5/FlowerPotsInLevel5.h"
#include "GUI/Puzzle/PuzzleObses5/GardenGateInLevel5.h"
#include "GUI/Puzzle/PuzzleObses5/GateDogInLevel5.h"
#include "GUI/Puzzle/PuzzleObses5/LampGridsInLevel5.h"
#include "GUI/Puzzle/PuzzleObses5/LiftCrankInLevel5.h"
#include "GUI/Puzzle/PuzzleObses5/PictureFramesInLevel5.h"
#include "GUI/Puzzle/PuzzleObses5/QuestionGameInLevel5.h"
#include "GUI/Puzzle/PuzzleObses5/RuneCartInLevel5.h"
#include "GUI/Puzzle/PuzzleObses5/SinkingPlatformsInLevel5.h"
#include "GUI/Puzzle/PuzzleObses5/SmallSpiderInLevel5.h"
#include "GUI/Puzzle/PuzzleObses5/TurntableInLevel5.h"
#include "GUI/Puzzle/PuzzleObses5/WaterCellarInLevel5.h"
#include "Ui/ImageView.h"
#include "Ui/LayoutLoader.h"
#include "Ui/Timeline.h"

#include <algorithm>
#include <vector>

namespace {

using engine::Vec2;

// The adventure form, unbuilt: it writes down whether input is on.
class PartRecordingForm : public obstest::ShakeRecordingForm {
public:
    // Writes the flag down and does not call the base, so the unbuilt form is never asked to
    // switch real input. The lift test reads it to see that boarding turned input off.
    void setWinTouchEnabel(bool on) override { inputOn = on; }
    // Starts true, so a false read later can only come from a call made during the test.
    bool inputOn = true;
};

class Level5MechanismsTest : public obstest::MechanismStageTest<obstest::DeathRecordingRunner, PartRecordingForm> {
protected:
    // Level5AltarTest has its own base class and repeats this map name and the level number as
    // literals; change them in both places.
    static constexpr const char* kMap = "level5mechs";
    static constexpr int kLevel = 5;
    // Handed to the update calls that tests make by hand. In float it lies a hair above a
    // sixtieth, so sums over many frames are compared with a tolerance, and divisions by it that
    // are cast to int come out one lower than expected.
    static constexpr float kFrame = 1.f / 60;

    Level5MechanismsTest()
        : MechanismStageTest(kMap, kLevel)
    { }

    // Looks a sound up by name alone, so it cannot tell which of two objects sharing a sound is
    // making it. Tests that use it keep other sources of the same sound silent or off the stage.
    bool playing(const char* sound) const { return SoundManage::instance()->findPlaySound(sound); }

    // A finger going round a centre, from one angle to another (degrees counter-clockwise), in steps.
    void circle(int finger, Vec2 centre, float radius, float fromDegrees, float toDegrees, int steps)
    {
        // Neither presses nor lifts: the caller presses at fromDegrees first, and the first move
        // already lies one step on. From 0 to 90 in 6 steps the finger goes to 15, 30 and so on up
        // to 90; a target below the start goes clockwise. The product is taken before the
        // division, so the fraction stays in float; i / steps by itself would be integer division
        // and give 0 until the last step.
        for (int i = 1; i <= steps; ++i)
            moveFinger(finger, circles::around(centre, radius, fromDegrees + (toDegrees - fromDegrees) * i / steps));
    }

    // Where lamp n (from 1, row by row from the top left) of a panel centred at x sits on the screen.
    static Vec2 lampAt(float panelX, int lamp)
    {
        // Lamps count from 1, hence the subtraction. Lamp 4 gives column 0 and row 1, so it sits
        // 64 left of the panel's centre at height 530; lamp 9 gives column 2 and row 2, so 64
        // right at 466.
        const int column = (lamp - 1) % 3;
        const int row = (lamp - 1) / 3;
        // Rows count downwards while y grows upwards, so the row is taken from 1: row 0 lands at
        // 594, row 2 at 466.
        return {panelX + (column - 1) * 64.f, 530 + (1 - row) * 64.f};
    }
    // Taps go in the order given, and a lamp named a second time goes dark again. The box panel
    // test needs that to put out lamp 2.
    void tapLamps(float panelX, std::initializer_list<int> lamps)
    {
        for (int lamp : lamps)
            tapAt(1, lampAt(panelX, lamp));
    }
    static std::vector<int> litLamps(const LampGridInLevel5* panel)
    {
        // Filled by lamp number and not by the order of the taps, so tests compare it with an
        // ascending list. The loop runs up to and including kLamps because lamps count from 1.
        std::vector<int> lit;
        for (int lamp = 1; lamp <= LampGridInLevel5::kLamps; ++lamp)
            if (panel->isLit(lamp))
                lit.push_back(lamp);
        return lit;
    }

    // Keeps the order of the runner's pick list, where a newly fired shell stands last; the cannon
    // test reads it with back(). The names are copies, so a list taken earlier does not change
    // when a shell joins.
    std::vector<std::string> pickNames() const
    {
        std::vector<std::string> names;
        for (const auto& obstacle : runner->getPickArr())
            names.push_back(obstacle->getName());
        return names;
    }
};

// One row of the spider table. The sign of a scale is the way the drawing faces and its size, 0.8,
// is the drawing's scale; a row with equal values is a spider that must not turn round.
struct Facing {
    const char* spider;
    float outward; // the drawing's x scale on the way out
    float back; // and on the way back
};

// Four spiders run side by side, one for each kind of path in the table, and the sign of the
// drawing's x scale is read once on the way out and once after the turn. The two back-and-forth
// spiders must flip, the looping one and the one that runs once must not.
TEST_F(Level5MechanismsTest, TheSpiderFacesTheWayItRunsOnlyOnABackAndForthPath)
{
    // 600 a second over 200: each pass takes a third of a second.
    const Facing rows[] = {
        {"spiderMirrored", -0.8f, 0.8f},
        {"spiderPlain", 0.8f, -0.8f},
        {"spiderLoop", 0.8f, 0.8f},
        {"spiderOnce", 0.8f, 0.8f},
    };
    // Filled in the order of the rows, so one index serves both the spider and its expected
    // values.
    std::vector<SmallSpiderInLevel5ObsControl*> spiders;
    for (const Facing& row : rows)
        spiders.push_back(place<SmallSpiderInLevel5ObsControl>(row.spider));
    // One frame is run before the first reading, which still falls well inside the outward pass of
    // a third of a second.
    play.step();
    for (size_t i = 0; i < spiders.size(); ++i) {
        ASSERT_TRUE(spiders[i]->getSkeleton()) << rows[i].spider;
        EXPECT_FLOAT_EQ(spiders[i]->getSkeleton()->getScaleX(), rows[i].outward) << rows[i].spider;
        EXPECT_FLOAT_EQ(spiders[i]->getSkeleton()->getScaleY(), 0.8f) << rows[i].spider;
        EXPECT_EQ(spiders[i]->getSkeleton()->getLocalZOrder(), SmallSpiderObsControl::kSkeletonZ);
        EXPECT_EQ(spiders[i]->getSkeleton()->getPosition(), Vec2(16, 0));
    }
    // The way back lasts from about 0.33 s to 0.67 s, so half a second on, the spiders are in the
    // middle of it and a frame more or less does not matter.
    wait(0.5f);
    for (size_t i = 0; i < spiders.size(); ++i)
        EXPECT_FLOAT_EQ(spiders[i]->getSkeleton()->getScaleX(), rows[i].back) << rows[i].spider;
    EXPECT_LT(spiders[0]->getPositionX(), 320) << "on its way back";
}

// The contact is reported by hand, with no heroine near. The kill switches the spider's collision
// off, which is what keeps a lasting touch from killing again, and a check point switches it back
// on without touching the run.
TEST_F(Level5MechanismsTest, TheSpiderKillsOnceAndEveryCheckPointArmsItWhereverItHasRun)
{
    auto* spider = place<SmallSpiderInLevel5ObsControl>("spiderLoop");
    wait(0.1f);
    spider->CollisionWithRole(COLLISION_CONTACT);
    // Comparing the whole list checks at once that she died a single time and with which value.
    EXPECT_EQ(runner->deaths, std::vector<float>{3.8f});
    EXPECT_FALSE(spider->getCanCol()) << "the runner tests it no more, so a long touch kills once";
    const Vec2 atDeath = spider->getPosition();
    // At 600 a second she was met about 60 along the way, and after this wait the spider is at
    // about 120 of 200. That is clear of both the place of death and the start, so the two
    // inequalities below cannot fail by chance.
    wait(0.1f);
    spider->onCheckPonit(7);
    EXPECT_TRUE(spider->getCanCol());
    EXPECT_NE(spider->getPosition(), atDeath) << "it ran on through the death";
    EXPECT_NE(spider->getPosition(), spider->getStartPos()) << "and the revive does not rewind it";
}

// Follows the gate from Closed through Sliding to Open and calls for an opening in each of these
// states. Only the first call may have an effect, since several mechanisms can ask a gate to open
// and a restart would drop it back.
TEST_F(Level5MechanismsTest, TheGardenGateSlidesOnceWithItsSoundAndStaysOpen)
{
    auto* gate = place<HuaYuanTieMenInLevel5ObsControl>("gate");
    play.step();
    EXPECT_EQ(gate->getState(), SlidingGateObsControl::State::Closed);
    gate->tieMenBeOpend();
    EXPECT_EQ(gate->getState(), SlidingGateObsControl::State::Sliding);
    EXPECT_TRUE(playing(HuaYuanTieMenInLevel5ObsControl::kDoorSound));
    // The slide covers 200 at 200 a second, from 100 up to 300, so half a second brings the gate
    // to about 200. Both a restart and a stop would show against that height one frame after the
    // second call.
    wait(0.5f);
    const float halfway = gate->getPositionY();
    EXPECT_GT(halfway, 100);
    gate->tieMenBeOpend();
    play.step();
    EXPECT_GT(gate->getPositionY(), halfway) << "a second opening neither stops nor restarts it";
    wait(0.6f); // 200 a second over 200
    EXPECT_EQ(gate->getState(), SlidingGateObsControl::State::Open);
    EXPECT_FLOAT_EQ(gate->getPositionY(), 300);
    EXPECT_FALSE(playing(HuaYuanTieMenInLevel5ObsControl::kDoorSound)) << "the sound ends with the path";
    // The gate is given its own check tag, so a gate that did reset at its check point would be
    // caught here.
    gate->onCheckPonit(gate->getEffectCheckTag());
    gate->tieMenBeOpend();
    wait(0.2f);
    EXPECT_FLOAT_EQ(gate->getPositionY(), 300) << "a revive and another opening leave it open";
}

// Two gates that must stay silent for different reasons: one slides after the result form has been
// shown, the other has no movement to make and reports it.
TEST_F(Level5MechanismsTest, AGateMovesSilentlyOnceTheResultIsShownAndOneThatCannotMoveStaysShut)
{
    auto* gate = place<HuaYuanTieMenInLevel5ObsControl>("otherGate");
    auto* stuck = place<HuaYuanTieMenInLevel5ObsControl>("stuckGate");
    play.step();
    // Has to be set before the opening, since the sound is decided when the gate starts to slide.
    gate->setHaveShowResultForm(true);
    gate->tieMenBeOpend();
    wait(0.2f);
    EXPECT_GT(gate->getPositionY(), 100);
    EXPECT_FALSE(playing(HuaYuanTieMenInLevel5ObsControl::kDoorSound));

    // The expected line is announced before the call that writes it.
    play.expectLog(R"(level object "stuckGate" (HuaYuanTieMenInLevel5): does not move)");
    stuck->tieMenBeOpend();
    // Gives a gate that wrongly started time to move. The other gate is still sliding meanwhile
    // but without sound, so a door sound heard below could come from the stuck one alone.
    wait(0.2f);
    EXPECT_EQ(stuck->getState(), SlidingGateObsControl::State::Closed);
    EXPECT_FLOAT_EQ(stuck->getPositionY(), 100);
    EXPECT_FALSE(playing(HuaYuanTieMenInLevel5ObsControl::kDoorSound));
}

// The shell on the map is a template: hidden and without collision. Each shot puts a copy named
// after it with a running number, shell_1 and then shell_2, at the end of the runner's pick list,
// and it is the copies that fly and kill.
TEST_F(Level5MechanismsTest, TheStartedCannonFiresNamedCopiesOfItsHiddenShellAtOnceAndThenEveryPeriod)
{
    auto* shell = place<PaoDanInLevel5ObsControl>("shell");
    auto* cannon = place<DaPaoInLevel5ObsControl>("cannon");
    auto* start = place<StartDaPaoNodeInLevel5ObsControl>("cannonStart");
    EXPECT_FALSE(shell->isVisible());
    EXPECT_FALSE(shell->getCanCol()) << "the template never kills";
    EXPECT_TRUE(cannon->getCanCol()) << "the body is solid";
    play.step();

    // The first shot is fired inside this call. No frame is run before the count is read, so a
    // cannon that waited for its first period would fail here.
    start->CollisionWithRole(COLLISION_CONTACT);
    EXPECT_EQ(cannon->getShotCount(), 1);
    std::vector<std::string> names = pickNames();
    // Stops the test if no copy was added, as the lines after it take the last entry for the
    // shell.
    ASSERT_EQ(names.back(), "shell_1");
    // A plain pointer that does not keep the shell alive. It is read again two seconds later,
    // after the shell has been marked for removal, which relies on the entry still being held
    // then.
    auto* first = dynamic_cast<PaoDanInLevel5ObsControl*>(runner->getPickArr().back().get());
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(first->getCanCol());
    EXPECT_EQ(first->getParent(), shell->getParent());
    EXPECT_EQ(first->getPosition(), shell->getPosition());
    EXPECT_FALSE(start->getCanCol()) << "the start is spent";
    // The cannon is started again by both ways, through the spent trigger and directly. A second
    // start that counted would fire at once or leave two periods running.
    start->CollisionWithRole(COLLISION_CONTACT);
    cannon->startKaiPao();
    EXPECT_EQ(cannon->getShotCount(), 1) << "a second start is ignored";

    wait(0.2f);
    EXPECT_LT(first->getPositionX(), shell->getPositionX()) << "the copy flies its path";
    // The period is 2 s and 0.2 s of it have passed. In float 2 / kFrame lies just under 120, so
    // the cast gives 119 and 106 frames are run here. With the 12 frames of 0.2 s that makes 118,
    // two short of the period, and the next two frames must bring the shot.
    play.step(static_cast<int>(2 / kFrame) - 13);
    EXPECT_EQ(cannon->getShotCount(), 1);
    play.step(2);
    EXPECT_EQ(cannon->getShotCount(), 2) << "the second shot after exactly one period";
    EXPECT_EQ(pickNames().back(), "shell_2");
    // The flight lasts one second and two have passed. Reaching the end of the path hides the
    // shell and marks it for removal, the same end as a hit.
    EXPECT_TRUE(first->getShouldRemove()) << "600 a second over 600: the first has reached its end";
    EXPECT_FALSE(first->isVisible());

    // Resets the obstacles as a revive does. The next shot still comes within the following two
    // seconds, so the period runs on through her death.
    runner->obsesInCheckPointReset();
    wait(2);
    EXPECT_EQ(cannon->getShotCount(), 3) << "a revive does not stop it";
}

// The cannon is started directly here, without its trigger, and the contact is reported to the
// copy and not to the template.
TEST_F(Level5MechanismsTest, AShellThatMeetsTheHeroineKillsHerAndVanishes)
{
    place<PaoDanInLevel5ObsControl>("shell");
    auto* cannon = place<DaPaoInLevel5ObsControl>("cannon");
    play.step();
    cannon->startKaiPao();
    auto* copy = runner->getPickArr().back().get();
    copy->CollisionWithRole(COLLISION_CONTACT);
    EXPECT_EQ(runner->deaths, std::vector<float>{3.8f});
    // Collision goes off in the same call as the kill, so the shell cannot kill again in the
    // frames before it is taken out of the list.
    EXPECT_FALSE(copy->getCanCol());
    EXPECT_FALSE(copy->isVisible());
    EXPECT_TRUE(copy->getShouldRemove());
}

// Three cannons with one fault each: a bad period, a shell that does not move, and a shell name
// that is not on the map. None may throw shells out frame after frame, and each names its fault in
// the log.
TEST_F(Level5MechanismsTest, ACannonWithABadPeriodShellOrTemplateIsLoggedAndFiresNoFlood)
{
    place<PaoDanInLevel5ObsControl>("shell");
    place<PaoDanInLevel5ObsControl>("stillShell");
    auto* hasty = place<DaPaoInLevel5ObsControl>("hastyCannon");
    auto* still = place<DaPaoInLevel5ObsControl>("stillCannon");
    auto* lost = place<DaPaoInLevel5ObsControl>("lostCannon");
    play.expectLog(R"(level object "hastyCannon" (DaPaoInLevel5): fires once: its period)");
    play.expectLog(R"(level object "stillCannon" (DaPaoInLevel5): fires nothing: its shell "stillShell")");
    play.expectLog(R"(level object "lostCannon" (DaPaoInLevel5): finds no trigger "noSuchShell")");
    // Taken after all the placing, so the difference at the end counts fired copies and not the
    // two templates.
    const size_t before = runner->getPickArr().size();
    hasty->startKaiPao();
    still->startKaiPao();
    lost->startKaiPao();
    wait(1.5f);
    EXPECT_EQ(runner->getPickArr().size(), before + 1) << "one shell of the hasty cannon, none of the others";
    EXPECT_EQ(hasty->getShotCount(), 1);
    // Two firings are counted although the list gained no shell from this cannon: the count
    // follows the period and not the shells that came out. One falls at the start and the second
    // within the 1.5 s waited.
    EXPECT_EQ(still->getShotCount(), 2) << "it keeps its period";
}

// The zone's update is called by hand where a running stage would call it frame by frame. It sets
// the cannon's flag from where she stands; her death clears the flag although she has not moved,
// and the next update finds her inside and sets it again.
TEST_F(Level5MechanismsTest, TheCannonIsHeardOnlyWhileTheHeroineIsInItsZoneAndNotAfterHerDeath)
{
    auto* cannon = place<DaPaoInLevel5ObsControl>("cannon");
    auto* zone = place<DaPaoSoundControlLevel5ObsControl>("cannonZone");
    PuzzleRole* role = heroine();
    EXPECT_FALSE(cannon->getCanPlaySound());
    role->setPosition({700, 100});
    zone->otherRelationWithRoleInUpdate(kFrame);
    EXPECT_TRUE(cannon->getCanPlaySound());
    zone->roleDiedCall();
    EXPECT_FALSE(cannon->getCanPlaySound());
    zone->otherRelationWithRoleInUpdate(kFrame);
    EXPECT_TRUE(cannon->getCanPlaySound());
    // Outside the zone the same update clears the flag, so leaving needs no call of its own.
    role->setPosition({200, 100});
    zone->otherRelationWithRoleInUpdate(kFrame);
    EXPECT_FALSE(cannon->getCanPlaySound());
}

// A contact sets the beam's speed and updateChange moves it by that speed, so one contact is
// enough to keep it sinking. A contact from the side turns the speed upwards, and the start height
// is the upper limit.
TEST_F(Level5MechanismsTest, TheBeamSinksWithoutEndUnderHerCreakingAndRisesNoHigherThanItsStart)
{
    auto* beam = place<CaiDownHengMuInLevel5ObsControl>("beam");
    const float start = beam->getPositionY();
    beam->CollisionWithRole(COLLISION_TOP);
    // 600 frames of a sixtieth at 60 a second make 600. The result is compared with a tolerance
    // because 600 rounded float steps add up.
    for (int frame = 0; frame < 600; ++frame)
        beam->updateChange(kFrame);
    EXPECT_NEAR(beam->getPositionY(), start - 600, 1e-2) << "60 a second for ten seconds, no floor";
    EXPECT_TRUE(beam->isCreaking());
    EXPECT_TRUE(playing(CaiDownHengMuInLevel5ObsControl::kCreak));
    // From the side: it rises, at 30 a second, half a point a frame, which is not heard.
    beam->CollisionWithRole(COLLISION_LEFT);
    beam->updateChange(kFrame);
    EXPECT_NEAR(beam->getPositionY(), start - 599.5f, 1e-2);
    EXPECT_FALSE(playing(CaiDownHengMuInLevel5ObsControl::kCreak));
    beam->onCheckPonit(0);
    EXPECT_FLOAT_EQ(beam->getSpeedY(), 30) << "a check point leaves its speed";
    // The beam has 599.5 to rise at 30 a second, which is just under 20 s or 1199 frames. The 100
    // or so frames left over check that it stays at its start and does not climb past it.
    for (int frame = 0; frame < 1300; ++frame) {
        beam->notCollisionWithRoleCall(kFrame);
        beam->updateChange(kFrame);
    }
    EXPECT_FLOAT_EQ(beam->getPositionY(), start);
}

// Unlike the beam, the block has a floor, and a check point turns its speed upwards again if it
// was sinking.
TEST_F(Level5MechanismsTest, TheFloatingBlockStopsAtItsFloorAndRisesAtACheckPoint)
{
    auto* block = place<PiaoFuMuKuaiInLevel5ObsControl>("block");
    // The floor is optional, so its presence is asserted before it is read; without one the next
    // line would read nothing.
    ASSERT_TRUE(block->getFloorY());
    EXPECT_FLOAT_EQ(*block->getFloorY(), 160);
    block->CollisionWithRole(COLLISION_TOP);
    for (int frame = 0; frame < 120; ++frame)
        block->updateChange(kFrame);
    EXPECT_FLOAT_EQ(block->getPositionY(), 160);
    // Resting on the floor is not moving, so the creak is off even though the contact still tells
    // it to sink.
    EXPECT_FALSE(block->isCreaking());
    block->CollisionWithRole(COLLISION_BELOW);
    EXPECT_FLOAT_EQ(block->getSpeedY(), 30) << "from below it rises";
    // Sets it sinking once more. Without this the speed would already be 30 from the contact
    // below, and the check point would prove nothing.
    block->CollisionWithRole(COLLISION_TOP);
    block->onCheckPonit(3);
    EXPECT_FLOAT_EQ(block->getSpeedY(), 30);
}

// Takes the crank through Showing and Usable to Finished, with one finger number per gesture. The
// lift starts at 400 and may sink to 200; it goes down a tenth of the angle turned, so the way
// takes about 2000 degrees, or five and a half turns.
TEST_F(Level5MechanismsTest, TheCrankShowsOnceAndOnlyACounterClockwiseTurnLowersTheLiftToItsLowestHeight)
{
    auto* crank = place<LiftControlInStep2InLevel5ObsControl>("crank");
    auto* platform = place<LiftInStep2InLevel5ObsControl>("lift");
    EXPECT_FLOAT_EQ(platform->getLowestPosY(), 200);
    EXPECT_FALSE(crank->isTouchEnabled());
    const Vec2 hub{300, 400};
    crank->showControl();
    EXPECT_EQ(crank->getState(), LiftControlInStep2InLevel5ObsControl::State::Showing);
    EXPECT_TRUE(playing(LiftControlInStep2InLevel5ObsControl::kShowSound));
    // Longer than the show lasts. Touch is accepted from its end on, and the show's sound must
    // have stopped by then.
    wait(0.6f);
    EXPECT_EQ(crank->getState(), LiftControlInStep2InLevel5ObsControl::State::Usable);
    EXPECT_FALSE(playing(LiftControlInStep2InLevel5ObsControl::kShowSound));
    EXPECT_TRUE(crank->isTouchEnabled());
    // A repeated show must not send a usable crank back to Showing, which would take it out of her
    // hand.
    crank->showControl();
    EXPECT_EQ(crank->getState(), LiftControlInStep2InLevel5ObsControl::State::Usable) << "a second show is ignored";

    // Grips: from 10 up to, not including, 80.
    for (float radius : {9.f, 80.f}) {
        // Both radii lie just outside the grip, 9 below the inner limit and 80 on the outer one,
        // which does not count. The quarter turn that follows would move the lift by 9 if either
        // had gripped.
        press(1, hub + Vec2(radius, 0));
        circle(1, hub, radius, 0, 90, 6);
        lift(1, circles::around(hub, radius, 90));
    }
    EXPECT_FLOAT_EQ(platform->getPositionY(), 400);

    // Clockwise: nothing turns.
    press(2, hub + Vec2(60, 0));
    // The angles fall, so the finger goes clockwise. It stays pressed at -90 afterwards, where the
    // next turn takes over.
    circle(2, hub, 60, 0, -90, 6);
    EXPECT_FLOAT_EQ(crank->getCrank().getHandle()->getRotation(), 0);
    EXPECT_FLOAT_EQ(platform->getPositionY(), 400);
    // A whole turn counter-clockwise: the handle follows and the lift sinks a tenth of its angle, 36 by the
    // game's 3.14.
    circle(2, hub, 60, -90, 270, 360);
    // A frame without a move, after which the gear sound has to be off.
    play.step();
    const float turned = crank->getCrank().getHandle()->getRotation();
    // Counter-clockwise turns make the handle's rotation negative. The factor brings the finger's
    // true degrees to those the dial reckons, and half a degree is left for the 360 float steps.
    EXPECT_NEAR(turned, -360 * circles::kDialDegreesPerDegree, 0.5f);
    // With a rotation of about -360 this is 400 - 36, so about 364. It is derived from the
    // handle's measured rotation, so an error in the angle does not count twice.
    EXPECT_NEAR(platform->getPositionY(), 400 + turned / 10, 1e-2); // float steps add up
    EXPECT_FALSE(crank->getCrank().isGearSoundOn()) << "the gear rests with the handle";
    // From 270 on to 300 with the same finger: the gear must be heard again on the move itself,
    // before a frame is run.
    moveFinger(2, circles::around(hub, 60, 300));
    EXPECT_TRUE(crank->getCrank().isGearSoundOn());
    EXPECT_TRUE(playing(LiftControlInStep2InLevel5ObsControl::kGearSound));
    lift(2, circles::around(hub, 60, 300));
    EXPECT_FALSE(playing(LiftControlInStep2InLevel5ObsControl::kGearSound));

    // A drag out past 200 lets go before it turns anything.
    const float held = platform->getPositionY();
    press(3, hub + Vec2(60, 0));
    // One jump from 60 to 210 from the hub. The finger stays down and then goes round a quarter,
    // so a crank that had kept its grip would move the lift.
    moveFinger(3, hub + Vec2(210, 0));
    circle(3, hub, 210, 0, 90, 6);
    EXPECT_FLOAT_EQ(platform->getPositionY(), held);
    lift(3, hub + Vec2(0, 210));

    // On to the bottom: the lift stops exactly at its lowest height and the crank is done.
    press(4, hub + Vec2(60, 0));
    // About 161 of the way are left and a turn takes 36, so the fifth round ends it. The limit of
    // 8 ends the loop if the crank never finishes, and the checks below then fail instead of the
    // test hanging.
    for (int round = 0; round < 8 && crank->isTouchEnabled(); ++round)
        circle(4, hub, 60, 0, 360, 24);
    lift(4, hub + Vec2(60, 0));
    // A step of 15 degrees moves the lift by 1.5 and would as a rule end beyond the limit, so the
    // exact height shows that the last step is cut short.
    EXPECT_FLOAT_EQ(platform->getPositionY(), 200);
    EXPECT_EQ(crank->getState(), LiftControlInStep2InLevel5ObsControl::State::Finished);
    EXPECT_FALSE(crank->isTouchEnabled());
    EXPECT_FALSE(playing(LiftControlInStep2InLevel5ObsControl::kGearSound));
}

// The states are read straight after the call with no frame run, since a crank waiting for an
// animation that never plays could never be used and would block the level.
TEST_F(Level5MechanismsTest, ACrankWhoseLookHasNoShowIsLoggedAndUsableAtOnce)
{
    auto* crank = place<LiftControlInStep2InLevel5ObsControl>("faultyCrank");
    play.expectLog(R"(level object "faultyCrank" (LiftControlInStep2InLevel5): has no animation "showJiGuanAnim")");
    crank->showControl();
    EXPECT_EQ(crank->getState(), LiftControlInStep2InLevel5ObsControl::State::Usable);
    EXPECT_TRUE(crank->isTouchEnabled());
    EXPECT_FALSE(playing(LiftControlInStep2InLevel5ObsControl::kShowSound));
}

// Two behaviours of one lift: as a solid it holds her from above and lets her pass sideways, and
// as a trigger it moves the form on to part 3 when she stands in the space above its middle.
TEST_F(Level5MechanismsTest, TheLiftCarriesHerFromAboveLetsHerThroughItsSidesAndTakesHerOnToPartThree)
{
    auto* lift = place<LiftInStep2InLevel5ObsControl>("lift");
    PuzzleRole* role = heroine();
    // The lift's top is at 420, from x 500 to 600.
    role->setPosition({450, 380});
    // Records where the platform was before the sweep, here the place it still is, so it counts as
    // standing still. colWithRole takes her old position from the role and the new one as its
    // argument.
    lift->recardLastPos(lift->getPosition());
    const ColStruct side = lift->colWithRole(role, {470, 380});
    EXPECT_EQ(side.colType, COLLISION_NONE);
    // Where nothing is met, the position asked for comes back unchanged; a push to the side would
    // show here.
    EXPECT_EQ(side.rolePos, Vec2(470, 380));
    role->setPosition({550, 425});
    // Her feet go from 425 to 419, across the top at 420, so this counts as landing.
    EXPECT_EQ(lift->colWithRole(role, {550, 419}).colType, COLLISION_TOP);

    // The boarding space: 80 wide about the middle, from the top up 300. Beside it nothing happens.
    const float halfWidth = role->getCollisionSize().width / 2;
    // The space reaches from 510 to 590, and it is her right edge that is tested: at 509 she is
    // one short of it, at 510 she is in. Subtracting half her width keeps the test right if her
    // size changes.
    role->setPosition({509 - halfWidth, 430});
    lift->otherRelationWithRoleInUpdate(kFrame);
    EXPECT_EQ(form->parts, std::vector<int>{});
    role->setPosition({510 - halfWidth, 430});
    lift->otherRelationWithRoleInUpdate(kFrame);
    EXPECT_EQ(form->parts, std::vector<int>{3});
    EXPECT_FALSE(form->inputOn);
    // She still stands in the space, so a lift without a memory of having moved her would ask for
    // part 3 in every frame.
    lift->otherRelationWithRoleInUpdate(kFrame);
    EXPECT_EQ(form->parts, std::vector<int>{3}) << "once";
}

// LiftMoveDown takes the crank's step in degrees, negative for counter-clockwise, and answers true
// once the lowest height is reached; the crank can then be finished.
TEST_F(Level5MechanismsTest, TheLiftSinksByEachStepOverTenAndStopsExactlyAtItsLowestHeight)
{
    auto* platform = place<LiftInStep2InLevel5ObsControl>("lift");
    ASSERT_FLOAT_EQ(platform->getPositionY(), 400);
    // A step whose tenth, taken as a product with a rounded 0.1, lands one float off the division.
    const float step = -1280.00464f;
    EXPECT_FALSE(platform->LiftMoveDown(step));
    // Compared exactly on purpose: EXPECT_FLOAT_EQ allows a few floats of difference and would
    // hide the one that this step was chosen to show.
    EXPECT_EQ(platform->getPositionY(), 400.f + step / 10);
    // From about 272 a further 100 would end at 172, below the limit, so the lift is set to 200
    // and the call answers true.
    EXPECT_TRUE(platform->LiftMoveDown(-1000));
    EXPECT_FLOAT_EQ(platform->getPositionY(), 200);
}

// The same negative step that sinks the lift raises this door: -500 takes it from 100 to 150. The
// last step would carry it to about 210, so it is held at 200 and the call answers true.
TEST_F(Level5MechanismsTest, TheCrankDoorRisesATenthOfADegreeAndStopsExactlyAtItsTop)
{
    auto* door = place<ColorGameTieMenInLevel5ObsControl>("door");
    EXPECT_FLOAT_EQ(door->getTopPosY(), 200);
    EXPECT_FALSE(door->TieMenMoveUp(-500));
    EXPECT_FLOAT_EQ(door->getPositionY(), 150);
    EXPECT_FALSE(door->TieMenMoveUp(10)) << "a clockwise step is never given; it would lower it";
    EXPECT_TRUE(door->TieMenMoveUp(-600));
    EXPECT_FLOAT_EQ(door->getPositionY(), 200);
}

// The pattern has lamps 2 and 5 dark and the other seven lit, and it is compared after every tap.
// Lamp 2 is lit on the way to show that one lamp too many does not count as solved.
TEST_F(Level5MechanismsTest, TheBoxPanelSolvesAtTheTapThatCompletesItsPatternAndSetsOffBothBoxes)
{
    auto* panel = place<ShiTaiBtnGameInLevel5ObsControl>("boxLamps");
    auto* boxA = place<ShiTaiBtnGameShiTaiInLevel5ObsControl>("boxA");
    auto* boxB = place<ShiTaiBtnGameShiTaiInLevel5ObsControl>("boxB");
    EXPECT_FALSE(boxA->getCanCol()) << "she walks through a box until the panel is solved";
    const float x = 250;
    EXPECT_EQ(litLamps(panel), std::vector<int>{}) << "every lamp counts as off, whatever the look shows";

    // Pressed on lamp 3 and released over lamp 4: nothing switches.
    press(1, lampAt(x, 3));
    // The press and the release have to fall on the same lamp; the whole list is checked, so
    // neither of the two may have switched.
    lift(1, lampAt(x, 4));
    EXPECT_EQ(litLamps(panel), std::vector<int>{});

    // Tapped out of order on purpose, as the state of the lamps counts and not the sequence.
    tapLamps(x, {9, 2, 1, 8, 4, 7, 6});
    EXPECT_EQ(panel->getLamp(9)->getPictureName(), LampGridInLevel5::kLitPicture);
    tapLamps(x, {3});
    EXPECT_EQ(litLamps(panel), (std::vector<int>{1, 2, 3, 4, 6, 7, 8, 9}));
    EXPECT_FALSE(panel->isSolved()) << "lamp 2 must stay dark";
    EXPECT_TRUE(panel->isTouchEnabled());
    EXPECT_FALSE(boxA->getCanCol());
    // This second tap puts lamp 2 out, and the solution is found when a lamp goes dark just as
    // when one lights.
    tapLamps(x, {2});
    EXPECT_TRUE(panel->isSolved());
    EXPECT_EQ(panel->getLamp(2)->getPictureName(), LampGridInLevel5::kUnlitPicture);
    EXPECT_FALSE(panel->isTouchEnabled());
    // Both boxes are solid at once, in the tap's own step and before they have finished moving.
    EXPECT_TRUE(boxA->getCanCol());
    EXPECT_TRUE(boxB->getCanCol());
    EXPECT_TRUE(playing(ShiTaiBtnGameShiTaiInLevel5ObsControl::kMoveSound));
    // Lamp 5 belongs to the dark ones, so a panel that still listened would spoil its solved
    // pattern here.
    tapLamps(x, {5});
    EXPECT_FALSE(panel->isLit(5)) << "a solved panel is locked";

    wait(0.3f); // 300 a second: box B has gone its 30, box A is still on its way to 60
    EXPECT_FLOAT_EQ(boxB->getPositionY(), 130);
    EXPECT_GT(boxA->getPositionY(), 100);
    EXPECT_FALSE(playing(ShiTaiBtnGameShiTaiInLevel5ObsControl::kMoveSound))
        << "the first box to arrive stops the scrape the two share";
    wait(0.2f);
    EXPECT_FLOAT_EQ(boxA->getPositionY(), 160);
    EXPECT_TRUE(boxA->getCanCol());
}

// This panel wants lamps 1, 2, 3, 4, 7, 8 and 9. Its solution starts the trapdoor's animation, and
// an event inside that animation, not the start of it, takes the floor from under her.
TEST_F(Level5MechanismsTest, TheTrapdoorPanelOpensTheTrapdoorWhichLetsHerFallOnlyAtItsEvent)
{
    auto* panel = place<JiGuanBtnGameInLevel5ObsControl>("trapdoorLamps");
    auto* trapdoor = place<JiGuanBtnGameBtnInLevel5ObsControl>("trapdoor");
    const float x = 750;
    tapLamps(x, {1, 2, 3, 4, 7, 8});
    EXPECT_FALSE(panel->isSolved());
    tapLamps(x, {9});
    EXPECT_TRUE(panel->isSolved());
    EXPECT_EQ(trapdoor->getState(), JiGuanBtnGameBtnInLevel5ObsControl::State::Opening);
    EXPECT_TRUE(trapdoor->getCanCol()) << "she stands on it until the leaf gives way";
    // A repeated opening must go on with the first. If it began the animation anew, the event
    // would come later than the frame checked below.
    trapdoor->opendiban();
    // The solving tap's step took the opening's first frame.
    play.step(8);
    EXPECT_TRUE(trapdoor->getCanCol());
    play.step(1);
    EXPECT_FALSE(trapdoor->getCanCol()) << "at \"beOpend\", ten frames into the opening";
    EXPECT_EQ(trapdoor->getState(), JiGuanBtnGameBtnInLevel5ObsControl::State::Open);
    // Closing gives the floor back: after the animation the trapdoor is solid again and could be
    // opened anew.
    trapdoor->closediban();
    wait(0.6f);
    EXPECT_EQ(trapdoor->getState(), JiGuanBtnGameBtnInLevel5ObsControl::State::Closed);
    EXPECT_TRUE(trapdoor->getCanCol());
}

// The can tipped by a tap on its box, its bottle out and standing at (220, 100).
struct TippedCan {
    LaJiXiangInLevel5ObsControl* can = nullptr;
    SuiPianObsControl* chip = nullptr;
};

class Level5GateDogTest : public Level5MechanismsTest {
protected:
    // A point on the can's box, and below it the point where the bottle is gripped, 25 above its
    // foot at (220, 100). Both are screen positions that follow from the map.
    static constexpr Vec2 kBox{130, 140};
    static constexpr Vec2 kBottle{220, 125};

    // The common start of the bottle tests. The wait covers the tipping and the bottle's way out,
    // during which the can takes no touch, so a drag begun earlier would be lost.
    TippedCan tipCan()
    {
        TippedCan made{place<LaJiXiangInLevel5ObsControl>("can"), place<SuiPianObsControl>("chip")};
        tapAt(1, kBox);
        wait(0.8f);
        EXPECT_EQ(made.can->getState(), LaJiXiangInLevel5ObsControl::State::BottleOut);
        return made;
    }
    // Presses and moves but does not lift, so a test can look at the state while the bottle is
    // held; the caller has to lift the same finger. The cast keeps i / steps from being an integer
    // division, which would leave the finger in place until the last step.
    void dragTo(int finger, Vec2 from, Vec2 to, int steps = 10)
    {
        press(finger, from);
        for (int i = 1; i <= steps; ++i)
            moveFinger(finger, from + (to - from) * (static_cast<float>(i) / steps));
    }
    // A node's position is given in its parent's space, so the parent does the converting. The
    // node must have a parent.
    static Vec2 worldOf(engine::Node* node) { return node->getParent()->convertToWorldSpace(node->getPosition()); }
};

// The chip's collision is what lets her take it. It is still on at 0.9 s and off at 1.1 s, and
// from then on the tipping of the can is what switches it on again.
TEST_F(Level5GateDogTest, TheChipIsLockedASecondAfterSetUpAndFreedWhenTheCanTips)
{
    auto* can = place<LaJiXiangInLevel5ObsControl>("can");
    auto* chip = place<SuiPianObsControl>("chip");
    EXPECT_FALSE(can->getCanCol()) << "she never meets the can";
    wait(0.9f);
    EXPECT_TRUE(chip->getCanCol()) << "in its first second the chip can still be taken";
    wait(0.2f);
    EXPECT_FALSE(chip->getCanCol());
    // Pressed on the box and released beside it, which must leave the can standing.
    press(1, kBox);
    lift(1, {300, 140});
    EXPECT_EQ(can->getState(), LaJiXiangInLevel5ObsControl::State::Standing) << "released off the box";
    tapAt(2, kBox);
    EXPECT_EQ(can->getState(), LaJiXiangInLevel5ObsControl::State::Tipping);
    // No touch is taken while the can tips, so a second tap cannot tip it twice. It is taken again
    // once there is a bottle to drag.
    EXPECT_FALSE(can->isTouchEnabled());
    EXPECT_TRUE(chip->getCanCol());
    wait(0.8f);
    EXPECT_EQ(can->getState(), LaJiXiangInLevel5ObsControl::State::BottleOut);
    EXPECT_TRUE(can->isTouchEnabled());
    EXPECT_EQ(worldOf(can->getBottle()), Vec2(220, 100));
}

// Four ways to let go of the bottle without serving it. Each must end with the bottle at home and
// the can in BottleOut, or the puzzle could no longer be solved.
TEST_F(Level5GateDogTest, TheBottleIsHeldWithinItsBandStaysOnTheScreenAndGoesHomeWhenTheFingerSlipsOff)
{
    place<DogInLevel5ObsControl>("dog");
    const TippedCan tipped = tipCan();
    engine::Node* bottle = tipped.can->getBottle();
    // The band: a bottle width and a half (30) beside each side of the 20-wide bottle, from x 180 to 260.
    press(1, {185, 110});
    EXPECT_TRUE(tipped.can->isDragging());
    lift(1, {185, 110});
    // Lets the short way home end, since a press during it would be refused for that reason and
    // not for its distance.
    wait(0.2f);
    press(2, {175, 110});
    EXPECT_FALSE(tipped.can->isDragging());
    lift(2, {175, 110});

    // Far to the left, its centre stops half its width inside the window while the finger stays on it.
    dragTo(3, kBottle, {0, 125}, 22);
    EXPECT_TRUE(tipped.can->isDragging());
    // The finger is at x 0 and the bottle's centre is held at 10. Measured from there the band
    // reaches from -30 to 50, so the finger is still within it; the next move to -40 is not.
    EXPECT_FLOAT_EQ(worldOf(bottle).x, 10);
    // On beyond the band: it drops and goes home, and takes no touch on its way.
    moveFinger(3, {-40, 125});
    EXPECT_FALSE(tipped.can->isDragging());
    EXPECT_FALSE(tipped.can->isTouchEnabled());
    wait(0.2f);
    EXPECT_EQ(worldOf(bottle), Vec2(220, 100));
    EXPECT_TRUE(tipped.can->isTouchEnabled());
    // The bottle has long been dropped, but the finger is still down; this late release must not
    // disturb the bottle at home.
    lift(3, {-40, 125});

    // Dropped short of the dog it goes home too.
    dragTo(4, kBottle, {400, 125});
    lift(4, {400, 125});
    wait(0.2f);
    EXPECT_EQ(worldOf(bottle), Vec2(220, 100));
    EXPECT_EQ(tipped.can->getState(), LaJiXiangInLevel5ObsControl::State::BottleOut);
}

// Follows the chain from the release over the dog through the bottle's fade, 0.2 s, and the
// drinking, 1 s, to the gate. The steps are checked just before and just after each change, so a
// shift of a few frames is noticed.
TEST_F(Level5GateDogTest, TheDogGivenTheBottleDrinksSleepsAndTheGateSlides1Point2SecondsLater)
{
    auto* dog = place<DogInLevel5ObsControl>("dog");
    auto* gate = place<HuaYuanTieMenInLevel5ObsControl>("gate");
    ASSERT_TRUE(dog->getAskBubble() && dog->getAskBottle() && dog->getSkeleton());
    EXPECT_FLOAT_EQ(dog->getSkeleton()->getScaleX(), -1);
    EXPECT_FALSE(dog->getCanCol());
    // The bubble asks: shown in a quarter second, hidden a second later, back three seconds after.
    wait(1.6f);
    // The bubble has shown by 0.25 s and its second is over at 1.25 s, so at 1.6 s it is hidden.
    // The next ask comes roughly three seconds later, so it is there again at 4.6 s.
    EXPECT_FALSE(dog->getAskBottle()->isVisible()) << "between its asks";
    wait(3);
    EXPECT_TRUE(dog->getAskBottle()->isVisible());

    const TippedCan tipped = tipCan();
    dragTo(1, kBottle, {640, 140}, 20);
    lift(1, {640, 140});
    EXPECT_EQ(tipped.can->getState(), LaJiXiangInLevel5ObsControl::State::Served);
    EXPECT_FALSE(tipped.can->isTouchEnabled());
    // The release's step took the fade's first frame.
    play.step(10);
    EXPECT_EQ(dog->getState(), DogInLevel5ObsControl::State::Asking) << "the bottle fades for 0.2 s first";
    play.step(1);
    EXPECT_EQ(dog->getState(), DogInLevel5ObsControl::State::Drinking);
    EXPECT_FALSE(dog->getAskBubble()->isVisible());
    EXPECT_FALSE(dog->isTheDogSleep());
    // The drinking lasts a second, so 0.95 s still finds the gate shut and the 0.1 s after it
    // carries the dog over into sleep.
    wait(0.95f);
    EXPECT_EQ(gate->getState(), SlidingGateObsControl::State::Closed);
    wait(0.1f);
    EXPECT_TRUE(dog->isTheDogSleep());
    EXPECT_EQ(gate->getState(), SlidingGateObsControl::State::Sliding);
    EXPECT_TRUE(dog->getSleepBubble());
    // Serving a sleeping dog must not send it back to Drinking.
    dog->DogBeEffect();
    EXPECT_EQ(dog->getState(), DogInLevel5ObsControl::State::Asleep) << "served once";
}

// Two conditions have to hold for the snore: the dog sleeps and she is in the zone. They are
// switched one at a time, and her death silences the snore although both still hold, until the
// next update.
TEST_F(Level5GateDogTest, TheSnoringIsHeardOnlyInItsZoneWhileTheDogSleepsAndStopsAtHerDeath)
{
    auto* dog = place<DogInLevel5ObsControl>("dog");
    // The gate has to be on the stage because the dog opens it when it falls asleep.
    place<HuaYuanTieMenInLevel5ObsControl>("gate");
    auto* zone = place<DaHuLuSoundControlInLevel5ObsControl>("snoreZone");
    PuzzleRole* role = heroine();
    role->setPosition({600, 100});
    zone->otherRelationWithRoleInUpdate(kFrame);
    EXPECT_FALSE(playing(DaHuLuSoundControlInLevel5ObsControl::kSnore)) << "the dog is awake";
    // Serves the dog directly, without can and bottle; 1.1 s then cover the second of drinking.
    dog->DogBeEffect();
    wait(1.1f);
    zone->otherRelationWithRoleInUpdate(kFrame);
    EXPECT_TRUE(playing(DaHuLuSoundControlInLevel5ObsControl::kSnore));
    zone->roleDiedCall();
    EXPECT_FALSE(playing(DaHuLuSoundControlInLevel5ObsControl::kSnore));
    zone->otherRelationWithRoleInUpdate(kFrame);
    EXPECT_TRUE(playing(DaHuLuSoundControlInLevel5ObsControl::kSnore));
    role->setPosition({100, 100});
    zone->otherRelationWithRoleInUpdate(kFrame);
    EXPECT_FALSE(playing(DaHuLuSoundControlInLevel5ObsControl::kSnore));
}

// Checks the two layout files themselves against the children, animations and events they must
// contain, so a renamed part in a file fails here by name.
TEST_F(Level5GateDogTest, TheDogsBubblesHoldWhatItPlays)
{
    using namespace lookneeds;
    const std::vector<std::pair<const char*, Table>> files = {
        {DogInLevel5ObsControl::kAskFile,
            tableOf<Needs<Child<"jiuPingNode">, Animation<"shouAnim">, Animation<"hideAnim">, Event<"endShow">,
                Event<"endHide">>>()},
        {DogInLevel5ObsControl::kSleepFile, tableOf<Needs<Animation<"shuijiao">>>()},
    };
    for (const auto& [file, needs] : files) {
        // Held by reference for one round of the loop, as missingFrom is given plain pointers into
        // the layout and its timeline.
        engine::RefPtr<engine::Node> root(engine::loadLayout(file));
        engine::RefPtr<engine::TimelineAction> timeline(engine::loadTimeline(file));
        // A file without a timeline passes null for its data. The expected list is empty, so a
        // failure prints the names of what is missing.
        EXPECT_EQ(missingFrom(needs, root.get(), timeline ? &timeline->getData() : nullptr), std::vector<std::string>{})
            << file;
    }
}

// The same small downward move, from 126 to 120 across the deck's top at 124, is tried in each
// state of the bridge. Its answer tells whether the deck holds her.
TEST_F(Level5MechanismsTest, TheDrawbridgeLetsHerThroughUntilItsFallHasEndedThenStandsOnItsPicturesBox)
{
    auto* bridge = place<DiaoQiaoInLevel5ObsControl>("bridge");
    PuzzleRole* role = heroine();
    EXPECT_EQ(bridge->getCollisionSize(), engine::Size(240, 24)) << "the deck's size, not the map object's";
    EXPECT_EQ(bridge->getNowPos(), Vec2(650, 112));
    // The position is the middle of the deck's right end: 650 less the width of 240 gives 410, and
    // 112 less half the height of 24 gives 100.
    EXPECT_EQ(bridge->getCollisionRectByPosition({650, 112}), engine::Rect(410, 100, 240, 24));

    // Landing on the deck's place: raised, she passes.
    role->setPosition({500, 126});
    // The sweep compares the bridge's last place with its present one, so this is renewed before
    // the deck is tested again below.
    bridge->recardLastPos(bridge->getNowPos());
    ColStruct met = bridge->colWithRole(role, {500, 120});
    EXPECT_EQ(met.colType, COLLISION_NONE);
    EXPECT_EQ(met.rolePos, Vec2(500, 120));

    bridge->DiaoQiaoFallDownAnim();
    play.step(30);
    // If this call began the fall anew, the end would come 80 frames after the first one and not
    // 50, and the checks after the 19 and 1 further frames would fail.
    bridge->DiaoQiaoFallDownAnim(); // a second lowering while it falls goes on with the first
    EXPECT_EQ(bridge->colWithRole(role, {500, 120}).colType, COLLISION_NONE) << "the first fall lets her through";
    play.step(19);
    EXPECT_EQ(bridge->getState(), DiaoQiaoInLevel5ObsControl::State::Falling);
    play.step(1);
    EXPECT_EQ(bridge->getState(), DiaoQiaoInLevel5ObsControl::State::Down) << "at \"endFallDownAnim\", 50 frames on";
    EXPECT_EQ(bridge->getNowPos(), Vec2(650, 112));
    bridge->recardLastPos(bridge->getNowPos());
    // The move that went through the raised deck now counts as a landing.
    EXPECT_EQ(bridge->colWithRole(role, {500, 120}).colType, COLLISION_TOP);

    // Lowered again: it falls again, and a heroine it meets is put just left of its box.
    bridge->DiaoQiaoFallDownAnim();
    // A second fall has a state of its own because she may be standing where the deck comes down;
    // during the first she is simply let through.
    EXPECT_EQ(bridge->getState(), DiaoQiaoInLevel5ObsControl::State::FallingAgain);
    met = bridge->colWithRole(role, {500, 110});
    EXPECT_EQ(met.colType, COLLISION_NONE);
    // Her right edge ends a tenth left of the box's left side at 410, so she does not touch it in
    // the next sweep.
    EXPECT_FLOAT_EQ(met.rolePos.x, 410 - role->getCollisionSize().width / 2 - 0.1f);
    EXPECT_EQ(bridge->colWithRole(role, {300, 110}).rolePos, Vec2(300, 110)) << "one clear of it stays";
    play.step(50);
    EXPECT_EQ(bridge->getState(), DiaoQiaoInLevel5ObsControl::State::Down);
}

class Level5RuneCartTest : public Level5MechanismsTest {
protected:
    // Screen points of the gear's hub, the lantern and the loose wrench's foot. They follow from
    // the map and the cart's look and have to move with them.
    static constexpr Vec2 kHub{860, 190};
    static constexpr Vec2 kLantern{470, 270};
    static constexpr Vec2 kWrenchFoot{800, 100};

    // Runes count from 1 and stand 64 apart, so rune 1 is at x 504 and rune 4 at 696.
    static Vec2 runeAt(int rune) { return {440 + 64.f * rune, 175}; }
    // One tap turns a rune on by one symbol, and after the fourth it is back at the first.
    void tapRune(int rune, int times)
    {
        for (int i = 0; i < times; ++i)
            tapAt(1, runeAt(rune));
    }
    // The runes set right, the reward over and the wrench out.
    void solveRunes(FuWenCheInLevel5ObsControl* cart)
    {
        // All runes start at symbol 1 and the answer is 1, 2, 3, 4, so rune 1 is left alone and
        // the others need one, two and three taps. This holds for a fresh cart only.
        tapRune(2, 1);
        tapRune(3, 2);
        tapRune(4, 3);
        wait(4.2f);
        // A failed ASSERT leaves just this helper, not the test, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_EQ(cart->getStage(), FuWenCheInLevel5ObsControl::Stage::Wrench);
    }
};

// Checks the taps first, then the answer, then the timing of the reward. The runes are turned in
// mixed order, as it is their state that counts.
TEST_F(Level5RuneCartTest, EachRuneTurnsThroughFourSymbolsAndOnlyOneTwoThreeFourStartsTheReward)
{
    auto* cart = place<FuWenCheInLevel5ObsControl>("cart");
    EXPECT_FALSE(cart->getCanCol());
    tapRune(1, 4);
    EXPECT_EQ(cart->getRune(1), 1) << "four taps bring it round";
    press(1, runeAt(3));
    lift(1, runeAt(3) + Vec2(0, 60)); // beyond the tile grown by 40 %
    EXPECT_EQ(cart->getRune(3), 1);
    tapAt(1, runeAt(3) + Vec2(0, 40)); // within it
    EXPECT_EQ(cart->getRune(3), 2);
    press(1, runeAt(1));
    // The release is judged against the rune that was pressed. Judged by position alone, it could
    // have turned rune 2 in the overlap.
    lift(1, runeAt(1) + Vec2(30, 0)); // where the grown tiles 1 and 2 overlap: still on the one pressed
    EXPECT_EQ(cart->getRune(1), 2);
    EXPECT_EQ(cart->getRune(2), 1);
    // Rune 1 stands at 2, so three taps take it over 3 and 4 to 1. With rune 3 still at 2 and rune
    // 4 at 3, every rune but the last two is right.
    tapRune(1, 3);
    tapRune(2, 1);
    tapRune(4, 2);
    EXPECT_EQ(cart->getRune(4), 3);
    EXPECT_TRUE(cart->isTouchEnabled()) << "1, 2, 2, 3 is not the answer";
    tapRune(4, 1);
    tapRune(3, 1);
    EXPECT_EQ(cart->getRune(3), 3);
    EXPECT_TRUE(cart->haveCorectAllFuWen());
    EXPECT_FALSE(cart->isTouchEnabled()) << "the reward runs untouched";
    // The three parts of the reward add up to 3.3 s, so the stage is unchanged at 3.2 s; the
    // wrench then needs part of the next 0.8 s to land.
    wait(3.2f);
    EXPECT_EQ(cart->getStage(), FuWenCheInLevel5ObsControl::Stage::Runes) << "0.5 s, the 1.8 s pulse and 1 s wait";
    wait(0.8f);
    EXPECT_EQ(cart->getStage(), FuWenCheInLevel5ObsControl::Stage::Wrench) << "once the wrench has landed";
    EXPECT_TRUE(cart->isTouchEnabled());
    EXPECT_EQ(cart->getSocket(), Vec2(260, 90)) << "the gear's hub, in the look's space";
}

// The wrench is judged where it is let go, separately on each axis; then the gear follows the
// finger clockwise alone, across several touches, until it stops at 85 and lowers the bridge.
TEST_F(Level5RuneCartTest, TheWrenchFitsOnlyWithinFifteenOfTheSocketAndThenTurnsTheGearClockwiseToEightyFive)
{
    auto* cart = place<FuWenCheInLevel5ObsControl>("cart");
    auto* bridge = place<DiaoQiaoInLevel5ObsControl>("bridge");
    ASSERT_NO_FATAL_FAILURE(solveRunes(cart));
    engine::Node* wrench = cart->getLooseWrench();
    const Vec2 home = wrench->getPosition();

    // Dropped 16 to the right of the socket: home again.
    const Vec2 grip = kWrenchFoot + Vec2(0, 30);
    // Gripping sets the wrench upright, which is why its rotation is read before the first move.
    press(1, grip);
    EXPECT_FLOAT_EQ(wrench->getRotation(), 0);
    // The way from the wrench's foot to the hub is (60, 90). A drag by (76, 90) therefore ends 16
    // too far right and at the right height.
    for (int i = 1; i <= 10; ++i)
        moveFinger(1, grip + Vec2(76, 90) * (i / 10.f));
    lift(1, grip + Vec2(76, 90));
    wait(0.2f);
    EXPECT_EQ(wrench->getPosition(), home);
    EXPECT_EQ(cart->getStage(), FuWenCheInLevel5ObsControl::Stage::Wrench);
    // Dropped 15 off on both axes: fitted.
    press(2, grip);
    // A drag by (75, 75) ends 15 too far right and 15 too low. The distance is over 21, so a round
    // reach of 15 would refuse it; the socket is a square, its edge included.
    for (int i = 1; i <= 10; ++i)
        moveFinger(2, grip + Vec2(75, 75) * (i / 10.f));
    lift(2, grip + Vec2(75, 75));
    wait(0.2f);
    EXPECT_EQ(cart->getStage(), FuWenCheInLevel5ObsControl::Stage::Turning);
    EXPECT_FALSE(wrench->isVisible());

    // Anticlockwise turns nothing; clockwise turns the gear with the finger.
    const float radius = 50;
    press(3, circles::around(kHub, radius, 90));
    circle(3, kHub, radius, 90, 100, 5);
    EXPECT_FLOAT_EQ(cart->getGear()->getRotation(), 0);
    // The turn counts from 100, where the finger turned back, and not from 90 where it was
    // pressed: the anticlockwise way is not owed. That makes 40 degrees.
    circle(3, kHub, radius, 100, 60, 40);
    EXPECT_NEAR(cart->getGear()->getRotation(), 40 * circles::kDialDegreesPerDegree, 0.5f) << "from 100 down to 60";
    EXPECT_TRUE(playing(FuWenCheInLevel5ObsControl::kTurnSound));
    lift(3, circles::around(kHub, radius, 60));
    EXPECT_FALSE(playing(FuWenCheInLevel5ObsControl::kTurnSound));
    // A new touch goes on from there, and the gear snaps to 85 and no further; the bridge falls.
    const float at = cart->getGear()->getRotation();
    press(4, circles::around(kHub, radius, 90 - at));
    // From about 50 down to -20 the finger goes some 70 degrees further, which would bring the
    // gear to about 110. The surplus checks that it stops at 85.
    circle(4, kHub, radius, 90 - at, -20, 120);
    EXPECT_FLOAT_EQ(cart->getGear()->getRotation(), 85);
    EXPECT_EQ(cart->getStage(), FuWenCheInLevel5ObsControl::Stage::Done);
    EXPECT_FALSE(playing(FuWenCheInLevel5ObsControl::kTurnSound));
    EXPECT_EQ(bridge->getState(), DiaoQiaoInLevel5ObsControl::State::Falling);
    lift(4, circles::around(kHub, radius, -20));
    EXPECT_TRUE(cart->isTouchEnabled()) << "the lantern still lights";
    tapAt(5, kLantern);
    EXPECT_TRUE(cart->isLampLit());
    EXPECT_FALSE(cart->isTouchEnabled()) << "and then the cart is done for good";
}

// A drag adds its steps up in float, so a wrench let go on the square's edge may lie a hair beyond it: it is on
// the edge all the same. A hundredth beyond is off.
TEST_F(Level5RuneCartTest, TheWrenchLetGoOnTheEdgeOfTheSocketSquareFitsWhateverTheDragsFloatSums)
{
    auto* cart = place<FuWenCheInLevel5ObsControl>("cart");
    ASSERT_NO_FATAL_FAILURE(solveRunes(cart));
    engine::Node* wrench = cart->getLooseWrench();
    const Vec2 socket = cart->getSocket();
    const float reach = FuWenCheInLevel5ObsControl::kSocketReach;
    const Vec2 grip = kWrenchFoot + Vec2(0, 30);
    // Presses, puts the wrench straight to the wanted place and lifts without a move, so no drag
    // sum blurs the position. The wait lets a refused wrench fly home, where the next press finds
    // it again.
    const auto letGoAt = [&](Vec2 at) {
        press(1, grip);
        wrench->setPosition(at);
        lift(1, grip);
        wait(0.2f);
    };
    // One offset is too far on x alone and the other on y alone, so an axis left out of the test
    // would be noticed.
    for (const Vec2 off : {Vec2(reach + 0.01f, 0), Vec2(0, -reach - 0.01f)}) {
        letGoAt(socket + off);
        EXPECT_EQ(cart->getStage(), FuWenCheInLevel5ObsControl::Stage::Wrench) << off.x << ", " << off.y;
    }
    // Half a thousandth beyond on both axes still fits, so the tolerance lies between that and the
    // hundredth refused above.
    letGoAt(socket + Vec2(reach + 5e-4f, -reach - 5e-4f));
    EXPECT_EQ(cart->getStage(), FuWenCheInLevel5ObsControl::Stage::Turning);
    EXPECT_FALSE(wrench->isVisible());
}

// The lantern does not depend on the runes: it can be lit first, and lighting it must not use up
// the cart's touch while runes are left to turn.
TEST_F(Level5RuneCartTest, TheLanternLightsOnceAndShowsTheSignWithTheRunesOrder)
{
    auto* cart = place<FuWenCheInLevel5ObsControl>("cart");
    engine::Node* look = cart->getImageNode();
    // The sign is drawn as two pictures of which one shows at a time; lighting the lantern swaps
    // them.
    engine::Node* dark = look->getChildByName("zhishipaiImag1");
    engine::Node* lit = look->getChildByName("zhishipaiImag2");
    ASSERT_TRUE(dark && lit);
    EXPECT_TRUE(dark->isVisible());
    EXPECT_FALSE(lit->isVisible());
    press(1, kLantern);
    lift(1, kLantern + Vec2(100, 0));
    EXPECT_FALSE(cart->isLampLit()) << "released off the lantern";
    tapAt(2, kLantern);
    EXPECT_TRUE(cart->isLampLit());
    EXPECT_FALSE(dark->isVisible());
    EXPECT_TRUE(lit->isVisible());
    EXPECT_TRUE(cart->isTouchEnabled()) << "the runes still turn";
    tapRune(1, 1);
    EXPECT_EQ(cart->getRune(1), 2);
}

// The distance from the centre picks the ring when a finger goes down. That ring is then held for
// the whole drag, and a finger leaving its band stops the turning without handing over to the next
// ring.
TEST_F(Level5MechanismsTest, TheTurntableGripsTheRingOfTheBandAndKeepsTheDragInThatBand)
{
    auto* turntable = place<ZhuanPanGameInLevel5ObsControl>("turntable");
    const Vec2 centre{510, 310};
    struct Grip {
        float radius;
        int ring; // 0 for none
    };
    // The limits themselves tell the rule: 70 grips nothing and 71 ring 2, 135 is still ring 2 and
    // 135.1 is ring 3, and 208 is the last that grips.
    const Grip grips[] = {{69, 0}, {70, 0}, {71, 2}, {135, 2}, {135.1f, 3}, {208, 3}, {209, 0}};
    for (const Grip& grip : grips) {
        press(1, centre + Vec2(grip.radius, 0));
        EXPECT_EQ(turntable->getDragRing(), grip.ring ? turntable->getRing(grip.ring) : nullptr) << grip.radius;
        lift(1, centre + Vec2(grip.radius, 0));
    }

    // Clockwise on the screen raises the rotation, and past 180 it goes on from -180.
    engine::Node* middle = turntable->getRing(2);
    // Set directly so that a short turn crosses 180: 170 and 20 make 190, which the ring has to
    // show as -170.
    middle->setRotation(170);
    press(2, circles::around(centre, 100, 0));
    circle(2, centre, 100, 0, -20, 20);
    EXPECT_NEAR(middle->getRotation(), 170 + 20 * circles::kDialDegreesPerDegree - 360, 0.3f);
    // Out of the ring's own band, 135, it turns no more.
    moveFinger(2, centre + Vec2(0, -140));
    // The finger is at 140, inside the band of ring 3. Ring 2 has to keep this value while the
    // finger goes on round.
    const float left = middle->getRotation();
    circle(2, centre, 140, -90, -120, 10);
    EXPECT_FLOAT_EQ(middle->getRotation(), left);
    lift(2, circles::around(centre, 140, -120));
    EXPECT_FALSE(playing("zhuanpanLevel5"));
}

TEST_F(Level5MechanismsTest, TheTurntableSolvesOnlyWithEveryRingStrictlyWithinFiveDegreesAndLowersTheBridge)
{
    auto* turntable = place<ZhuanPanGameInLevel5ObsControl>("turntable");
    auto* bridge = place<DiaoQiaoInLevel5ObsControl>("bridge");
    const Vec2 grip = Vec2(510, 310) + Vec2(100, 0);
    // Each row has one ring at exactly 5 or -5 and the others inside the limit, so a comparison
    // that let the limit pass would solve one of them.
    const std::array<float, 3> unsolved[] = {{-4.9f, 0, 5}, {5, 0, 4.9f}, {0, -5, 0}};
    for (const auto& rotations : unsolved) {
        for (int ring = 1; ring <= 3; ++ring)
            turntable->getRing(ring)->setRotation(rotations[ring - 1]);
        // A tap turns nothing, but its release is what makes the turntable look at its rings,
        // which were set by hand.
        tapAt(1, grip);
        EXPECT_FALSE(turntable->isSolved()) << rotations[0] << " " << rotations[1] << " " << rotations[2];
    }
    for (int ring = 1; ring <= 3; ++ring)
        turntable->getRing(ring)->setRotation(std::array{-4.9f, 0.f, 4.9f}[ring - 1]);
    tapAt(1, grip);
    EXPECT_TRUE(turntable->isSolved());
    EXPECT_FALSE(turntable->isTouchEnabled());
    // The rings may stand up to 5 degrees off when the puzzle is solved; in this time they are
    // brought to exactly 0.
    wait(0.2f);
    for (int ring = 1; ring <= 3; ++ring)
        EXPECT_FLOAT_EQ(turntable->getRing(ring)->getRotation(), 0);
    EXPECT_EQ(bridge->getState(), DiaoQiaoInLevel5ObsControl::State::Falling);
}

TEST_F(Level5MechanismsTest, TheCastleTakesHerToPartTwoOnceAndTheMarkerDoesNothing)
{
    auto* castle = place<CanstalInLevel5ObsControl>("castle");
    auto* marker = place<GoToStep2InLevel5ObsControl>("marker");
    // Plays the runner's part for three frames: a trigger is told of a contact as long as its
    // collision is on. The castle has to switch its own off, or part 2 would be asked for three
    // times.
    for (int frame = 0; frame < 3; ++frame)
        if (castle->getCanCol())
            castle->CollisionWithRole(COLLISION_CONTACT);
    EXPECT_EQ(form->parts, std::vector<int>{2});
    EXPECT_FALSE(castle->getCanCol());
    marker->CollisionWithRole(COLLISION_CONTACT);
    EXPECT_EQ(form->parts, std::vector<int>{2});
}

class Level5QuestionTest : public Level5MechanismsTest {
protected:
    // A node's touch area is its size shifted up and right by a quarter: a quarter in from its lower left
    // corner lies the area's own lower left, so its centre is at the node's centre plus a quarter.
    static Vec2 areaCentre(engine::Node* node)
    {
        // For a node of 80 by 40 the point lies 20 right of and 10 above its position. The quarter
        // is added after the conversion, so this fits nodes whose parents do not scale them.
        const engine::Size size = node->getContentSize();
        return node->getParent()->convertToWorldSpace(node->getPosition()) + Vec2(size.width / 4, size.height / 4);
    }
    // Taps the bubble and waits out the talk: the question is offered.
    void ask(WenTiGameInLevel5ObsControl* bat)
    {
        // The bat has to be in its Bubble state. The two waits enclose the 2.2 s of the talk, and
        // touch is off meanwhile so that a tap cannot skip it.
        tapAt(1, areaCentre(bat->getImageNode()->getChildByName("maopaoImag")));
        EXPECT_EQ(bat->getState(), WenTiGameInLevel5ObsControl::State::Talking);
        EXPECT_FALSE(bat->isTouchEnabled());
        wait(2.1f);
        EXPECT_EQ(bat->getState(), WenTiGameInLevel5ObsControl::State::Talking);
        wait(0.2f);
        EXPECT_EQ(bat->getState(), WenTiGameInLevel5ObsControl::State::Question) << "2.2 s after the tap";
    }
};

// Goes through both wrong answers, then the right one. Every wrong answer has to lead back to the
// bubble, since the question could otherwise be tried just once.
TEST_F(Level5QuestionTest, WrongAnswersShowTheHintAndBringTheBubbleBackAndOnlyTheStarKeyOpensTheDoor)
{
    auto* bat = place<WenTiGameInLevel5ObsControl>("bat");
    auto* door = place<WenTiGameTieMenInLevel5ObsControl>("batDoor");
    EXPECT_FALSE(bat->getCanCol());
    // The answers exist from the start but are fully transparent until the question is offered.
    EXPECT_EQ(bat->getAnswer(1)->getOpacity(), 0);
    for (int wrong : {2, 3}) {
        ask(bat);
        tapAt(2, areaCentre(bat->getAnswer(wrong)));
        EXPECT_EQ(bat->getState(), WenTiGameInLevel5ObsControl::State::Answering);
        // At 1.3 s the hint still stands and at 1.5 s the bubble is back, which encloses the 1.4
        // s.
        wait(1.3f);
        EXPECT_EQ(bat->getState(), WenTiGameInLevel5ObsControl::State::Answering);
        wait(0.2f);
        EXPECT_EQ(bat->getState(), WenTiGameInLevel5ObsControl::State::Bubble) << "1.4 s after the tap";
        EXPECT_TRUE(bat->isTouchEnabled());
    }
    ask(bat);
    // Begun on one answer and ended on another: nothing.
    press(3, areaCentre(bat->getAnswer(1)));
    lift(3, areaCentre(bat->getAnswer(2)));
    EXPECT_EQ(bat->getState(), WenTiGameInLevel5ObsControl::State::Question);
    const Vec2 before = bat->getPosition();
    tapAt(4, areaCentre(bat->getAnswer(1)));
    // Long enough for the panel to go but short for the flight, so the door is seen to open before
    // the bat has left.
    wait(0.15f);
    EXPECT_EQ(bat->getState(), WenTiGameInLevel5ObsControl::State::Solved);
    EXPECT_EQ(door->getState(), SlidingGateObsControl::State::Sliding) << "the door opens as the panel goes";
    EXPECT_LT((bat->getPosition() - before).length(), 100) << "while the bat has only begun its flight";
    wait(1.5f);
    // The flight is a fixed offset from where the bat hung, so it is measured from the position
    // read before the tap.
    EXPECT_EQ(bat->getPosition(), before + WenTiGameInLevel5ObsControl::kFlight);
    EXPECT_FALSE(bat->isTouchEnabled());
}

class Level5FlowerPotsTest : public Level5MechanismsTest {
protected:
    // Pots count from 1 and stand 150 apart, from 275 for pot 1 to 725 for pot 4.
    static Vec2 potAt(int pot) { return {125 + 150.f * pot, 300}; }
    // The flowers stand below the pots but in another order: flower 1 under pot 3, 2 under pot 4,
    // 3 under pot 1 and 4 under pot 2.
    static Vec2 flowerHome(int flower) { return {std::array{575.f, 725.f, 275.f, 425.f}[flower - 1], 130}; }
    static Vec2 worldOf(engine::Node* node) { return node->getParent()->convertToWorldSpace(node->getPosition()); }

    // Drags a flower by its middle from where it stands to a point, and lets the flight end.
    void carry(ColorGameInLevel5ObsControl* pots, int flower, Vec2 to)
    {
        // Read afresh each time, as the flower may be at home or in a pot. The flower follows the
        // finger from its middle, so the point it is carried to is where its middle is dropped.
        const Vec2 from = worldOf(pots->getFlower(flower));
        press(1, from);
        for (int i = 1; i <= 10; ++i)
            moveFinger(1, from + (to - from) * (i / 10.f));
        lift(1, to);
        // Covers the flight into a pot or home; the next carry reads the flower's place and must
        // not catch it on the way.
        wait(0.3f);
    }
};

// Solved means flower n in pot n for all four. The middle part tries the ways a flower can be
// refused or taken out, and the end hands over to the crank that raises the door.
TEST_F(Level5FlowerPotsTest, FlowersGoIntoEmptyPotsOnlyUpwardAndAMissFliesHomeAndOnlyTheRightFourShowTheCrank)
{
    auto* pots = place<ColorGameInLevel5ObsControl>("pots");
    auto* door = place<ColorGameTieMenInLevel5ObsControl>("door");
    EXPECT_FALSE(pots->getCanCol());
    // Pulled down, a flower stays at the height it started.
    carry(pots, 1, flowerHome(1) + Vec2(-20, -60));
    EXPECT_EQ(worldOf(pots->getFlower(1)), flowerHome(1)) << "and dropped on no pot it flies home";

    carry(pots, 3, potAt(2));
    EXPECT_EQ(pots->flowerInPot(2), 3);
    EXPECT_EQ(worldOf(pots->getFlower(3)), potAt(2) + Vec2(0, 30)) << "set in, raised by half its height";
    EXPECT_EQ(pots->getFlower(3)->getLocalZOrder(), ColorGameInLevel5ObsControl::kPlantedZ);
    // Onto the taken pot: home, not back to where it was picked up.
    carry(pots, 1, flowerHome(1) + Vec2(0, 80));
    // Pot 2 holds flower 3, so flower 1 is refused and the flower already planted stays.
    carry(pots, 1, potAt(2));
    EXPECT_EQ(worldOf(pots->getFlower(1)), flowerHome(1));
    // Taken out, the pot is empty again.
    carry(pots, 3, potAt(3));
    EXPECT_EQ(pots->flowerInPot(2), 0);
    // Moving a planted flower clears its old pot and fills the new one, so no flower is counted
    // twice.
    EXPECT_EQ(pots->flowerInPot(3), 3);

    carry(pots, 1, potAt(1));
    carry(pots, 2, potAt(4));
    carry(pots, 4, potAt(2));
    EXPECT_EQ(pots->getPhase(), ColorGameInLevel5ObsControl::Phase::Flowers) << "three right, one wrong";
    EXPECT_TRUE(pots->isTouchEnabled());
    carry(pots, 2, potAt(2) + Vec2(0, 200)); // out of pot 4, not onto the shelf's taken pot 2
    // Pot 4 was emptied just before, since a taken pot refuses a flower. Taking flower 4 over in
    // turn frees pot 2 for flower 2, which completes the four.
    carry(pots, 4, potAt(4));
    carry(pots, 2, potAt(2));
    EXPECT_EQ(pots->getPhase(), ColorGameInLevel5ObsControl::Phase::Showing);
    EXPECT_FALSE(pots->isTouchEnabled());
    wait(0.5f);
    EXPECT_EQ(pots->getPhase(), ColorGameInLevel5ObsControl::Phase::Crank);
    EXPECT_TRUE(pots->isTouchEnabled());

    // The crank grips out to 80 inclusive, and turned counter-clockwise raises the door to its top.
    const Vec2 hub{840, 220};
    // Exactly on the outer limit, which counts here, while the lift's crank refuses a grip at 80.
    press(2, hub + Vec2(80, 0));
    EXPECT_TRUE(pots->getCrank().isDragging());
    // The door has 100 to rise at a tenth of a degree each, so 1000 degrees or just under three
    // turns; the limit of 8 ends the loop if it never arrives.
    for (int round = 0; round < 8 && pots->isTouchEnabled(); ++round)
        circle(2, hub, 80, 0, 360, 36);
    lift(2, hub + Vec2(80, 0));
    EXPECT_FLOAT_EQ(door->getPositionY(), 200);
    EXPECT_EQ(pots->getPhase(), ColorGameInLevel5ObsControl::Phase::Done);
    EXPECT_FALSE(pots->isTouchEnabled());
}

// The pictures turn freely both ways and are judged when a finger lifts, all three together. Here
// the limit of ten degrees still counts as upright.
TEST_F(Level5MechanismsTest, TheFramesTurnEitherWayAndOnlyAReleaseWithAllWithinTenDegreesShowsTheCrank)
{
    auto* frames = place<XuanZhuanHuaKuangGameInLevel5ObsControl>("frames");
    auto* crank = place<LiftControlInStep2InLevel5ObsControl>("crank");
    const Vec2 pins[] = {{320, 300}, {500, 300}, {680, 300}};
    // On the pin: gripped, and the first move lets go.
    press(1, pins[0] + Vec2(3, 0));
    // So near the pin a tiny move would be a wide angle; the grip is taken, but the move after it
    // ends the drag and turns nothing.
    EXPECT_TRUE(frames->isDragging());
    moveFinger(1, pins[0] + Vec2(4, 2));
    EXPECT_FALSE(frames->isDragging());
    lift(1, pins[0] + Vec2(4, 2));

    // Either way: frame 1 from 40 back by 35, frame 2 from -65 on by 70; past 180 it wraps.
    press(2, circles::around(pins[0], 40, 0));
    circle(2, pins[0], 40, 0, 35, 35);
    lift(2, circles::around(pins[0], 40, 35));
    // Counter-clockwise lowers the rotation, so 40 less about 35 leaves some 5.
    EXPECT_NEAR(frames->getPicture(1)->getRotation(), 40 - 35 * circles::kDialDegreesPerDegree, 0.3f);
    press(3, circles::around(pins[1], 40, 90));
    circle(3, pins[1], 40, 90, 20, 70);
    lift(3, circles::around(pins[1], 40, 20));
    EXPECT_NEAR(frames->getPicture(2)->getRotation(), -65 + 70 * circles::kDialDegreesPerDegree, 0.3f);
    press(4, circles::around(pins[2], 40, 0));
    circle(4, pins[2], 40, 0, -70, 70);
    // 120 and about 70 make 190, which is shown as about -170.
    EXPECT_NEAR(frames->getPicture(3)->getRotation(), 120 + 70 * circles::kDialDegreesPerDegree - 360, 0.3f);
    EXPECT_TRUE(frames->isTurnSoundOn());
    // Held in place, nothing is solved until the finger lifts.
    frames->getPicture(3)->setRotation(10);
    // With picture 3 at 10 this leaves picture 2 half a degree outside as the one thing that keeps
    // the release below from solving the frames.
    for (int frame : {1, 2})
        frames->getPicture(frame)->setRotation(frame == 1 ? -10 : 10.5f);
    lift(4, circles::around(pins[2], 40, -70));
    EXPECT_FALSE(frames->isSolved()) << "10.5 is not upright";
    EXPECT_FALSE(frames->isTurnSoundOn());
    frames->getPicture(2)->setRotation(10);
    // A tap that turns nothing; its release is enough to have the pictures judged again.
    tapAt(5, pins[1] + Vec2(30, 30));
    EXPECT_TRUE(frames->isSolved());
    EXPECT_FALSE(frames->isTouchEnabled());
    wait(0.15f);
    for (int frame = 1; frame <= 3; ++frame)
        EXPECT_FLOAT_EQ(frames->getPicture(frame)->getRotation(), 0);
    // The crank is hidden until now, so this is the link between the frames and the lift.
    EXPECT_EQ(crank->getState(), LiftControlInStep2InLevel5ObsControl::State::Showing);
}

// The column is a wall and a source of sound as long as its water runs. The valve ends both when
// its turn is over, for good, and the zone asks for the column's state as well as for her place.
TEST_F(Level5MechanismsTest, TheColumnWallsHerOffUntilTheValveHasTurnedAndItsZoneIsHeardOnlyWhileItRuns)
{
    auto* valve = place<TieMenJiGaunInLevel5ObsControl>("valve");
    auto* column = place<TieMenInLevel5ObsControl>("column");
    auto* zone = place<ShuiLiuSoundInLevel5ObsControl>("columnZone");
    PuzzleRole* role = heroine();
    EXPECT_EQ(zone->getSoundName(), "dilaoshuiliiuLevel5_2");
    EXPECT_EQ(column->getNowPos(), Vec2(660, 100));
    // The position is the middle of the foot: 660 less half of the width of 80 gives 620.
    EXPECT_EQ(column->getCollisionRectByPosition({660, 100}), engine::Rect(620, 100, 80, 300));
    // Walking into it from the left, she is stopped at its side.
    const float half = role->getCollisionSize().width / 2;
    role->setPosition({620 - half - 1, 100});
    column->recardLastPos(column->getNowPos());
    // Her right edge goes from 619 to 624, across the column's left side at 620.
    EXPECT_EQ(column->colWithRole(role, {620 - half + 4, 100}).colType, COLLISION_LEFT);
    zone->otherRelationWithRoleInUpdate(kFrame);
    EXPECT_TRUE(playing("dilaoshuiliiuLevel5_2"));
    zone->roleDiedCall();
    EXPECT_FALSE(playing("dilaoshuiliiuLevel5_2"));
    // Switches the sound on again after her death, so that the silence at the end can only be the
    // stopped column's doing.
    zone->otherRelationWithRoleInUpdate(kFrame);

    // Begun on the wheel and ended off it: nothing. The doubled box reaches 40 beyond the wheel's middle.
    press(1, {150, 160});
    lift(1, {150, 260});
    EXPECT_FALSE(valve->isTurned());
    // 35 off the middle on both axes and so inside the doubled box, which reaches 40.
    tapAt(2, {185, 195});
    EXPECT_TRUE(valve->isTurned());
    EXPECT_FALSE(valve->isTouchEnabled());
    // The turn takes a second: the water still runs at 0.9 s and has stopped at 1.1 s.
    wait(0.9f);
    EXPECT_TRUE(column->getOnShuiLiuState()) << "the water stops when the wheel's turn ends";
    wait(0.2f);
    EXPECT_FLOAT_EQ(valve->getWheel()->getRotation(), -270);
    EXPECT_FALSE(column->getOnShuiLiuState());
    EXPECT_FALSE(column->getCanCol());
    zone->otherRelationWithRoleInUpdate(kFrame);
    EXPECT_FALSE(playing("dilaoshuiliiuLevel5_2")) << "a stopped column is not heard";
    column->onCheckPonit(0);
    EXPECT_FALSE(column->getCanCol()) << "and stays stopped after a revive";
}

// The second contact after the check point must add a second death, which shows that the water is
// armed in effect and not just by its flag.
TEST_F(Level5MechanismsTest, ThePoisonWaterKillsOnceAndEveryCheckPointArmsIt)
{
    auto* poison = place<DuShuiInLevel5ObsControl>("poison");
    poison->CollisionWithRole(COLLISION_CONTACT);
    EXPECT_EQ(runner->deaths, std::vector<float>{3.8f});
    EXPECT_FALSE(poison->getCanCol());
    poison->onCheckPonit(4);
    EXPECT_TRUE(poison->getCanCol());
    poison->CollisionWithRole(COLLISION_CONTACT);
    EXPECT_EQ(runner->deaths, (std::vector<float>{3.8f, 3.8f}));
}

// A runner that also counts the passes it is asked for.
class PassRecordingRunner : public obstest::DeathRecordingRunner {
public:
    // Counts the call and does not pass it on to the base, so the stage goes on and a second pass
    // would be seen.
    void passGameCall() override { ++passes; }
    int passes = 0;
};

// Has a fixture of its own because the altar's result is a call to the runner, which the runner of
// the other tests does not count.
class Level5AltarTest : public obstest::MechanismStageTest<PassRecordingRunner, PartRecordingForm> {
protected:
    Level5AltarTest()
        : MechanismStageTest("level5mechs", 5)
    { }
    void SetUp() override
    {
        // Runs first, because the lines after it use the player and the stage that it prepares.
        MechanismStageTest::SetUp();
        player->setCurrLevel(LEVEL_ID_1);
        player->setCurrLevelType(LEVEL_TYPE_PUZZLE);
        // Follows the level and its type, and leaves no prop in hand. The test calls it again for
        // that effect.
        player->initCurrData();
    }
    // Reports the contact over several frames as a runner would, and stops once the trigger has
    // switched its collision off. An altar that forgot to do so would be passed three times.
    static void overlap(BaseObsControl* trigger, int frames = 3)
    {
        for (int i = 0; i < frames; ++i)
            if (trigger->getCanCol())
                trigger->CollisionWithRole(COLLISION_CONTACT);
    }
};

TEST_F(Level5AltarTest, TheStageIsPassedOnceAtTheAltarsMiddleWithThePropInHand)
{
    auto* altar = place<JiTanInLevel5ObsControl>("altar");
    place<PropObsControl>("altarKey");
    PuzzleRole* role = heroine();
    const float half = role->getCollisionSize().width / 2;
    // Her right edge is at 1049. The prop is in hand here, so her place is the one condition not
    // met.
    role->setPosition({1049 - half, 100}); // on the altar, short of its middle
    player->addCurrProp(0, 1);
    overlap(altar);
    EXPECT_EQ(runner->passes, 0);
    role->setPosition({1060, 100});
    // Now the place is right and the prop is gone, so the two conditions are tested apart from
    // each other.
    player->initCurrData(); // the prop not yet in hand
    overlap(altar);
    EXPECT_EQ(runner->passes, 0);
    // A refused altar stays armed; she can come back with the prop.
    EXPECT_TRUE(altar->getCanCol());
    player->addCurrProp(0, 1);
    overlap(altar);
    EXPECT_EQ(runner->passes, 1) << "once, however long she stays";
    EXPECT_FALSE(altar->getCanCol());
}

TEST_F(Level5MechanismsTest, OfThePlainObjectsOnlyTheBlockStopsHer)
{
    PuzzleRole* role = heroine();
    const float half = role->getCollisionSize().width / 2;
    // One object, the x of its left side, and whether it has to stop her there.
    struct Plain {
        BaseObsControl* obstacle;
        float left;
        bool stops;
    };
    const Plain plains[] = {
        {place<YouLingInLevel5ObsControl>("block5"), 200, true},
        {place<TiShiTuInLevel5ObsControl>("hint5"), 400, false},
        {place<ColorHuaKuangInLevel5ObsControl>("picture5"), 600, false},
        {place<LiftInStep3InLevel5ObsControl>("lift5"), 800, false},
    };
    for (const Plain& plain : plains) {
        // Puts her right edge one short of the object's left side; the sweep below then asks for a
        // place five beyond it.
        role->setPosition({plain.left - half - 1, 100});
        plain.obstacle->recardLastPos(plain.obstacle->getNowPos());
        // Solids are swept while their collision is on; triggers only ever report contact, which does nothing.
        const bool solid = plain.obstacle->getCanCol() && runner->getObsInColArr(plain.obstacle->getName());
        const bool stopped
            = solid && plain.obstacle->colWithRole(role, {plain.left - half + 5, 100}).colType != COLLISION_NONE;
        EXPECT_EQ(stopped, plain.stops) << plain.obstacle->getName();
        // Contact is reported to all four, the block included. The empty lists after the loop show
        // that none of them kills her or changes the part.
        plain.obstacle->CollisionWithRole(COLLISION_CONTACT);
    }
    EXPECT_EQ(runner->deaths, std::vector<float>{});
    EXPECT_EQ(form->parts, std::vector<int>{});
}

} // namespace
