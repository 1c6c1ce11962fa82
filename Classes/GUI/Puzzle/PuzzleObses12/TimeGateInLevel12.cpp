/*
 * Plays a gate puzzle as a chain of steps kept in one variant: the picture is pieced together, the
 * dial turned, the minute hand wound back, the lock dragged to its slot, the witch awaited and her
 * gem dragged to its place. The touch handlers look at the current step and pass the touch to its
 * code, which itself puts the next step in. Touch is switched off while pieces, snail or gem move
 * by themselves. A separate start node brings the witch on when the heroine touches it, and the
 * last step sets a platform moving.
 */
#include "GUI/Puzzle/PuzzleObses12/TimeGateInLevel12.h"

#include "Actions/Actions.h"
#include "Animation/SkeletonAnimation.h"
#include "GUI/Puzzle/Mechanisms/DragMath.h"
#include "GUI/Puzzle/Mechanisms/FrameEvents.h"
#include "GUI/Puzzle/Mechanisms/GoHome.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/Mechanisms/Timing.h"
#include "GUI/Puzzle/PuzzleRole.h"
#include "Input/Touch.h"
#include "Ui/TimelineAction.h"

#include <string>
#include <utility>

ShiKongMenInLevel12ObsControl::ShiKongMenInLevel12ObsControl()
    : witchGroup(WitchGroup::GirlIn::Host)
{ }

void ShiKongMenInLevel12ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    platformName = mapvalue::readText(values, "needFindName");
    engine::Node* base = childByPath(getImageNode(), "BaseNode");
    // Number 1 belongs to the whole picture, so the pieces begin at 2: index 0 takes Img2 and
    // YCImg2 and gets tag 1. A tag below kPlacedTag marks a piece still loose.
    for (int i = 0; i < kPieces; ++i) {
        const std::string number = std::to_string(i + 2);
        pieces[i] = childByPath(base, "Img" + number);
        slots[i] = childByPath(base, "YCImg" + number);
        if (pieces[i]) {
            pieces[i]->setTag(i + 1);
            pieceStarts[i] = pieces[i]->getPosition();
        }
        if (slots[i])
            slots[i]->setVisible(false);
    }
    wholePiece = childByPath(base, "Img1");
    wholeSlot = childByPath(base, "YCImg1");
    completed = childByPath(base, "CompImg");
    if (completed)
        completed->setVisible(false);
    lock = childByPath(base, "ImgLock");
    if (lock)
        lockStart = lock->getPosition();
    lockSlot = childByPath(base, "YCImgLock");
    if (lockSlot)
        lockSlot->setVisible(false);
    // Made transparent rather than hidden, since the lock's end fades it in by opacity.
    openGate = childByPath(base, "KaiMenImg");
    if (openGate)
        openGate->setOpacity(0);

    snail = LayoutWithTimeline::load(kSnailLayout);
    if (engine::Node* holder = childByPath(base, "WoNiuNode"); holder && snail.root) {
        holder->addChild(snail.root);
        snail.play("putongAnim", true);
        // This event gives touch back after the minute hand's full turn has switched it off.
        snailEvents = byFrameEvent({{"endyizou", [this] { setTheTouchEnabled(true); }}});
        if (snail.timeline)
            snail.timeline->setFrameEventCallFunc([this](engine::Frame* frame) { woniuFrameCall(frame); });
    }
    clock = face.addSharedClock(childByPath(base, "ZhongBiaoNode"));
    face.hideAtBuild(ClockFace::MarkHiding::Invisible);

    witchGroup.setHost(childByPath(base, "NvWuNode1"));
    gemPlace = childByPath(base, "NvWuNode/MuDiDiImg");
    if (gemPlace)
        gemPlace->setVisible(false);
    if (engine::Node* drop = childByPath(base, "NvWuNode/DiaoXiaNode"))
        gemDrop = drop->getPosition();
    flash = childByPath(base, "GuangImage");
    if (flash)
        flash->setOpacity(0);

    setTheTouchEnabled(true);
    setCanCol(false);
    callAfter(this, kWitchAfter, [this] { ChuangJianNvWu(); });
}

