/*
 * Stages a scripted finale around a clock: step routes touches to the dial, the hour hand or the
 * gem, while subStep says which turn of the hand counts next. The small start node finds the
 * finale by name and calls startGameCall, which opens it to touch. The dial then uncovers the
 * hand, a first turn lights the gem, the placed gem starts the story, and two more turns lead to
 * further talks. The closing scenes move the host node of witchGroup and end with the platform
 * being sent off.
 */
#include "GUI/Puzzle/PuzzleObses12/FinaleInLevel12.h"

#include "Actions/Actions.h"
#include "Animation/SkeletonAnimation.h"
#include "GUI/Puzzle/Mechanisms/DragMath.h"
#include "GUI/Puzzle/Mechanisms/Hazards.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/Mechanisms/Timing.h"
#include "Input/Touch.h"
#include "Ui/TimelineAction.h"

namespace {

constexpr float kWholeTurn = 360;

} // namespace

TheEndInLevel12ObsControl::TheEndInLevel12ObsControl()
    : witchGroup(WitchGroup::GirlIn::Witch)
{ }

void TheEndInLevel12ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    platformName = mapvalue::readText(values, "needFindName");
    engine::Node* base = childByPath(getImageNode(), "BaseNode");
    if (engine::Node* drop = childByPath(base, "DiaoXiaNode"))
        gemDrop = drop->getPosition();
    gemPlace = childByPath(base, "MuDiDiImg");
    if (gemPlace)
        gemPlace->setVisible(false);

    clock = face.addSharedClock(childByPath(base, "ZhongBiaoNode"));
    face.hideAtBuild(ClockFace::MarkHiding::Transparent);
    // This clock is played with the hour hand alone, so the drag, handDirection and the limits all
    // concern that hand.
    if (engine::Node* minute = face.minuteHand())
        minute->setVisible(false);
    if (engine::Node* hour = face.hourHand())
        hour->setRotation(kHourAtNine);

    timeLight = LayoutWithTimeline::load(kTimeLightLayout);
    if (engine::Node* holder = childByPath(base, "ShiGuangNode"); holder && timeLight.root) {
        holder->addChild(timeLight.root);
        timeLight.play("putongAnim", true);
        if (timeLight.timeline)
            timeLight.timeline->setFrameEventCallFunc([this](engine::Frame* frame) { shikongmenFrameCall(frame); });
    }
    witchGroup.setHost(childByPath(base, "NvWuNode"));

    // Touch stays off until startGameCall, while the witch group is built by its own timer.
    setTheTouchEnabled(false);
    setCanCol(false);
    callAfter(this, kWitchAfter, [this] { ChuangJianNvWu(); });
}

void TheEndInLevel12ObsControl::shikongmenFrameCall(engine::Frame* /*frame*/)
{ }

void TheEndInLevel12ObsControl::ChuangJianNvWu()
{
    witchGroup.build();
}

// The group is built here if its delay has not run out yet, so a heroine who arrives early finds it there.
void TheEndInLevel12ObsControl::startGameCall()
{
    setTheTouchEnabled(true);
    witchGroup.appear(this, kFadeSeconds, kGemDim, kWitchDim);
}

bool TheEndInLevel12ObsControl::onTouchBegan(engine::Touch* touch)
{
    switch (step) {
    case Step::Dial:
        return face.grabDial(this, touch);
    case Step::FirstTurn:
        if (face.grabHand(face.hourHand(), touch))
            return true;
        // The hand is tried first, so it wins where it covers the gem. The gem counts only at full
        // opacity, so a tap during its fade-in is ignored until 255 is reached.
        if (engine::Node* gem = witchGroup.getGem(); gem && gem->getOpacity() == 255 && drag::touchOnNode(gem, touch)) {
            face.setTouching(false);
            setTheTouchEnabled(false);
            baoshixialuoCall();
        }
        return false;
    case Step::Gem:
        return witchGroup.grabGem(touch);
    case Step::Story:
        return face.grabHand(face.hourHand(), touch);
    default:
        return false;
    }
}

// A one-way turn keeps the hand heading for the limit that setTheFenZhenRotation tests next:
// clockwise to kHourAtThree, back to kHourAtNine. In Free no limit is left, and both ways are
// open.
ClockFace::Direction TheEndInLevel12ObsControl::handDirection() const
{
    switch (subStep) {
    case SubStep::LightGem:
    case SubStep::ToThree:
        return ClockFace::Direction::Clockwise;
    case SubStep::BackToNine:
        return ClockFace::Direction::CounterClockwise;
    default:
        return ClockFace::Direction::Both;
    }
}

