// The mechanisms of the first part of game level 8 on a small map of their own: the lock box with its
// combination lock and its hint of two trees, the turret and the debris wall it clears, the cannon, the spider,
// the bubble bases and the torpedo launcher.

#include "MechanismStageSupport.h"
#include "RecordingStage.h"

#include "Audio/AudioEngine.h"
#include "Common/SoundManage.h"
#include "Core/Clock.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/PuzzleObses8/BubblesInLevel8.h"
#include "GUI/Puzzle/PuzzleObses8/CannonInLevel8.h"
#include "GUI/Puzzle/PuzzleObses8/LockBoxGameLevel8.h"
#include "GUI/Puzzle/PuzzleObses8/LockBoxInLevel8.h"
#include "GUI/Puzzle/PuzzleObses8/TorpedoesInLevel8.h"
#include "GUI/Puzzle/PuzzleObses8/TreeHintInLevel8.h"
#include "GUI/Puzzle/PuzzleObses8/TurretInLevel8.h"
#include "Ui/ImageView.h"
#include "Ui/TimelineAction.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <list>
#include <string>
#include <vector>

namespace {

using engine::Vec2;

// The stage on a built adventure form, whose panel layer takes the lock and whose input the turret switches.
class Level8AMechanismsTest
    : public obstest::MechanismStageTest<obstest::DeathRecordingRunner, obstest::ShakeRecordingForm> {
protected:
    static constexpr const char* kMap = "level8amechs";
    static constexpr int kLevel = 8;

    Level8AMechanismsTest()
        : MechanismStageTest(kMap, kLevel)
    { }

    // If the form fails to initialise, the fatal check ends the set-up, and GoogleTest then skips
    // the test's body, so no test runs on a half-built form.
    void SetUp() override
    {
        MechanismStageTest::SetUp();
        ASSERT_TRUE(form->init());
        // Under the test's layer, so that the form's own blocker leaves the obstacles their taps.
        stage->addChild(form.get(), -1);
        // The tests read this switch to see the turret take the controls away and give them back,
        // so it has to be on before a mechanism touches it.
        form->setWinTouchEnabel(true);
    }

    // Where a node's centre is on the screen.
    static Vec2 centreOf(const engine::Node* node)
    {
        // The point is taken in the node's own space and then converted, so the position, scale
        // and turn of the node and its parents are all counted. A node of 80 by 40 gives the local
        // point (40, 20).
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace({size.width / 2, size.height / 2});
    }

    // A finger pressed at a place and moved by an offset in steps of at most 10 along each axis; where it is.
    Vec2 carry(Vec2 from, Vec2 by)
    {
        // The longer axis sets the number of steps: an offset of (30, 0) makes 3 moves of 10, and
        // (-5, 24) makes 3 of about (-1.7, 8). A zero offset makes no move at all, only the press.
        // Small steps matter because a drag is judged as soon as the finger leaves the dragged
        // part, and one long jump would do that at once.
        const int steps = static_cast<int>(std::ceil(std::max(std::fabs(by.x), std::fabs(by.y)) / 10));
        press(finger, from);
        for (int step = 1; step <= steps; ++step)
            moveFinger(finger, from + by * (static_cast<float>(step) / steps));
        // The last step's factor is exactly 1, so this is where the finger now rests. It is still
        // down: the caller must pass this point to letGo, or the next press would reuse a finger
        // that was never lifted.
        return from + by;
    }
    // Moving on to the next number here gives the following gesture a finger of its own. carry
    // leaves the number alone, so that the press, the moves and the lift belong to one finger.
    void letGo(Vec2 at) { lift(finger++, at); }
    void dragBy(Vec2 from, Vec2 by) { letGo(carry(from, by)); }

    void tap(Vec2 at) { tapAt(finger++, at); }

    // The lock the form's panel layer holds, if any.
    LockBoxGameInLevel8Class* lockPanel() const
    {
        // The layer is searched afresh at each call and holds the lock only while it is open. A
        // null result is therefore how the tests tell that a lock has closed and removed itself.
        for (engine::Node* child : form->getUiLayer2()->getChildren())
            if (auto* found = dynamic_cast<LockBoxGameInLevel8Class*>(child))
                return found;
        return nullptr;
    }
    bool backdropShown() const { return form->getStopTouchLayer2()->isVisible(); }

    // The half second lets the lock arrive before it is looked up. The result may be null, so
    // callers assert it first, and it is good only until that lock closes: reopening makes a new
    // lock, which must be fetched again.
    LockBoxGameInLevel8Class* openLock(ShowPaoTaiJiGuanInLevel8ObsControl* box)
    {
        tap(centreOf(box->getLock()));
        wait(0.5f);
        return lockPanel();
    }
    // Beside the lock's plate, on the dimmed screen.
    static Vec2 besideTheLock(const LockBoxGameInLevel8Class* lock)
    {
        // The offset is in the space of the plate's parent, where x -125 still lies on the plate
        // between the first two wheels and x -400 is well outside it.
        return lock->getLockImage()->getParent()->convertToWorldSpace({-400, 0});
    }
    // One tap adds one to a wheel, so on a wheel that shows 0 the number of taps is also the digit
    // it ends on. From any other digit the taps add to it and wrap after 9.
    void tapWheel(LockBoxGameInLevel8Class* lock, int wheel, int times)
    {
        for (int i = 0; i < times; ++i)
            tap(centreOf(lock->getWheel(wheel)));
    }
    // Opens the box's lid by its code, and waits for the gear to be free.
    void openTheLid(ShowPaoTaiJiGuanInLevel8ObsControl* box)
    {
        // This relies on a new lock starting with its wheels at 0, so that each digit of the code
        // can be used directly as a number of taps. Wheels are numbered from 1 and the code's
        // array from 0, hence the shift by one. The box must still be locked when this is called.
        LockBoxGameInLevel8Class* lock = openLock(box);
        ASSERT_TRUE(lock);
        for (int wheel = 1; wheel <= LockBoxGameInLevel8Class::kWheelCount; ++wheel)
            tapWheel(lock, wheel, LockBoxGameInLevel8Class::kCode[wheel - 1]);
        // Long enough for the lock to leave and the lid to finish after it: the test of the code
        // finds the lid still opening after 0.5 s and the gear loose 0.8 s later.
        wait(1.5f);
        ASSERT_EQ(box->getState(), ShowPaoTaiJiGuanInLevel8ObsControl::State::GearLoose);
    }
    // Carries the gear, by its centre, to a place of the box's layout.
    Vec2 carryGearTo(ShowPaoTaiJiGuanInLevel8ObsControl* box, Vec2 to)
    {
        // The offset is worked out in the gear's parent's units and used unchanged as a distance
        // on the screen, which holds only while the box is drawn unscaled and unturned. Bounds may
        // stop the gear short of the place asked for, while the returned finger position still
        // goes the whole way.
        return carry(centreOf(box->getGear()), to - box->getGear()->getPosition());
    }
    // The finger grips the middle of the barrel's picture, while the tests read the position of
    // the barrel node that is dragged. Passing an offset and not a place keeps the difference
    // between the two out of the sum.
    Vec2 carryBarrelBy(PaoTaiInLevel8ObsControl* turret, Vec2 by)
    {
        return carry(centreOf(turret->getBarrelPicture()), by);
    }

    bool playing(const char* sound) const { return SoundManage::instance()->findPlaySound(sound); }
    // The torpedo tests compare this number before and after a blast, so nothing else may start or
    // stop sounding between the two readings.
    static int voices() { return engine::AudioEngine::instance().getPlayingCount(); }

    // The copies of a template the runner's triggers hold, in the order they came.
    template <class T> std::vector<T*> copiesOf(const std::string& templateName) const
    {
        // A search from position 0 matches only at the start of the name, and the underscore keeps
        // the template itself out: "shell_1" is taken for "shell", but "shell" is not. The
        // pointers are borrowed from the runner's list. A copy marked for removal can still be
        // among them, as the cannon test shows by listing shell_1 after its flight has ended.
        std::vector<T*> copies;
        for (const auto& obstacle : runner->getPickArr())
            if (obstacle->getName().rfind(templateName + "_", 0) == 0)
                if (auto* copy = dynamic_cast<T*>(obstacle.get()))
                    copies.push_back(copy);
        return copies;
    }

    // The number the next gesture will press with. A press and its lift must use the same value,
    // so it moves on only at the lift or the tap.
    int finger = 1;
};

TEST_F(Level8AMechanismsTest, ATapOnTheLockOpensTheLockAndClosedUnsolvedTheBoxIsAsItWas)
{
    auto* box = place<ShowPaoTaiJiGuanInLevel8ObsControl>("lockBox");
    // The box looks its turret up by name and logs an error when it finds none, as the test with
    // the lost box shows, so the turret is placed although this test never raises it.
    place<PaoTaiInLevel8ObsControl>("turret");
    EXPECT_FALSE(box->getCanCol());
    // The gear takes no touch while the lid is shut.
    const Vec2 gearAt = box->getGear()->getPosition();
    dragBy(centreOf(box->getGear()), {30, 0});
    EXPECT_EQ(box->getGear()->getPosition(), gearAt);
    EXPECT_EQ(lockPanel(), nullptr);

    // The second round shows that closing leaves nothing behind: the box must open again, and its
    // new lock must read 0 on the wheel that the first round had turned to 3.
    for (int round = 0; round < 2; ++round) {
        LockBoxGameInLevel8Class* lock = openLock(box);
        ASSERT_TRUE(lock) << "round " << round;
        EXPECT_EQ(lock->getLocalZOrder(), 10);
        EXPECT_TRUE(backdropShown());
        EXPECT_EQ(box->getState(), ShowPaoTaiJiGuanInLevel8ObsControl::State::PanelOpen);
        EXPECT_FALSE(box->isTouchEnabled()) << "the box takes no tap while its lock is open";
        EXPECT_TRUE(lock->isTakingTouches());
        for (int wheel = 1; wheel <= LockBoxGameInLevel8Class::kWheelCount; ++wheel)
            EXPECT_EQ(lock->getDigit(wheel), 0) << "a new lock forgets the digits; round " << round;
        tapWheel(lock, 1, 3);
        tap(besideTheLock(lock));
        // Touches stop at the closing tap itself, while the lock is still on its way out. Without
        // that, a tap during the closing could turn a wheel or close the lock a second time.
        EXPECT_FALSE(lock->isTakingTouches());
        wait(1);
        EXPECT_EQ(lockPanel(), nullptr) << "the lock took itself away";
        EXPECT_FALSE(backdropShown());
        EXPECT_EQ(box->getState(), ShowPaoTaiJiGuanInLevel8ObsControl::State::Locked);
        EXPECT_TRUE(box->isTouchEnabled());
    }
}

TEST_F(Level8AMechanismsTest, EachTapTurnsAWheelOnAndTwoFiveNineFourOpensTheLid)
{
    auto* box = place<ShowPaoTaiJiGuanInLevel8ObsControl>("lockBox");
    place<PaoTaiInLevel8ObsControl>("turret");
    LockBoxGameInLevel8Class* lock = openLock(box);
    ASSERT_TRUE(lock);
    shoot("level8-lock");
    const Vec2 wheel1 = centreOf(lock->getWheel(1));
    // Between the first two wheels, on the plate.
    const Vec2 onThePlate = lock->getLockImage()->getParent()->convertToWorldSpace({-125, 0});

    // A press on a wheel let go off it turns nothing; a press on the plate is not taken, wherever it ends; a
    // press beside the plate let go on it does nothing.
    press(finger, wheel1);
    // Letting go 200 above the wheel's centre is off the wheel, so this checks that a turn needs
    // both the press and the lift on the same wheel.
    lift(finger++, wheel1 + Vec2(0, 200));
    press(finger, onThePlate);
    lift(finger++, besideTheLock(lock));
    press(finger, besideTheLock(lock));
    lift(finger++, onThePlate);
    EXPECT_EQ(lock->getDigit(1), 0);
    EXPECT_TRUE(lock->isTakingTouches()) << "still open";
    EXPECT_EQ(lockPanel(), lock);

    // Ten taps bring a wheel round to where it began.
    for (int tapCount = 1; tapCount <= 10; ++tapCount) {
        tap(wheel1);
        // The remainder gives 1 to 9 for the first nine taps and 0 for the tenth. The wheel must
        // be back at 0 here, because the taps that follow are counted from there.
        EXPECT_EQ(lock->getDigit(1), tapCount % 10);
    }
    // The fewest taps from 0 0 0 0: 2 + 5 + 9 + 4, the last of which opens it.
    tapWheel(lock, 1, 2);
    tapWheel(lock, 2, 5);
    tapWheel(lock, 3, 9);
    // One tap short on purpose: the lock now reads 2 5 9 3, and three right digits must not open
    // it. The single tap after the checks makes the 4, and the lock has to solve itself on that
    // tap, with no button to confirm it.
    tapWheel(lock, 4, 3);
    EXPECT_FALSE(lock->getIsSolved());
    EXPECT_TRUE(lock->isTakingTouches());
    tapWheel(lock, 4, 1);
    EXPECT_TRUE(lock->getIsSolved());
    EXPECT_FALSE(lock->isTakingTouches());
    EXPECT_TRUE(playing(LockBoxGameInLevel8Class::kUpSound));
    // By now the work has passed from the lock to the box: the panel and its backdrop are gone,
    // the lock's sound has ended, and the lid is moving with a sound of its own. The box takes no
    // touch until the lid stops.
    wait(0.5f);
    EXPECT_EQ(lockPanel(), nullptr);
    EXPECT_FALSE(backdropShown());
    EXPECT_FALSE(playing(LockBoxGameInLevel8Class::kUpSound));
    EXPECT_EQ(box->getState(), ShowPaoTaiJiGuanInLevel8ObsControl::State::LidOpening);
    EXPECT_TRUE(playing(ShowPaoTaiJiGuanInLevel8ObsControl::kLidSound));
    EXPECT_FALSE(box->isTouchEnabled());
    wait(0.8f);
    EXPECT_EQ(box->getState(), ShowPaoTaiJiGuanInLevel8ObsControl::State::GearLoose);
    EXPECT_FALSE(playing(ShowPaoTaiJiGuanInLevel8ObsControl::kLidSound));
    EXPECT_TRUE(box->isTouchEnabled());
    // The lock of an open box no longer answers.
    tap(centreOf(box->getLock()));
    wait(0.5f);
    EXPECT_EQ(lockPanel(), nullptr);
}

TEST_F(Level8AMechanismsTest, TheGearStaysInItsBoundsSlidesBackOffItsSeatAndSeatedRaisesTheTurret)
{
    auto* box = place<ShowPaoTaiJiGuanInLevel8ObsControl>("lockBox");
    auto* turret = place<PaoTaiInLevel8ObsControl>("turret");
    shoot("level8-lock-box");
    openTheLid(box);
    shoot("level8-lock-box-open");
    const Vec2 start = box->getGearStart();

    // Dragged right, it stops at x 57 and the finger runs on over it; once off it, the gear is judged there.
    const Vec2 grip = centreOf(box->getGear());
    // The finger goes 120 to the right in steps of 10. The gear halts at its bound, but the drag
    // goes on as long as the finger is still over the gear, so the state stays GearLoose through
    // all twelve moves.
    press(finger, grip);
    for (int step = 1; step <= 12; ++step)
        moveFinger(finger, grip + Vec2(10.f * step, 0));
    EXPECT_FLOAT_EQ(box->getGear()->getPositionX(), 57);
    EXPECT_EQ(box->getState(), ShowPaoTaiJiGuanInLevel8ObsControl::State::GearLoose);
    // Ten more takes the finger off the gear, and the drag is judged there and then, before any
    // lift. The later lift must then do nothing more, since the gear is already sliding back with
    // its touches off.
    moveFinger(finger, grip + Vec2(130, 0));
    EXPECT_EQ(box->getState(), ShowPaoTaiJiGuanInLevel8ObsControl::State::GearReturning);
    EXPECT_FALSE(box->isTouchEnabled());
    lift(finger++, grip + Vec2(130, 0));
    wait(0.2f);
    EXPECT_EQ(box->getGear()->getPosition(), start);
    EXPECT_TRUE(box->isTouchEnabled());
    // Nor can it be pushed below y 48.
    const Vec2 low = carryGearTo(box, start + Vec2(0, -30));
    EXPECT_FLOAT_EQ(box->getGear()->getPositionY(), 48);
    letGo(low);
    wait(0.2f);

    // Half a point beyond 15 of its seat it slides back; 15 off along each axis it seats.
    const Vec2 near = carryGearTo(box, {15.5f, 90});
    EXPECT_TRUE(controltest::near(box->getGear()->getPosition(), {15.5f, 90}));
    letGo(near);
    wait(0.2f);
    EXPECT_EQ(box->getGear()->getPosition(), start);
    EXPECT_EQ(turret->getState(), PaoTaiInLevel8ObsControl::State::Sunk);
    // The sum comes to 120. Once the turret has risen, its place has y 100, so this check would
    // fail if the solid box stood at the risen place while the body is still sunk.
    const float sunkTop = turret->getCollisionRectByPosition(turret->getNowPos()).getMaxY();
    EXPECT_FLOAT_EQ(sunkTop, 100 - 70 + 90) << "its solid box is its sunk body's";
    letGo(carryGearTo(box, {15, 105}));
    EXPECT_EQ(box->getState(), ShowPaoTaiJiGuanInLevel8ObsControl::State::Done);
    EXPECT_FALSE(box->isTouchEnabled()) << "a finished box takes no more touches";

    // The turret rises, and the player cannot steer her until it has.
    EXPECT_EQ(turret->getState(), PaoTaiInLevel8ObsControl::State::Rising);
    EXPECT_FALSE(form->isWinTouchEnabled());
    EXPECT_TRUE(playing(PaoTaiInLevel8ObsControl::kRiseSound));
    wait(1.6f);
    EXPECT_EQ(turret->getState(), PaoTaiInLevel8ObsControl::State::Aiming);
    EXPECT_TRUE(form->isWinTouchEnabled());
    EXPECT_FALSE(playing(PaoTaiInLevel8ObsControl::kRiseSound));
    EXPECT_FLOAT_EQ(turret->getNowPos().y, 100) << "its solid box follows its body";
    // The box is the body's own size standing on the body's place: a scaled or turned body keeps it.
    engine::Node* body = childByPath(turret->getImageNode(), "paoTaiImag");
    ASSERT_NE(body, nullptr);
    // The box is kept before the body is scaled and turned, so that the comparison is with the
    // turret's own earlier answer and needs no numbers here. Scale and turn are put back
    // afterwards for the picture taken at the end.
    const engine::Rect risenBox = turret->getCollisionRectByPosition(turret->getNowPos());
    body->setScale(1.5f);
    body->setRotation(30);
    EXPECT_EQ(turret->getCollisionRectByPosition(turret->getNowPos()), risenBox);
    body->setScale(1);
    body->setRotation(0);
    EXPECT_TRUE(turret->isTouchEnabled());
    EXPECT_FALSE(box->isTouchEnabled());
    shoot("level8-turret-risen");
}

// One drop of the barrel: its offset from the aim at the moment the finger lifts, and whether it
// should then snap to the aim or slide back to its start. The text labels the failure messages.
struct BarrelDrop {
    const char* where;
    Vec2 offAim;
    bool aimed;
};

TEST_F(Level8AMechanismsTest, TheRisenBarrelDroppedWithin35OfItsAimFiresAndClearsTheWall)
{
    auto* turret = place<PaoTaiInLevel8ObsControl>("turret");
    auto* wall = place<ZaWuZuDangInLevel8ObsControl>("wall");
    const Vec2 start = turret->getBarrelStart();
    EXPECT_EQ(turret->getBarrel()->getLocalZOrder(), PaoTaiInLevel8ObsControl::kBarrelZ);
    // Neither before the rise nor during it does the barrel move.
    letGo(carryBarrelBy(turret, {30, 0}));
    turret->paoTaiMoveUp();
    letGo(carryBarrelBy(turret, {30, 0}));
    EXPECT_EQ(turret->getBarrel()->getPosition(), start);
    wait(1.6f);
    ASSERT_EQ(turret->getState(), PaoTaiInLevel8ObsControl::State::Aiming);
    // A second call must be ignored. If it started the rise again, the state would leave Aiming
    // and the barrel could not be dragged in the loop below.
    turret->paoTaiMoveUp();
    EXPECT_EQ(turret->getState(), PaoTaiInLevel8ObsControl::State::Aiming) << "it rises once";

    // The order matters. A missed drop returns the turret to Aiming, ready for the next row, but a
    // good one ends its touches, so the aimed row must stay last. That row is about 49.5 from the
    // aim in a straight line and still counts, because each axis is compared with 35 by itself.
    const BarrelDrop drops[] = {
        {"36 right of its aim", {36, 0}, false},
        {"36 below its aim", {0, -36}, false},
        {"35 right of and 35 above its aim", {35, 35}, true},
    };
    for (const BarrelDrop& drop : drops) {
        ASSERT_EQ(turret->getState(), PaoTaiInLevel8ObsControl::State::Aiming) << drop.where;
        // The offset is measured from where the barrel is now, so a row does not depend on how the
        // one before it ended.
        const Vec2 by = PaoTaiInLevel8ObsControl::kAim + drop.offAim - turret->getBarrel()->getPosition();
        const Vec2 at = carryBarrelBy(turret, by);
        // The barrel is lifted above its neighbours only while it is dragged. The same number is
        // checked again after the drop, so both the snap and the slide back must put the old order
        // back.
        EXPECT_EQ(turret->getBarrel()->getLocalZOrder(), PaoTaiInLevel8ObsControl::kDraggedBarrelZ) << drop.where;
        EXPECT_TRUE(controltest::near(turret->getBarrel()->getPosition(), PaoTaiInLevel8ObsControl::kAim + drop.offAim))
            << drop.where;
        letGo(at);
        EXPECT_FALSE(turret->isTouchEnabled()) << drop.where;
        wait(0.2f);
        EXPECT_EQ(turret->getBarrel()->getPosition(), drop.aimed ? PaoTaiInLevel8ObsControl::kAim : start)
            << drop.where;
        EXPECT_EQ(turret->getBarrel()->getLocalZOrder(), PaoTaiInLevel8ObsControl::kBarrelZ) << drop.where;
        EXPECT_EQ(turret->isTouchEnabled(), !drop.aimed) << drop.where;
        EXPECT_TRUE(wall->getCanCol()) << drop.where;
    }
    // Half a second after it snaps it fires, and at the shot's end the wall lets her through.
    wait(0.3f);
    EXPECT_TRUE(wall->getCanCol());
    wait(0.6f);
    EXPECT_FALSE(wall->getCanCol());
    EXPECT_TRUE(wall->isVisible()) << "the wreckage still lies there";
    letGo(carryBarrelBy(turret, {-80, 0}));
    EXPECT_EQ(turret->getBarrel()->getPosition(), PaoTaiInLevel8ObsControl::kAim) << "no touch reaches it any more";
}

TEST_F(Level8AMechanismsTest, ABarrelRunOffByTheFingerIsJudgedWhereItIs)
{
    auto* turret = place<PaoTaiInLevel8ObsControl>("turret");
    turret->paoTaiMoveUp();
    wait(1.6f);
    const Vec2 grip = centreOf(turret->getBarrelPicture());
    press(finger, grip);
    // The first short move keeps the drag going, and the next goes 60 up in one jump, off the
    // barrel. The state must be Returning before the lift, so the judging comes from the finger
    // leaving and not from its release.
    moveFinger(finger, grip + Vec2(10, 0));
    moveFinger(finger, grip + Vec2(10, 60));
    EXPECT_EQ(turret->getState(), PaoTaiInLevel8ObsControl::State::Returning);
    lift(finger++, grip + Vec2(10, 60));
    wait(0.2f);
    EXPECT_EQ(turret->getBarrel()->getPosition(), turret->getBarrelStart());
}

// A look that cannot show the rise, or a box whose turret is missing, never leaves her controls off.
TEST_F(Level8AMechanismsTest, ATurretWithoutItsRiseOrABoxWithoutItsTurretIsLoggedAndLeavesTheControlsOn)
{
    // The first three name the object and the part that is missing, while the last two match on
    // the wording alone and so take in similar messages about other nodes and animations. Raw
    // strings let the quotation marks in the messages stand as they are.
    play.expectLog(R"(layout node "" has no node at "paoTaiImag")");
    play.expectLog(R"(level object "faultyTurret" (PaoTaiInLevel8): has no animation "moveUpAnim" ending in)");
    play.expectLog(R"(level object "lostBox" (ShowPaoTaiJiGuanInLevel8): finds no solid "noTurret")");
    play.expectLog("has no node at");
    play.expectLog("has no animation");
    auto* faulty = place<PaoTaiInLevel8ObsControl>("faultyTurret");
    // With no animation there is no end of the rise that could give the controls back, so the
    // turret must go straight to Aiming without keeping them. The later wait of 2 s, longer than a
    // normal rise, checks that nothing takes them away afterwards.
    faulty->paoTaiMoveUp();
    EXPECT_TRUE(form->isWinTouchEnabled());
    EXPECT_EQ(faulty->getState(), PaoTaiInLevel8ObsControl::State::Aiming);
    EXPECT_FALSE(faulty->isTouchEnabled()) << "without its barrel it takes no touch";
    wait(2);
    EXPECT_TRUE(form->isWinTouchEnabled());

    auto* box = place<ShowPaoTaiJiGuanInLevel8ObsControl>("lostBox");
    openTheLid(box);
    letGo(carryGearTo(box, ShowPaoTaiJiGuanInLevel8ObsControl::kGearSeat));
    // The box finishes even with no turret to raise: the gear seats and the state is Done, but the
    // controls must not be held for a rise that will never come.
    EXPECT_EQ(box->getState(), ShowPaoTaiJiGuanInLevel8ObsControl::State::Done);
    wait(2);
    EXPECT_TRUE(form->isWinTouchEnabled());
}

// One tap in a running history: the tree tapped, which symbols show once that shake has begun, and
// the timeline frame where the shake starts. The symbols are numbered from 1, so symbol n is at
// index n - 1.
struct TreeTap {
    ShowPaoTaiJiGuanTipInLevel8ObsControl::Tree tree;
    std::vector<bool> shown; // symbols 1 to 4
    int firstFrame; // of the main timeline's shake
};

TEST_F(Level8AMechanismsTest, TheTreesShowTheCodeOneSymbolAShakeAndThenOnlyShake)
{
    auto* trees = place<ShowPaoTaiJiGuanTipInLevel8ObsControl>("trees");
    EXPECT_EQ(trees->getLocalZOrder(), -1);
    EXPECT_FALSE(trees->getCanCol());
    using T = ShowPaoTaiJiGuanTipInLevel8ObsControl;
    // The rows build on one another and cannot be reordered. The small tree reveals symbol 4, then
    // the big tree adds 1, 2 and 3, one a tap. When a tree has nothing left to reveal, it plays a
    // last stretch of the timeline that only shakes: 210 for the small one, 130 for the big one.
    const TreeTap taps[] = {
        {T::SMALL_TREE, {false, false, false, true}, 170},
        {T::SMALL_TREE, {false, false, false, true}, 210},
        {T::BIG_TREE, {true, false, false, true}, 10},
        {T::BIG_TREE, {true, true, false, true}, 50},
        {T::BIG_TREE, {true, true, true, true}, 90},
        {T::BIG_TREE, {true, true, true, true}, 130},
        {T::BIG_TREE, {true, true, true, true}, 130},
    };
    // A tap begun on a tree and let go off it does nothing.
    press(finger, centreOf(trees->getBigTree()));
    lift(finger++, {100, 700});
    EXPECT_EQ(trees->getBigTreeShakes(), 0);
    EXPECT_TRUE(trees->isTouchEnabled());
    for (size_t i = 0; i < std::size(taps); ++i) {
        const TreeTap& treeTap = taps[i];
        tap(centreOf(treeTap.tree == T::BIG_TREE ? trees->getBigTree() : trees->getSmallTree()));
        EXPECT_FALSE(trees->isTouchEnabled()) << "tap " << i;
        // One step lets the timeline start playing. The frame is then checked against a window of
        // 30, since it may have run on a little. The starts lie 40 apart, so windows such as 10 to
        // 40 and 50 to 80 do not overlap and one shake cannot pass for another.
        play.step();
        const int frame = trees->getActionTimeLine()->getCurrentFrame();
        EXPECT_GE(frame, treeTap.firstFrame) << "tap " << i;
        EXPECT_LE(frame, treeTap.firstFrame + 30) << "tap " << i;
        for (int symbol = 1; symbol <= T::kSymbolCount; ++symbol)
            EXPECT_EQ(trees->getSymbol(symbol)->isVisible(), treeTap.shown[symbol - 1])
                << "tap " << i << ", symbol " << symbol;
        tap(centreOf(trees->getSmallTree()));
        EXPECT_EQ(trees->getSmallTreeShakes(), 1) << "tap " << i << ": no tap is taken during a shake";
        wait(0.6f);
        EXPECT_TRUE(trees->isTouchEnabled()) << "tap " << i;
    }
    // The big tree was tapped five times and the small one twice, yet the counts are 3 and 1: a
    // count stops once its tree has shown all its symbols.
    EXPECT_EQ(trees->getBigTreeShakes(), 3);
    EXPECT_EQ(trees->getSmallTreeShakes(), 1);
    shoot("level8-trees");
}

TEST_F(Level8AMechanismsTest, WhereTheTreesOverlapATapShakesTheBigTree)
{
    auto* trees = place<ShowPaoTaiJiGuanTipInLevel8ObsControl>("trees");
    const Vec2 overlap = trees->getImageNode()->convertToWorldSpace({25, 100});
    // A bounding box is given in the parent's space, so the screen point is converted there first.
    // This shows that the point really lies on the small tree too; otherwise the test would say
    // nothing about which tree wins.
    EXPECT_TRUE(trees->getSmallTree()->getBoundingBox().containsPoint(
        trees->getSmallTree()->getParent()->convertToNodeSpace(overlap)));
    tap(overlap);
    EXPECT_EQ(trees->getBigTreeShakes(), 1);
    EXPECT_EQ(trees->getSmallTreeShakes(), 0);
}

TEST_F(Level8AMechanismsTest, TheTreeSceneSwaysThreeUpAndThreeDownEveryFourSeconds)
{
    auto* trees = place<ShowPaoTaiJiGuanTipInLevel8ObsControl>("trees");
    // Read before any time passes, as the middle of the sway. The top comes at 2 s, the bottom at
    // 4 s, the middle again at 5 s and the next top at 6 s, so from top to top is 4 s.
    const float y = trees->getPositionY();
    wait(2);
    EXPECT_NEAR(trees->getPositionY(), y + 3, 0.05f);
    wait(2);
    EXPECT_NEAR(trees->getPositionY(), y - 3, 0.05f);
    wait(1);
    EXPECT_NEAR(trees->getPositionY(), y, 0.05f);
    wait(1);
    EXPECT_NEAR(trees->getPositionY(), y + 3, 0.05f);
}

TEST_F(Level8AMechanismsTest, TheCannonStartsByItselfAfterTenSecondsAndFiresEveryPeriodNamingItsShots)
{
    auto* shell = place<PaoDanInLevel8ObsControl>("shell");
    auto* cannon = place<DaPaoInLevel8ObsControl>("cannon");
    EXPECT_FALSE(shell->isVisible());
    EXPECT_FALSE(shell->getCanCol()) << "the template never kills";
    EXPECT_FALSE(cannon->getCanCol()) << "the cannon is never in her way";
    // The two waits bracket the moment, with no shot at 9.9 s and one at 10.1 s. With shots at 10,
    // 13 and 16 s, the later checks fall at 13.2 and 16.2 s.
    wait(9.9f);
    EXPECT_EQ(cannon->getShotCount(), 0);
    wait(0.2f);
    EXPECT_EQ(cannon->getShotCount(), 1);
    auto shells = copiesOf<PaoDanInLevel8ObsControl>("shell");
    ASSERT_EQ(shells.size(), 1u);
    EXPECT_EQ(shells[0]->getName(), "shell_1");
    EXPECT_TRUE(shells[0]->getCanCol());
    wait(1.1f);
    EXPECT_TRUE(shells[0]->getShouldRemove()) << "600 a second over 600: the path's end, harmless";
    EXPECT_TRUE(runner->deaths.empty());
    wait(2);
    EXPECT_EQ(cannon->getShotCount(), 2) << "at 13 s";
    wait(3);
    EXPECT_EQ(cannon->getShotCount(), 3);
    std::vector<std::string> names;
    // The earlier shells have ended their flights but are still listed, so the names show both the
    // numbering from 1 and the order in which the shots came.
    for (auto* copy : copiesOf<PaoDanInLevel8ObsControl>("shell"))
        names.push_back(copy->getName());
    EXPECT_EQ(names, (std::vector<std::string>{"shell_1", "shell_2", "shell_3"}));
    // A copy she meets kills her and vanishes.
    PaoDanInLevel8ObsControl* last = copiesOf<PaoDanInLevel8ObsControl>("shell").back();
    last->CollisionWithRole(COLLISION_CONTACT);
    // Comparing with a vector of one element checks two things together: that she died exactly
    // once, and the number that the death was recorded with.
    EXPECT_EQ(runner->deaths, std::vector<float>{3.8f});
    EXPECT_TRUE(last->getShouldRemove());
    EXPECT_FALSE(last->isVisible());
}

TEST_F(Level8AMechanismsTest, TheCannonIsHeardOnlyWhileSheIsInItsZone)
{
    auto* cannon = place<DaPaoInLevel8ObsControl>("cannon");
    auto* zone = place<DaPaoSoundControlInLevel8ObsControl>("cannonZone");
    PuzzleRole* role = heroine();
    role->setPosition({700, 100});
    // The zone's update is called by hand, so that the check follows directly on her move. It
    // looks at where she stands at every call, which is why the sound comes back by itself after
    // her death as long as she is still inside.
    zone->otherRelationWithRoleInUpdate(0);
    EXPECT_TRUE(cannon->getCanPlaySound());
    zone->roleDiedCall();
    EXPECT_FALSE(cannon->getCanPlaySound());
    zone->otherRelationWithRoleInUpdate(0);
    EXPECT_TRUE(cannon->getCanPlaySound());
    role->setPosition({200, 100});
    zone->otherRelationWithRoleInUpdate(0);
    EXPECT_FALSE(cannon->getCanPlaySound());
}

TEST_F(Level8AMechanismsTest, TheSpiderKillsOnceAndIsArmedAgainAtEveryCheckPoint)
{
    auto* spider = place<SmallSpiderInLevel8ObsControl>("spider");
    wait(0.2f);
    EXPECT_GT(spider->getPositionX(), 120) << "it runs its path from the start";
    spider->CollisionWithRole(COLLISION_CONTACT);
    EXPECT_EQ(runner->deaths, std::vector<float>{3.8f});
    EXPECT_FALSE(spider->getCanCol()) << "it kills once";
    // The spider stays harmless after its kill until a check point arms it again. If this call did
    // not restore its collision, she would meet a spider that can no longer hurt her after a
    // revive.
    spider->onCheckPonit(7);
    EXPECT_TRUE(spider->getCanCol());
}

TEST_F(Level8AMechanismsTest, ABubbleBaseSpitsOneSilentBubbleThenBurstsOfElevenToThirteenHeardFromItsZone)
{
    // A fixed seed makes every run draw the same numbers, so a failure can be repeated. The checks
    // below are written as ranges and do not depend on which numbers this seed gives.
    engine::Random::instance().seed(3);
    auto* bubble = place<PaoPaoInLevel8ObsControl>("bubble");
    auto* base = place<TuPaoPaoJiZuoInLevel8ObsControl>("bubbleBase");
    auto* zone = place<PaoPaoSoundControlInLevel8ObsControl>("bubbleZone");
    PuzzleRole* role = heroine();
    role->setPosition({300, 100});
    EXPECT_FALSE(bubble->isVisible());
    EXPECT_FALSE(bubble->getCanCol());
    EXPECT_EQ(base->getSoundName(), "paopaoLevel8_1");
    EXPECT_FLOAT_EQ(base->getScaleY(), 1);
    zone->otherRelationWithRoleInUpdate(0);
    EXPECT_TRUE(base->getCanPlaySound());

    // The waits add up to readings at 1.9, 2.1, 6.9 and 7.2 s: nothing yet, the lone first bubble,
    // still only that one, and then the burst that begins at 7 s. The last reading, at 10.2 s,
    // comes after the burst has ended.
    wait(1.9f);
    EXPECT_TRUE(copiesOf<PaoPaoInLevel8ObsControl>("bubble").empty());
    wait(0.2f);
    ASSERT_EQ(copiesOf<PaoPaoInLevel8ObsControl>("bubble").size(), 1u) << "one bubble at 2 s";
    EXPECT_FALSE(playing("paopaoLevel8_1")) << "the first comes silent";
    wait(4.8f);
    EXPECT_EQ(copiesOf<PaoPaoInLevel8ObsControl>("bubble").size(), 1u);
    EXPECT_EQ(base->getPaoPaoCount(), 1);
    wait(0.3f);
    EXPECT_TRUE(playing("paopaoLevel8_1")) << "the burst at 7 s is heard, she being in the zone";
    shoot("level8-bubbles");
    EXPECT_GE(base->getPaoPaoCount(), 2);
    wait(3);
    const int afterBurst = base->getPaoPaoCount();
    // The 1 is the lone first bubble, which counts along with the burst. A burst has at least the
    // fewest number and at most two more.
    EXPECT_GE(afterBurst, 1 + TuPaoPaoJiZuoInLevel8ObsControl::kFewestInBurst);
    EXPECT_LE(afterBurst, 1 + TuPaoPaoJiZuoInLevel8ObsControl::kFewestInBurst + 2);
    EXPECT_FALSE(playing("paopaoLevel8_1")) << "the burst's end ends its sound";

    // Each bubble rises from the spout toward a place at most 119 to either side of the template's second
    // point, up to 99 faster than the template; names run on without a gap.
    const Vec2 spout{300, 174};
    int number = 0;
    for (PaoPaoInLevel8ObsControl* copy : copiesOf<PaoPaoInLevel8ObsControl>("bubble")) {
        // The number goes up before it is compared, so the first copy must be bubble_1. This needs
        // the copies in the order they came, with flown ones still in the list, and the check
        // after the loop makes their number equal the base's own count.
        EXPECT_EQ(copy->getName(), "bubble_" + std::to_string(++number));
        ASSERT_EQ(copy->getPoints().size(), 2u);
        EXPECT_TRUE(controltest::near(copy->getPoints()[0], spout)) << copy->getName();
        // With the spout at x 300, a bubble's path may end anywhere from 181 to 419. Only x
        // varies: the height of the end is the template's own.
        EXPECT_LE(std::fabs(copy->getPoints()[1].x - spout.x), 119) << copy->getName();
        EXPECT_FLOAT_EQ(copy->getPoints()[1].y, bubble->getPoints()[1].y) << copy->getName();
        EXPECT_GE(copy->getSpeed(), bubble->getSpeed()) << copy->getName();
        EXPECT_LE(copy->getSpeed(), bubble->getSpeed() + 99) << copy->getName();
    }
    EXPECT_EQ(number, afterBurst);

    // She leaves the zone: the next burst is silent, and it starts 5 s after the last bubble of the first.
    role->setPosition({900, 100});
    zone->otherRelationWithRoleInUpdate(0);
    // The clock now goes from 10.2 s to 13.2 s with no new bubble, and to 14.7 s with at least
    // one. With a pause of 5 s, the first burst's last bubble therefore came between 8.2 and 9.7
    // s.
    wait(3);
    EXPECT_EQ(base->getPaoPaoCount(), afterBurst);
    wait(1.5f);
    EXPECT_GT(base->getPaoPaoCount(), afterBurst);
    EXPECT_FALSE(playing("paopaoLevel8_1"));
}

TEST_F(Level8AMechanismsTest, ABubbleKillsAtItsPicturesPlaceAndVanishesWhileTheOthersFlyOn)
{
    place<PaoPaoInLevel8ObsControl>("bubble");
    place<TuPaoPaoJiZuoInLevel8ObsControl>("bubbleBase");
    // Half a second into the burst that starts at 7 s, so the lone bubble and at least one more
    // exist, and the burst is still going on for the check of the revive at the end.
    wait(7.5f);
    auto bubbles = copiesOf<PaoPaoInLevel8ObsControl>("bubble");
    ASSERT_GE(bubbles.size(), 2u);
    PaoPaoInLevel8ObsControl* last = bubbles.back();
    const Vec2 at = last->getNowPos();
    EXPECT_TRUE(controltest::near(at, positionIn(last->getPicture(), last->getParent())));
    EXPECT_EQ(last->getCollisionRectByPosition(at), engine::Rect(at.x - 20, at.y - 20, 40, 40)) << "centred on it";
    // If the scale counted, the box would grow from 40 to 60 on each side. It must stay 40 by 40
    // around the same point.
    last->getPicture()->setScale(1.5f);
    EXPECT_EQ(last->getCollisionRectByPosition(last->getNowPos()), engine::Rect(at.x - 20, at.y - 20, 40, 40))
        << "the picture's own size, whatever scale its look gives it";
    last->CollisionWithRole(COLLISION_CONTACT);
    EXPECT_EQ(runner->deaths, std::vector<float>{3.8f});
    EXPECT_TRUE(last->getShouldRemove());
    EXPECT_FALSE(last->isVisible());
    EXPECT_TRUE(bubbles[bubbles.size() - 2]->getCanCol()) << "the others fly on";
    const int count = copiesOf<PaoPaoInLevel8ObsControl>("bubble").size();
    // The reset falls in the middle of a burst. The number of copies must still grow within the
    // next half second, so the base's rhythm has to carry on across a revive.
    runner->obsesInCheckPointReset();
    wait(0.5f);
    EXPECT_GT(static_cast<int>(copiesOf<PaoPaoInLevel8ObsControl>("bubble").size()), count)
        << "a revive does not stop the base";
}

TEST_F(Level8AMechanismsTest, AHangingBaseIsUpsideDownAndHasItsOwnSound)
{
    place<PaoPaoInLevel8ObsControl>("bubble");
    auto* base = place<TuPaoPaoJiZuoInLevel8ObsControl>("hangingBase");
    // A scale of -1 mirrors the base top to bottom. The standing base of the burst test has 1 here
    // and the other of the two sounds.
    EXPECT_FLOAT_EQ(base->getScaleY(), -1);
    EXPECT_EQ(base->getSoundName(), "paopaoLevel8_2");
}

TEST_F(Level8AMechanismsTest, ABaseWhoseBubbleHasAOnePointPathIsLoggedAndKeepsItsRhythmWithoutBubbles)
{
    place<PaoPaoInLevel8ObsControl>("shortBubble");
    auto* base = place<TuPaoPaoJiZuoInLevel8ObsControl>("shortBase");
    play.expectLog(R"(level object "shortBase" (TuPaoPaoJiZuoInLevel8): emits nothing: its bubble "shortBubble")");
    wait(1.1f);
    // The count goes up at each turn of the base, even when no bubble can be made. It therefore
    // shows that the rhythm goes on, while the empty list of copies shows that nothing was sent.
    EXPECT_EQ(base->getPaoPaoCount(), 1);
    wait(2);
    EXPECT_GT(base->getPaoPaoCount(), 2) << "its bursts go on";
    EXPECT_TRUE(copiesOf<PaoPaoInLevel8ObsControl>("shortBubble").empty());
}

TEST_F(Level8AMechanismsTest, TheLauncherSendsATorpedoAfterItsWaitAndThenEveryIntervalAlongTheTemplatesPath)
{
    auto* torpedo = place<YuLeiInLevel8ObsControl>("torpedo");
    auto* launcher = place<YuLeiFaSheNodeLevel8ObsControl>("launcher");
    PuzzleRole* role = heroine();
    EXPECT_FALSE(torpedo->isVisible());
    EXPECT_FALSE(launcher->getCanCol());
    wait(0.9f);
    EXPECT_EQ(launcher->getLaunchCount(), 0);
    wait(0.2f);
    auto torpedoes = copiesOf<YuLeiInLevel8ObsControl>("torpedo");
    ASSERT_EQ(torpedoes.size(), 1u);
    YuLeiInLevel8ObsControl* first = torpedoes[0];
    EXPECT_EQ(first->getName(), "torpedo_1");
    EXPECT_EQ(first->getParent(), torpedo->getParent());
    // The copy takes its path and speed from the template, but not its state: the template stays
    // hidden and the copy can kill.
    EXPECT_EQ(first->getPoints(), torpedo->getPoints());
    EXPECT_FLOAT_EQ(first->getSpeed(), torpedo->getSpeed());
    EXPECT_TRUE(first->getCanCol());
    EXPECT_EQ(first->getImageNode()->getAnchorPoint(), Vec2(0.5f, 0.5f)) << "it pulses about its middle";

    // 400 from her, its path's end is heard.
    role->setPosition({first->getPoints().back().x + 400, 100});
    const float x0 = first->getPositionX();
    wait(0.5f);
    EXPECT_LT(first->getPositionX(), x0);
    shoot("level8-torpedo");
    const int before = voices();
    wait(1.5f);
    // Exactly one more voice than before the blast. Collision is already off at this point, and
    // the torpedo is marked for removal only a little later, so the blast can be seen but cannot
    // kill.
    EXPECT_EQ(voices(), before + 1) << "the blast at the path's end";
    EXPECT_FALSE(first->getCanCol());
    wait(0.3f);
    EXPECT_TRUE(first->getShouldRemove());
    EXPECT_TRUE(runner->deaths.empty());

    // The second, 600 from her at its end, is silent; the third comes 4 s after it.
    ASSERT_EQ(launcher->getLaunchCount(), 1);
    // The clock now stands at about 5.4 s. Launches come at 1, 5 and 9 s, so one has been counted
    // before this wait and two after it, and the last check at about 9.5 s finds the third.
    wait(2);
    ASSERT_EQ(launcher->getLaunchCount(), 2);
    YuLeiInLevel8ObsControl* second = copiesOf<YuLeiInLevel8ObsControl>("torpedo").back();
    EXPECT_EQ(second->getName(), "torpedo_2");
    role->setPosition({second->getPoints().back().x + 600, 100});
    const int quiet = voices();
    wait(2.1f);
    EXPECT_EQ(voices(), quiet);
    EXPECT_FALSE(second->getCanCol());
    wait(2);
    EXPECT_EQ(copiesOf<YuLeiInLevel8ObsControl>("torpedo").back()->getName(), "torpedo_3");
}

// How far to the right of the torpedo she stands when it meets her, and whether the blast should
// be heard from there.
struct TorpedoContact {
    float fromHer;
    bool heard;
};

TEST_F(Level8AMechanismsTest, ATorpedoSheMeetsKillsHerOnceAndIsHeardWithin300)
{
    place<YuLeiInLevel8ObsControl>("torpedo");
    auto* launcher = place<YuLeiFaSheNodeLevel8ObsControl>("launcher");
    PuzzleRole* role = heroine();
    // The limit itself is outside: 299 is heard and 300 is not. This is a shorter range than for a
    // blast at the path's end, which the test before this one hears from 400.
    const TorpedoContact contacts[] = {{299, true}, {300, false}, {301, false}};
    for (const TorpedoContact& contact : contacts) {
        const int launches = launcher->getLaunchCount();
        // A torpedo that has met her is spent, so each row steps the game until the launcher sends
        // a new one and works with that copy.
        while (launcher->getLaunchCount() == launches)
            play.step();
        YuLeiInLevel8ObsControl* copy = copiesOf<YuLeiInLevel8ObsControl>("torpedo").back();
        role->setPosition({copy->getPositionX() + contact.fromHer, 100});
        const int before = voices();
        const size_t deaths = runner->deaths.size();
        // The contact is reported twice in a row, as may happen while the two still overlap. The
        // second report must add neither a death nor a voice.
        copy->CollisionWithRole(COLLISION_CONTACT);
        copy->CollisionWithRole(COLLISION_CONTACT);
        EXPECT_EQ(runner->deaths.size(), deaths + 1) << contact.fromHer;
        EXPECT_EQ(voices(), before + (contact.heard ? 1 : 0)) << contact.fromHer;
        EXPECT_FALSE(copy->getCanCol());
        wait(0.3f);
        EXPECT_TRUE(copy->getShouldRemove()) << contact.fromHer;
        EXPECT_FALSE(copy->isVisible());
    }
}

TEST_F(Level8AMechanismsTest, ALauncherWithNoIntervalOrATemplateThatCannotFlyIsLoggedAndFloodsNothing)
{
    place<YuLeiInLevel8ObsControl>("torpedo");
    place<YuLeiInLevel8ObsControl>("stillTorpedo");
    auto* hasty = place<YuLeiFaSheNodeLevel8ObsControl>("hastyLauncher");
    auto* still = place<YuLeiFaSheNodeLevel8ObsControl>("stillLauncher");
    play.expectLog(R"(level object "hastyLauncher" (YuLeiFaSheNodeLevel8): launches once: its interval)");
    play.expectLog(R"(level object "stillLauncher" (YuLeiFaSheNodeLevel8): fires nothing: its torpedo "stillTorpedo")");
    // Long enough for further launches to show. The launcher without an interval must stop at one
    // torpedo, since repeating with no wait between launches would fill the stage.
    wait(6);
    EXPECT_EQ(hasty->getLaunchCount(), 1);
    EXPECT_EQ(copiesOf<YuLeiInLevel8ObsControl>("torpedo").size(), 1u);
    EXPECT_TRUE(copiesOf<YuLeiInLevel8ObsControl>("stillTorpedo").empty());
    // The count goes by turns and not by torpedoes made, so it reaches 2 although no copy of the
    // still torpedo exists.
    EXPECT_EQ(still->getLaunchCount(), 2) << "it keeps its rhythm";
}

} // namespace