void ShiKongMenInLevel12ObsControl::woniuFrameCall(engine::Frame* frame)
{
    snailEvents(frame);
}

void ShiKongMenInLevel12ObsControl::ChuangJianNvWu()
{
    witchGroup.build();
}

bool ShiKongMenInLevel12ObsControl::onTouchBegan(engine::Touch* touch)
{
    // Asking the variant for a step gives null unless that step is the current one, so each branch
    // works only on live data.
    if (auto* picture = std::get_if<Picture>(&step)) {
        beganPicture(*picture, touch);
        return picture->held.has_value();
    }
    if (isIn<Dial>())
        return face.grabDial(this, touch);
    if (isIn<MinuteHand>())
        return face.grabHand(face.minuteHand(), touch);
    if (auto* held = std::get_if<Lock>(&step)) {
        held->held = lock && drag::touchOnNode(lock, touch);
        return held->held;
    }
    // The gem needs just a tap here, so the touch is not kept for dragging even when it hits.
    if (isIn<WitchAwaited>()) {
        if (engine::Node* gem = witchGroup.getGem(); gem && drag::touchOnNode(gem, touch))
            gemTapped();
        return false;
    }
    if (isIn<Gem>())
        return witchGroup.grabGem(touch);
    return false;
}

void ShiKongMenInLevel12ObsControl::onTouchMoved(engine::Touch* touch)
{
    // One chain of branches, so a move that ends a step is not handed on to the next step as well.
    if (auto* picture = std::get_if<Picture>(&step)) {
        movedPicture(*picture, touch);
    } else if (isIn<Dial>()) {
        if (face.turnDial(touch)) {
            step = MinuteHand{};
            biaoZhiZhenChuXian();
        }
    } else if (isIn<MinuteHand>()) {
        if (const std::optional<float> turned
            = face.handTurnedBy(face.minuteHand(), touch, ClockFace::Direction::CounterClockwise))
            setTheFenZhenRotation(*turned);
    } else if (auto* held = std::get_if<Lock>(&step)) {
        movedLock(*held, touch);
    } else if (isIn<Gem>()) {
        movedGem(touch);
    }
}

void ShiKongMenInLevel12ObsControl::onTouchEnded(engine::Touch* touch)
{
    unscheduleUpdate();
    // A piece that has just snapped is no longer held, so lifting the finger does not send it
    // home.
    if (auto* picture = std::get_if<Picture>(&step))
        endedPicture(*picture);
    else if (isIn<Dial>() || isIn<MinuteHand>())
        face.setTouching(false);
    else if (auto* held = std::get_if<Lock>(&step))
        endedLock(*held, touch);
    else if (isIn<Gem>())
        witchGroup.releaseGem(this, gemPlace, touch);
}

void ShiKongMenInLevel12ObsControl::update(float /*dt*/)
{
    face.showDial();
}

void ShiKongMenInLevel12ObsControl::beganPicture(Picture& picture, engine::Touch* touch)
{
    for (int i = 0; i < kPieces; ++i) {
        engine::Node* piece = pieces[i];
        // Placed pieces are passed over, and a piece needs a parent because the touch is turned
        // into the parent's space, the one its bounding box is given in. Where loose pieces
        // overlap, the lowest index wins.
        if (!piece || piece->getTag() >= kPlacedTag || !piece->getParent())
            continue;
        const engine::Vec2 at = piece->getParent()->convertToNodeSpace(touch->getLocation());
        if (piece->getBoundingBox().containsPoint(at)) {
            picture.held = i;
            return;
        }
    }
}