void TheEndInLevel12ObsControl::onTouchMoved(engine::Touch* touch)
{
    switch (step) {
    case Step::Dial:
        if (face.turnDial(touch)) {
            step = Step::FirstTurn;
            biaoZhiZhenChuXian();
        }
        break;
    case Step::FirstTurn:
    case Step::Story: {
        engine::Node* hour = face.hourHand();
        if (!hour)
            break;
        const std::optional<float> turned = face.dragHand(hour, touch, handDirection());
        if (!turned)
            break;
        float rotation = hour->getRotation();
        // Takes off a whole turn before the step is added, since the limits compare plain angles:
        // 365 with a step of 4 becomes 5, then 9. Negative angles are left as they are.
        if (rotation >= kWholeTurn)
            rotation -= kWholeTurn;
        setTheFenZhenRotation(rotation + *turned);
        break;
    }
    case Step::Gem:
        movedGem(touch);
        break;
    default:
        break;
    }
}

void TheEndInLevel12ObsControl::onTouchEnded(engine::Touch* touch)
{
    unscheduleUpdate();
    switch (step) {
    case Step::FirstTurn:
    case Step::Story:
        face.setTouching(false);
        break;
    case Step::Gem:
        witchGroup.releaseGem(this, gemPlace, touch);
        break;
    default:
        break;
    }
}

void TheEndInLevel12ObsControl::update(float /*dt*/)
{
    face.showDial();
}

void TheEndInLevel12ObsControl::biaoZhiZhenChuXian()
{
    face.reveal({face.hourHand()});
    if (engine::Node* six = face.mark6())
        six->runAction(engine::fadeTo(kMarkSeconds, 255));
}

// Turns the hour hand, then tests it against the limit of the current subStep. A limit reached
// sets the hand exactly on its mark and lets go of it, so overshoot isn't carried into the next
// turn and the hand must be grabbed again.
void TheEndInLevel12ObsControl::setTheFenZhenRotation(float rotation)
{
    engine::Node* hour = face.hourHand();
    if (!hour)
        return;
    hour->setRotation(rotation);
    if (step != Step::FirstTurn && step != Step::Story)
        return;
    // subStep stays at LightGem here; tapping the lit gem moves it on through baoshixialuoCall.
    if (subStep == SubStep::LightGem && rotation >= kHourAtThree) {
        if (engine::Node* gem = witchGroup.getGem())
            gem->runAction(engine::fadeTo(kMarkSeconds, 255));
        if (engine::Node* six = face.mark6())
            six->runAction(engine::fadeTo(kMarkSeconds, 0));
        face.setTouching(false);
        hour->setRotation(kHourAtThree);
    } else if (subStep == SubStep::BackToNine && rotation <= kHourAtNine) {
        if (engine::Node* twelve = face.mark12())
            twelve->runAction(engine::fadeTo(kMarkSeconds, 0));
        face.setTouching(false);
        // From here handDirection answers clockwise, so the next grab can only lead back towards
        // kHourAtThree.
        subStep = SubStep::ToThree;
        setTheTouchEnabled(false);
        hour->setRotation(kHourAtNine);
        shakeWhileTalking(5);
    } else if (subStep == SubStep::ToThree && rotation >= kHourAtThree) {
        if (engine::Node* six = face.mark6())
            six->runAction(engine::fadeTo(kMarkSeconds, 0));
        face.setTouching(false);
        subStep = SubStep::Free;
        setTheTouchEnabled(false);
        hour->setRotation(kHourAtThree);
        shakeWhileTalking(6);
    }
}

// The shaking ends by its own timer of kShakeSeconds, whatever the talk is doing.
void TheEndInLevel12ObsControl::shakeWhileTalking(int id)
{
    witchGroup.talk(this, id, kClockTalkAt);
    stage().startShaking(false);
    callAfter(this, kShakeSeconds, [this] { stage().stopShaking(); });
}

void TheEndInLevel12ObsControl::baoshixialuoCall()
{
    // subStep is set at once, but step becomes Gem only when the fall is over, so the gem can't be
    // grabbed in mid-air.
    subStep = SubStep::BackToNine;
    witchGroup.dropGem(gemDrop, kGemFallSeconds, [this] {
        witchGroup.talk(this, 3, kGemTalkAt);
        step = Step::Gem;
    });
}

