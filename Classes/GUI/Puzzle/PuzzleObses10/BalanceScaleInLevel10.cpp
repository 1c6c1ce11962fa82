/*
 * Runs a balance puzzle whose solving sends away the big bird that blocks the way. Tapped marks
 * fly from the tree to slots on the left pan and add their weight; a tap on the pan sends the last
 * one home. Both change only the totals, while update() turns the beam towards the angle they give
 * and declares the puzzle solved when it comes to rest level. The scale then tells the big bird,
 * found by name, to fly off; until that happens a separate contact switch can make the bird strike
 * and push the heroine back.
 */
#include "GUI/Puzzle/PuzzleObses10/BalanceScaleInLevel10.h"

#include "Actions/Actions.h"
#include "GUI/Puzzle/Mechanisms/ActionTags.h"
#include "GUI/Puzzle/Mechanisms/ControlsHold.h"
#include "GUI/Puzzle/Mechanisms/DragMath.h"
#include "GUI/Puzzle/Mechanisms/FrameEvents.h"
#include "GUI/Puzzle/Mechanisms/Hazards.h"
#include "GUI/Puzzle/Mechanisms/LookTimeline.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/PuzzleRole.h"
#include "Ui/ImageView.h"
#include "Ui/Timeline.h"

#include <cmath>
#include <memory>
#include <string>

namespace {

// A mark's node name in the layout and its type, which sets its weight and its picture on the pan.
struct MarkRow {
    const char* name;
    int type;
};

// By tag from 1: two suns, three moons, two stars.
constexpr std::array<MarkRow, TiPingJiGuanInLevel10ObsControl::kMarks> kMarkRows{{
    {"sunImag1", TiPingJiGuanInLevel10ObsControl::SUN},
    {"sunImag2", TiPingJiGuanInLevel10ObsControl::SUN},
    {"yueLiangImag1", TiPingJiGuanInLevel10ObsControl::MOON},
    {"yueLiangImag2", TiPingJiGuanInLevel10ObsControl::MOON},
    {"yueLiangImag3", TiPingJiGuanInLevel10ObsControl::MOON},
    {"xingxingImag1", TiPingJiGuanInLevel10ObsControl::STAR},
    {"xingxingImag2", TiPingJiGuanInLevel10ObsControl::STAR},
}};

} // namespace

void TianPingDaNiaoInLevel10ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    knockBack = mapvalue::readFloat(values, "roleBackDis");
    body = hitpicture::AnchoredBox(childByPath(getImageNode(), "DaNiaoImag/daNiaoColImag"),
        hitpicture::AnchoredBox::Hang::AroundCentre, hitpicture::AnchoredBox::Scaling::Unscaled);
    flownAway = false;
    // The animations drive the bird's state through their frame events: the push falls on the
    // frame of the hit, not on the start of the strike.
    setActionTimeLineCallLinstener(byFrameEvent({
        {"onHitDiMian",
            [this] {
                playSound(SoundRoad::Straight, kHitSound);
                hitRole();
            }},
        {"endHitAnim",
            [this] {
                // Only a strike turns into swaying, so a flight that has begun meanwhile keeps its
                // state.
                if (state == State::Striking)
                    state = State::Swaying;
                playLook(this, "yaohuangAnim", true);
            }},
        {"endFlyAnim",
            [this] {
                // Gone, it holds where its flight left it: its idle would pose it back on its perch.
                state = State::Gone;
                setCanCol(false);
            }},
    }));
    playLook(this, "normalAnim", true);
}

// A bird that has flown away, or is on its way, does not strike.
void TianPingDaNiaoInLevel10ObsControl::startMoveDownAnim(bool away)
{
    if (away)
        return;
    state = State::Striking;
    playSound(SoundRoad::Straight, kHitSound);
    playLook(this, "hitAnim");
}

void TianPingDaNiaoInLevel10ObsControl::hitRole()
{
    PuzzleRole* role = stage().heroine();
    // Without a heroine to push there is nothing to lock the controls for.
    if (!role)
        return;
    // The push keeps her controls: they come back as it ends, or as it is cut short.
    auto controls = std::make_shared<ControlsHold>(stage().holdControls(Stage::Held::Controls));
    const engine::Vec2 at = role->getPosition();
    role->stopWalkAndBeControled();
    // An earlier push still under way is removed, or two moves would pull her to different places.
    role->stopActionByTag(ACTION_TAG_KNOCK_BACK);
    // The target is fixed from where she stands now, to the left: at x 500 with a distance of 120
    // she ends at 380.
    engine::Action* push = engine::sequence(engine::moveTo(kKnockBackSeconds, at + engine::Vec2{-knockBack, 0}),
        engine::call([controls] { controls->release(); }));
    push->setTag(ACTION_TAG_KNOCK_BACK);
    role->runAction(push);
}