// The finger, not the piece, must reach the piece's own slot.
void ShiKongMenInLevel12ObsControl::movedPicture(Picture& picture, engine::Touch* touch)
{
    if (!picture.held)
        return;
    const int selected = *picture.held;
    engine::Node* piece = pieces[selected];
    if (!piece)
        return;
    // Adding the finger's movement keeps the piece at the same offset from the finger instead of
    // jumping to it.
    piece->setPosition(piece->getPosition() + touch->getDelta());
    engine::Node* slot = slots[selected];
    if (!slot || !drag::touchOnNode(slot, touch))
        return;
    // Its touch off lets the finger go: the snap is the drag's end.
    picture.held.reset();
    setTheTouchEnabled(false);
    piece->setTag(selected + kPlacedTag);
    // A piece counts only once it has landed, so the dial step cannot begin while the last one is
    // still sliding.
    piece->runAction(engine::sequence(engine::moveTo(kSnapSeconds, slot->getPosition()), engine::call([this] {
        // The step is asked for afresh because the reference passed in would dangle if the variant
        // had changed by the time this runs.
        if (auto* stillPicture = std::get_if<Picture>(&step))
            ++stillPicture->placed;
        // More than a question: on success it also sets the count back to zero, so it answers true
        // once for a finished picture.
        if (isPinHeWanChen()) {
            if (completed)
                completed->setVisible(true);
            step = Dial{};
        }
        setTheTouchEnabled(true);
    })));
}

void ShiKongMenInLevel12ObsControl::endedPicture(Picture& picture)
{
    // Emptied before the checks, so no later end of touch can act on the same piece.
    const std::optional<int> held = std::exchange(picture.held, std::nullopt);
    if (!held || !pieces[*held])
        return;
    goHome(this, pieces[*held], pieceStarts[*held], kBackSeconds);
}

bool ShiKongMenInLevel12ObsControl::isPinHeWanChen()
{
    auto* picture = std::get_if<Picture>(&step);
    if (!picture || picture->placed < kPieces)
        return false;
    picture->placed = 0;
    return true;
}

void ShiKongMenInLevel12ObsControl::biaoZhiZhenChuXian()
{
    face.reveal({face.hourHand(), face.minuteHand()});
}

void ShiKongMenInLevel12ObsControl::setTheFenZhenRotation(float rotation)
{
    float minute = rotation;
    // Winding back makes the angle fall, so the turn is complete at or below the limit. The minute
    // hand is held exactly there, however far the finger overshot. In other steps the angle is
    // passed on unchanged.
    if (isIn<MinuteHand>() && rotation <= kFullCircleBack) {
        minute = kFullCircleBack;
        // Let go here because the step is about to become Lock, and the end of this touch will
        // then no longer reach the face.
        face.setTouching(false);
        step = Lock{};
        setTheTouchEnabled(false);
        snail.play("yizouAnim", false);
    }
    // The hour hand shows a twelfth of what the finger asked, not of where the minute hand stops.
    face.setHands(minute, rotation);
}

void ShiKongMenInLevel12ObsControl::movedLock(Lock& held, engine::Touch* touch)
{
    if (!held.held || !lock)
        return;
    lock->setPosition(lock->getPosition() + touch->getDelta());
    if (!lockSlot || !drag::touchOnNode(lockSlot, touch))
        return;
    // Replaces the Lock value that held refers to, so held must not be used from here on. Changing
    // at once also means that the finger's lifting leaves the lock to its slide, and that the
    // start node can already call the witch.
    step = WitchAwaited{};
    setTheTouchEnabled(false);
    lock->runAction(engine::sequence(
        engine::moveTo(kBackSeconds, lockSlot->getPosition()), engine::delayTime(kLockOpensAfter), engine::call([this] {
            // Pieces, whole picture and lock vanish together once the lock has settled and the
            // delay has passed, just as the open gate starts to fade in.
            for (engine::Node* node : pieces)
                if (node)
                    node->setVisible(false);
            for (engine::Node* node : {wholePiece, wholeSlot, completed, lock})
                if (node)
                    node->setVisible(false);
            if (openGate) {
                openGate->setOpacity(0);
                openGate->runAction(engine::fadeTo(kGateFadeSeconds, 255));
            }
        })));
}