namespace {

// The level's mechanisms sound through the stage: asked once the result form is up, a sound stays silent, and
// asked in play it is heard.
// Each asker keeps its recording stage for good: a hold it took gives the controls back to it when it goes.
class Level8ASoundRoadTest : public Level8AMechanismsTest {
protected:
    // A list, because the mechanisms hold on to the stage they are given: adding to a list leaves
    // the earlier elements where they are, while a growing vector would move them and leave those
    // mechanisms with a dead reference.
    std::list<obstest::RecordingStage> recordings;
};

TEST_F(Level8ASoundRoadTest, TheMechanismsSoundsAreSilentOnceTheResultFormIsUp)
{
    // One mechanism to try: make places it and gives its stage what it needs, ask makes it sound,
    // and sound is the name looked for in the recording.
    struct Row {
        const char* mechanism;
        std::string sound;
        std::function<BaseObsControl*(obstest::RecordingStage&)> make;
        std::function<void(BaseObsControl*)> ask;
    };
    const Row rows[] = {
        {"turret rising", PaoTaiInLevel8ObsControl::kRiseSound,
            [&](obstest::RecordingStage&) { return place<PaoTaiInLevel8ObsControl>("turret"); },
            [](BaseObsControl* turret) { static_cast<PaoTaiInLevel8ObsControl*>(turret)->paoTaiMoveUp(); }},
        {"cannon firing", DaPaoInLevel8ObsControl::kShotSound,
            [&](obstest::RecordingStage& recording) {
                // The cannon fires copies of a shell that it finds through its stage, so the
                // recording stage must know the template before the cannon is asked to fire.
                recording.triggers["shell"] = place<PaoDanInLevel8ObsControl>("shell");
                return place<DaPaoInLevel8ObsControl>("cannon");
            },
            [](BaseObsControl* obstacle) {
                auto* cannon = static_cast<DaPaoInLevel8ObsControl*>(obstacle);
                // In play the zone gives this leave when she is near. Setting it by hand means
                // that a silent cannon can only be due to the result form. The bubble base below
                // is treated the same way.
                cannon->setCanPlaySound(true);
                cannon->startKaiPao();
            }},
        {"bubble base blowing", "paopaoLevel8_1",
            [&](obstest::RecordingStage&) { return place<TuPaoPaoJiZuoInLevel8ObsControl>("bubbleBase"); },
            [](BaseObsControl* obstacle) {
                auto* base = static_cast<TuPaoPaoJiZuoInLevel8ObsControl*>(obstacle);
                base->setCanPlaySound(true);
                base->startTuPaoPao();
            }},
    };
    for (const Row& row : rows) {
        for (bool resultShown : {false, true}) {
            SCOPED_TRACE(std::string(row.mechanism) + (resultShown ? ", result form up" : ", in play"));
            // Each pass gets a fresh stage and its own call of make. Sounds recorded in the pass
            // in play must not be found in the one after it, and a turret that has risen does not
            // rise again.
            obstest::RecordingStage& recording = recordings.emplace_back();
            BaseObsControl* asker = row.make(recording);
            ASSERT_NE(asker, nullptr);
            // The stage has to be exchanged before the mechanism is asked, or the sound would go
            // to the stage it was placed on and the recording would stay empty in both passes.
            asker->setStage(recording);
            asker->setHaveShowResultForm(resultShown);
            row.ask(asker);
            // Any number of plays counts as heard, so a mechanism that starts its sound more than
            // once still passes. What matters is that there are none once the result form is up.
            const bool heard = std::count(recording.sounds.begin(), recording.sounds.end(), row.sound) > 0;
            EXPECT_EQ(heard, !resultShown);
        }
    }
}

} // namespace