void TianPingDaNiaoInLevel10ObsControl::passGameCall()
{
    // Set as the flight starts, not as it ends, so a touch on the switch during the flight brings
    // no strike. The bird still blocks until the flight's last event.
    flownAway = true;
    state = State::FlyingAway;
    playSound(SoundRoad::Straight, kFlySound);
    // A look that cannot fly away would block her way for good.
    if (!playLookUntil(this, "flyAwayAnim", "endFlyAnim")) {
        state = State::Gone;
        setCanCol(false);
    }
}

void TianPingBirdEffectNodeInLevel10ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    birdName = mapvalue::readText(values, "TianPingMonkyName");
    fireOnce(this, [this] {
        // The bird is asked at the moment of the touch, since it may have left after this switch
        // was set up.
        if (auto* bird = findSolid<TianPingDaNiaoInLevel10ObsControl>(birdName))
            bird->startMoveDownAnim(bird->hasFlownAway());
    });
}

int TiPingJiGuanInLevel10ObsControl::getWeightByType(int type)
{
    switch (type) {
    case STAR:
        return 1;
    case MOON:
        return 2;
    case SUN:
        return 3;
    // An unknown type weighs nothing and so cannot tip the scale.
    default:
        return 0;
    }
}

// Positive when the right side is heavier. Small differences are doubled to be easier to see: 1
// gives 2 degrees, -2 gives -4, while 5 stays 5. Only equal totals give 0, and the solving test
// relies on that.
float TiPingJiGuanInLevel10ObsControl::beamAngleFor(int left, int right)
{
    const int difference = right - left;
    return static_cast<float>(std::abs(difference) <= 3 ? 2 * difference : difference);
}

void TiPingJiGuanInLevel10ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    birdName = mapvalue::readText(values, "daNiaoName");
    readMarks();
    readPan();
    readSmallBird();
    leftTotal = 0;
    // The right side never changes in play; the player has to bring the left total up to this
    // weight.
    rightTotal = kRightWeight;
    setThePingHengGanRota();
    setTheTouchEnabled(true);
    scheduleUpdate();
    setCanCol(false);
}

void TiPingJiGuanInLevel10ObsControl::readMarks()
{
    engine::Node* tree = childByPath(getImageNode(), "DaShuNode");
    for (size_t i = 0; i < kMarkRows.size(); ++i) {
        engine::Node* mark = tree ? childByPath(tree, kMarkRows[i].name) : nullptr;
        marks[i] = mark;
        markTypes[i] = kMarkRows[i].type;
        markPlaced[i] = 0;
        if (mark) {
            // Tags start at 1 because a 0 in slotContents means an empty slot; a mark's index is
            // its tag less one.
            mark->setTag(static_cast<int>(i) + 1);
            // The place on the tree is kept here because the mark flies back to it when it is
            // taken off the pan.
            markHomes[i] = mark->getPosition();
        }
    }
}

void TiPingJiGuanInLevel10ObsControl::readPan()
{
    beam = childByPath(getImageNode(), "TianPingNode/pingHengGanNode");
    leftPan = beam ? childByPath(beam, "kuangNode_Left") : nullptr;
    rightPan = beam ? childByPath(beam, "kuangNode_Right") : nullptr;
    for (size_t i = 0; i < slots.size(); ++i) {
        slots[i] = leftPan ? childByPath<engine::ImageView>(leftPan, "famaImag" + std::to_string(i + 1)) : nullptr;
        // A slot's picture stays hidden until a mark has landed on it.
        if (slots[i])
            slots[i]->setVisible(false);
        slotContents[i] = 0;
    }
    panHit = leftPan ? childByPath(leftPan, "kuangColImag") : nullptr;
    if (panHit)
        panHit->setOpacity(0);
}