void ShiKongMenInLevel12ObsControl::endedLock(Lock& held, engine::Touch* touch)
{
    // Clears the hold and tests its old value in one go, so a touch that never had the lock does
    // not move it.
    if (!std::exchange(held.held, false) || !lock)
        return;
    lock->setPosition(lock->getPosition() + touch->getDelta());
    if (lockSlot && drag::touchOnNode(lockSlot, touch))
        return;
    goHome(this, lock, lockStart, kBackSeconds);
}

void ShiKongMenInLevel12ObsControl::NvWuChuXian()
{
    // Up and down again, so the flash lasts twice kFlashSeconds.
    if (flash)
        flash->runAction(engine::sequence(engine::fadeTo(kFlashSeconds, 255), engine::fadeTo(kFlashSeconds, 0)));
    if (PuzzleRole* heroine = stage().heroine())
        heroine->stopWalkAndBeControled();
    setTheTouchEnabled(false);
    witchGroup.appear(this, kWitchFadeSeconds, 255, kWitchDim);
    // One constant is both the wait and the length of the step in: with a value of 1 the witch
    // would stand for 1 second, move for 1 and have her talk called at 2.
    if (engine::Node* host = witchGroup.getHost())
        host->runAction(
            engine::sequence(engine::delayTime(kWitchStepsInAfter), engine::moveBy(kWitchStepsInAfter, kWitchStepsIn),
                engine::call([this] { witchGroup.talk(this, 1, kFirstTalkAt); })));
}

void ShiKongMenInLevel12ObsControl::gemTapped()
{
    // Keeps a second tap from dropping the gem again while it falls.
    setTheTouchEnabled(false);
    witchGroup.dropGem(gemDrop, kGemDropSeconds, [this] {
        witchGroup.fadeFigures(kFullFadeSeconds, 255);
        witchGroup.talk(this, 2, kSecondTalkAt);
        // The step changes only when the drop is over, so the gem cannot be dragged in mid-fall.
        step = Gem{};
    });
}

void ShiKongMenInLevel12ObsControl::movedGem(engine::Touch* touch)
{
    if (!witchGroup.dragGem(this, gemPlace, touch))
        return;
    // Set before the flight, so further touches find no step to act on and the finger's lifting
    // does not release a gem already delivered.
    step = Done{};
    if (engine::Node* host = witchGroup.getHost())
        host->runAction(engine::sequence(engine::moveBy(kFlightSeconds, kWitchFliesOff), engine::call([this] {
            witchGroup.getHost()->setVisible(false);
            witchGroup.stopFollow(this);
        })));
    // Starts along with the witch's flight rather than after it, and does not depend on her host
    // node being there.
    if (auto* platform = findSolid<ZhongBiaoLuDiInLevel12ObsControl>(platformName))
        platform->MyStartMove();
}

void ShiKongMenStartNodeInLevel12ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    gateName = mapvalue::readText(values, "needFindName");
    // Contact before the gate waits for the witch changes nothing and leaves the node ready, so
    // the heroine can come back to it once the lock is done.
    setCollisionCallListener([this](int kind) {
        if (kind == COLLISION_NONE || !getCanCol())
            return;
        auto* gate = findTrigger<ShiKongMenInLevel12ObsControl>(gateName);
        if (gate && gate->isIn<ShiKongMenInLevel12ObsControl::WitchAwaited>())
            colRoleCall();
    });
    setCanCol(true);
}

void ShiKongMenStartNodeInLevel12ObsControl::colRoleCall()
{
    // Switched off before the witch is called: the listener tests this flag, so contact in later
    // frames cannot bring her on twice.
    setCanCol(false);
    if (auto* gate = findTrigger<ShiKongMenInLevel12ObsControl>(gateName))
        gate->NvWuChuXian();
}