void TheEndInLevel12ObsControl::movedGem(engine::Touch* touch)
{
    // Nothing below runs until dragGem reports true, and it runs once: with step at Story,
    // onTouchMoved no longer comes here.
    if (!witchGroup.dragGem(this, gemPlace, touch))
        return;
    step = Step::Story;
    shentibianliangCall();
    if (engine::Node* host = witchGroup.getHost())
        host->runAction(engine::sequence(
            engine::delayTime(kWitchWaits), engine::moveBy(kWitchWalkSeconds, kWitchWalk), engine::call([this] {
                // The figures fade out after the walk. NvWuZaiCiChuXian fades them in again and
                // walks the host by the same distance in reverse, so both scenes must keep using
                // kWitchWalk for the host to end where it began.
                witchGroup.fadeFigures(kFlashSeconds, 0);
                witchGroup.talk(this, 4, kClockTalkAt);
            })));
}

void TheEndInLevel12ObsControl::shentibianliangCall()
{
    witchGroup.fadeFigures(kFlashSeconds, 255);
}

void TheEndInLevel12ObsControl::yinji12ChuXian()
{
    if (engine::Node* twelve = face.mark12())
        twelve->runAction(engine::fadeTo(kMarkSeconds, 255));
}

void TheEndInLevel12ObsControl::yinji6ChuXian()
{
    if (engine::Node* six = face.mark6())
        six->runAction(engine::fadeTo(kMarkSeconds, 255));
}

void TheEndInLevel12ObsControl::NvWuZaiCiChuXian()
{
    if (engine::Node* witch = witchGroup.getWitch())
        witch->setScaleX(-1);
    witchGroup.fadeFigures(kFlashSeconds, 255);
    if (engine::Node* host = witchGroup.getHost())
        host->runAction(engine::sequence(
            engine::delayTime(kWitchWaits), engine::moveBy(kWitchWalkSeconds, -kWitchWalk), engine::call([this] {
                setTheTouchEnabled(false);
                witchGroup.talk(this, 7, kWitchTalkAt);
            })));
}

void TheEndInLevel12ObsControl::longzizhakai()
{
    engine::SkeletonAnimation* witch = witchGroup.getWitch();
    engine::Node* host = witchGroup.getHost();
    if (!witch || !host)
        return;
    // Played once, not looped; after kCageBurstAfter the looping stand replaces it, so that delay
    // decides how much of it is seen.
    witch->setAnimation(0, "stand2_2", false);
    host->runAction(engine::sequence(engine::delayTime(kCageBurstAfter), engine::call([this, host] {
        witchGroup.stopFollow(this);
        engine::SkeletonAnimation* girl = witchGroup.getGirl();
        if (girl)
            girl->runAction(engine::moveBy(kGirlStepSeconds, kGirlStepsOut));
        witchGroup.getWitch()->setAnimation(0, "stand", true);
        // A separate sequence, so the girl's turn waits for kGirlTurnsAfter without holding back
        // talk 8, which starts right away.
        host->runAction(engine::sequence(engine::delayTime(kGirlTurnsAfter), engine::call([this] {
            if (engine::Node* turned = witchGroup.getGirl())
                turned->setScaleX(-1);
        })));
        witchGroup.talk(this, 8, kWitchTalkAt);
    })));
}

// The talk starts even without a host, but the platform is sent from the end of the host's walk,
// at the moment its fade begins, so without a host it isn't sent.
void TheEndInLevel12ObsControl::NvWuTaoPao()
{
    witchGroup.talk(this, 9, kFleeTalkAt);
    if (engine::Node* witch = witchGroup.getWitch())
        witch->setScaleX(1);
    if (engine::Node* girl = witchGroup.getGirl())
        girl->setVisible(false);
    engine::Node* host = witchGroup.getHost();
    if (!host)
        return;
    host->runAction(engine::sequence(
        engine::delayTime(kFleeAfter), engine::moveBy(kWitchWalkSeconds, kWitchWalk), engine::call([this, host] {
            host->runAction(engine::fadeTo(kFleeFadeSeconds, 0));
            if (auto* platform = findSolid<ZhongBiaoLuDiInLevel12ObsControl>(platformName))
                platform->MyStartMove();
        })));
}

void TheEndStartNodeInLevel12ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    // Only the name is kept; the finale is looked up on contact, so it needn't exist yet when this
    // node is set up.
    finaleName = mapvalue::readText(values, "needFindName");
    fireOnce(this, [this] { colRoleCall(); });
    setCanCol(true);
}

void TheEndStartNodeInLevel12ObsControl::colRoleCall()
{
    // Switched off before the lookup, so it stays off even when no finale has that name; in that
    // case nothing else happens.
    setCanCol(false);
    if (auto* finale = findTrigger<TheEndInLevel12ObsControl>(finaleName))
        finale->startGameCall();
}