void TiPingJiGuanInLevel10ObsControl::readSmallBird()
{
    engine::Node* perch = beam ? childByPath(beam, "birdNode") : nullptr;
    smallBird = LayoutWithTimeline::load(kBirdLayout);
    if (!perch || !smallBird.root) {
        logMapFault(std::string("the small bird of ") + kBirdLayout + " has nowhere to sit");
        // Leaving here keeps smallBirdHit null, so the touch code offers no hint and the rest of
        // the puzzle works without it.
        return;
    }
    perch->addChild(smallBird.root);
    // The hint's last event frees the small bird for another tap.
    if (smallBird.timeline)
        smallBird.timeline->setFrameEventCallFunc(byFrameEvent({{"endTiShiAnim", [this] { hintPlaying = false; }}}));
    if (!smallBird.play("normalAnim", true))
        logMapFault(std::string(kBirdLayout) + " has no animation \"normalAnim\"");
    smallBirdHit = childByPath(smallBird.root, "tiao/xiaoNiaoColImag");
    if (smallBirdHit)
        smallBirdHit->setOpacity(0);
}

int TiPingJiGuanInLevel10ObsControl::addTheLeftWeight(int delta)
{
    leftTotal += delta;
    return leftTotal;
}

// Sets only the angle to aim for; update() does the turning.
float TiPingJiGuanInLevel10ObsControl::setThePingHengGanRota()
{
    targetAngle = beamAngleFor(leftTotal, rightTotal);
    return targetAngle;
}

void TiPingJiGuanInLevel10ObsControl::update(float /*dt*/)
{
    if (!beam)
        return;
    setThePingHengGanRota();
    const float now = beam->getRotation();
    // The beam turns by a fixed step a frame, whatever the frame's length.
    const float step = targetAngle >= now ? kBeamStep : -kBeamStep;
    float next = now + step;
    // A step that would pass the target stops on it: from 4 towards 5 with a step of 2, say, 6 is
    // cut back to 5. Without this the beam would swing around the target and never meet the exact
    // test below.
    if (targetAngle == now || (step > 0 ? targetAngle < next : targetAngle > next))
        next = targetAngle;
    beam->setRotation(next);
    // What hangs on the beam turns the opposite way by the same angle and so stays upright.
    for (engine::Node* hanging : {leftPan, rightPan, smallBird.root})
        if (hanging)
            hanging->setRotation(-next);
    // Equal totals are not enough; the beam must also have come level. Ending the updates here
    // keeps the big bird from being sent off again on the next frame.
    if (targetAngle == 0 && next == targetAngle) {
        solved = true;
        setTheTouchEnabled(false);
        unscheduleUpdate();
        passJiGuanCall();
    }
}

// The small bird comes first, then the marks still on the tree, then the pan. While a hint plays
// the small bird is passed over, and a touch there may reach what lies behind it.
bool TiPingJiGuanInLevel10ObsControl::onTouchBegan(engine::Touch* touch)
{
    touched = Touched::Nothing;
    selectedMark = nullptr;
    if (!hintPlaying && smallBirdHit && drag::touchOnNode(smallBirdHit, touch)) {
        touched = Touched::SmallBird;
        return true;
    }
    for (size_t i = 0; i < marks.size(); ++i) {
        if (markPlaced[i] == 1 || !marks[i] || !drag::touchOnNode(marks[i], touch))
            continue;
        selectedMark = marks[i];
        touched = Touched::Mark;
        return true;
    }
    if (onFilledSlotOrPan(touch)) {
        touched = Touched::Pan;
        return true;
    }
    return false;
}

// A filled slot counts as the pan, since its picture may reach beyond the pan's own touch area.
bool TiPingJiGuanInLevel10ObsControl::onFilledSlotOrPan(engine::Touch* touch) const
{
    for (size_t i = slots.size(); i-- > 0;)
        if (slotContents[i] != 0 && slots[i] && drag::touchOnNode(slots[i], touch))
            return true;
    return panHit && drag::touchOnNode(panHit, touch);
}

void TiPingJiGuanInLevel10ObsControl::onTouchEnded(engine::Touch* touch)
{
    const Touched was = touched;
    // Cleared before acting, so one press is answered by one release at most.
    touched = Touched::Nothing;
    switch (was) {
    case Touched::SmallBird:
        if (drag::touchOnNode(smallBirdHit, touch)) {
            // Set before the animation starts. If that cannot play, or lacks the event that clears
            // the flag, it is taken back below, or the small bird would never answer again.
            hintPlaying = true;
            playSound(SoundRoad::Straight, kHintSound);
            if (!smallBird.play("showTiShiAnim", false)
                || !carriesEvent(smallBird.timeline.get(), "showTiShiAnim", "endTiShiAnim")) {
                logMapFault(std::string(kBirdLayout) + " cannot show its hint to its end");
                hintPlaying = false;
            }
        }
        break;
    case Touched::Mark:
        if (selectedMark && drag::touchOnNode(selectedMark, touch)) {
            playSound(SoundRoad::Straight, kMarkSound);
            // Touch stays off while the mark flies to the pan; touchFaMaCall() turns it on again
            // at the landing, or at once if there is no room.
            setTheTouchEnabled(false);
            touchFaMaCall(selectedMark);
        }
        break;
    case Touched::Pan:
        if (onFilledSlotOrPan(touch)) {
            playSound(SoundRoad::Straight, kMarkSound);
            touchTheKuangCall();
        }
        break;
    case Touched::Nothing:
        break;
    }
}

void TiPingJiGuanInLevel10ObsControl::touchFaMaCall(engine::Node* mark)
{
    if (solved || !mark)
        return;
    const int tag = mark->getTag();
    const size_t index = static_cast<size_t>(tag - 1);
    size_t slot = 0;
    // Finds the first empty slot; a full pan leaves the index one past the end.
    while (slot < slotContents.size() && slotContents[slot] != 0)
        ++slot;
    if (slot == slotContents.size() || !slots[slot]) {
        setTheTouchEnabled(true);
        return;
    }
    // The slot and the mark are taken as the flight starts, but the weight counts only on landing,
    // so the beam tips when the mark arrives.
    markPlaced[index] = 1;
    slotContents[slot] = tag;
    setTheOnKuangFamaTextureByType(slots[slot], markTypes[index]);
    mark->setLocalZOrder(kFlyingZ);
    engine::ImageView* target = slots[slot];
    engine::Action* flight = engine::sequence(
        engine::moveTo(kMarkSeconds, positionIn(target, mark->getParent())), engine::call([this, mark, target, index] {
            mark->setVisible(false);
            mark->setLocalZOrder(kRestingZ);
            target->setVisible(true);
            addTheLeftWeight(getWeightByType(markTypes[index]));
            setThePingHengGanRota();
            setTheTouchEnabled(true);
        }));
    flight->setTag(ACTION_TAG_MARK_FLIGHT);
    mark->runAction(flight);
}

// Takes off the mark in the last filled slot. The weight goes at once, before the mark has flown
// home, unlike on the way in.
void TiPingJiGuanInLevel10ObsControl::touchTheKuangCall()
{
    if (solved)
        return;
    size_t slot = slotContents.size();
    // With contents 1, 3, 0 the search stops at 2; one step back gives slot 1 and tag 3, which is
    // the mark at index 2, the first moon.
    while (slot > 0 && slotContents[slot - 1] == 0)
        --slot;
    if (slot == 0)
        return;
    --slot;
    const int tag = slotContents[slot];
    slotContents[slot] = 0;
    const size_t index = static_cast<size_t>(tag - 1);
    engine::Node* mark = marks[index];
    if (slots[slot]) {
        // The mark starts from its slot's present place, so it seems to leave the pan as the
        // slot's picture vanishes.
        if (mark)
            mark->setPosition(positionIn(slots[slot], mark->getParent()));
        slots[slot]->setVisible(false);
    }
    markPlaced[index] = 0;
    addTheLeftWeight(-getWeightByType(markTypes[index]));
    setThePingHengGanRota();
    // Without a picture there is nothing to fly, but the slot is already free and the weight gone.
    if (!mark)
        return;
    mark->setLocalZOrder(kFlyingZ);
    mark->setVisible(true);
    engine::Action* flight
        = engine::sequence(engine::moveTo(kMarkSeconds, markHomes[index]), engine::call([this, mark] {
              mark->setLocalZOrder(kRestingZ);
              setTheTouchEnabled(true);
          }));
    flight->setTag(ACTION_TAG_MARK_FLIGHT);
    mark->runAction(flight);
}

void TiPingJiGuanInLevel10ObsControl::setTheOnKuangFamaTextureByType(engine::ImageView* slot, int type) const
{
    switch (type) {
    case SUN:
        slot->loadTexture("Map/map10/dj_9_3.png");
        break;
    case MOON:
        slot->loadTexture("Map/map10/dj_9_1.png");
        break;
    case STAR:
        slot->loadTexture("Map/map10/dj_9_4.png");
        break;
    default:
        break;
    }
}

void TiPingJiGuanInLevel10ObsControl::passJiGuanCall()
{
    // Looked up by name on first need and kept; without a bird the puzzle still counts as solved.
    if (!bird.get())
        bird = findSolid<TianPingDaNiaoInLevel10ObsControl>(birdName);
    if (auto* found = bird.get())
        found->passGameCall();
}
