/*
 * Frees bulbs, by a tap or by a picture puzzle, and lets the player drag them onto the lamps of a
 * post. The base class holds the shared last stage, dropBulb, which either settles a bulb on a
 * lamp or sends it home; the two kinds of holder lead up to it. In both, step decides which
 * touches count, and touch is off while an animation runs until its frame event moves the step on.
 * Where the look cannot play that animation, the event's handler is called at once, so the bulb
 * can still be reached.
 */
#include "GUI/Puzzle/PuzzleObses8/LampBulbsInLevel8.h"

#include "GUI/Puzzle/Mechanisms/DragMath.h"
#include "GUI/Puzzle/Mechanisms/DropOnTarget.h"
#include "GUI/Puzzle/Mechanisms/FrameEvents.h"
#include "GUI/Puzzle/Mechanisms/GoHome.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/LookTimeline.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "Input/Touch.h"

#include <cmath>

namespace {

// An angle brought into [0, 360) by whole turns.
float withinOneTurn(float degrees)
{
    // For example, 450 comes out as 90, and -30 as 330 in the loop below.
    while (degrees >= 360)
        degrees -= 360;
    while (degrees < 0)
        degrees += 360;
    return degrees;
}

} // namespace

void LampBulbObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    postName = mapvalue::readText(values, "dengJiGuanName");
    setCanCol(false);
}

// The margin is a share of the node's size added on each side: 0.5 on a picture of 40 by 60 gives
// a box from (-20, -30) that is 80 wide and 120 high.
bool LampBulbObsControl::touchWithin(const engine::Node* node, float margin, engine::Touch* touch)
{
    if (!node)
        return false;
    const engine::Size size = node->getContentSize();
    return drag::touchInRect(node,
        {-margin * size.width, -margin * size.height, (1 + 2 * margin) * size.width, (1 + 2 * margin) * size.height},
        touch);
}

void LampBulbObsControl::dropBulb(engine::Node* bulb, const engine::Vec2& home)
{
    // Off before the bulb starts to slide, so that it cannot be grabbed on the way.
    setTheTouchEnabled(false);
    auto* post = findTrigger<DengGuangJiGuanInLevel8ObsControl>(postName);
    int chosen = 0;
    engine::Vec2 target;
    // The first lamp in reach by number wins, not the nearest one, and lamps for which isDengGet
    // is true are passed over. Without a post the loop does not run and the bulb goes home.
    for (int n = 1; post && n <= DengGuangJiGuanInLevel8ObsControl::kLampCount && chosen == 0; ++n) {
        if (post->isDengGet(n))
            continue;
        // The lamp's place is brought into the space of the bulb's parent, where the bulb's own
        // position and the slide are measured.
        target = bulb->getParent()->convertToNodeSpace(post->getDengCorectPos(n));
        if (drop::withinSquare(bulb->getPosition(), target, kLampReach))
            chosen = n;
    }
    if (chosen == 0) {
        goHome(this, bulb, home, drop::kSettleSeconds);
        return;
    }
    // Set before the slide ends, because the callers ask isPlaced as soon as dropBulb returns and
    // take their last step from it.
    placed = true;
    lamp = chosen;
    playTheSound(kPlacedSound);
    drop::slideTo(bulb, target, drop::kSettleSeconds, [this, bulb, chosen] {
        bulb->setVisible(false);
        // Looked up again by name, so the callback does not rely on a pointer to a post that may
        // be gone by the end of the slide.
        if (auto* post = findTrigger<DengGuangJiGuanInLevel8ObsControl>(postName))
            post->getDengCall(chosen);
    });
}

void CaughtBulbObsControl::initWithValueArr(engine::ValueMap& values)
{
    LampBulbObsControl::initWithValueArr(values);
    tapTarget = childByPath(getImageNode(), holder.tapTarget);
    freeBulb = childByPath(getImageNode(), holder.freeBulb);
    // A holder that names no held bulb shows the same bulb throughout, so nothing is hidden here
    // or swapped in freed.
    if (holder.heldBulb) {
        heldBulb = childByPath(getImageNode(), holder.heldBulb);
        if (freeBulb)
            freeBulb->setVisible(false);
    }
    frameEvents = byFrameEvent({{holder.freedEvent, [this] { freed(); }}});
    setActionTimeLineCallLinstener([this](engine::Frame* frame) { AnimFrameCall(frame); });
    playLook(this, "normalAnim", true);
    // The touch steps and freed use freeBulb without a null check, so touch must stay off when it
    // is missing.
    setTheTouchEnabled(tapTarget && freeBulb);
}

void CaughtBulbObsControl::AnimFrameCall(engine::Frame* frame)
{
    frameEvents(frame);
}

bool CaughtBulbObsControl::onTouchBegan(engine::Touch* touch)
{
    if (step == Step::Held)
        return touchWithin(tapTarget, holder.margin, touch);
    return step == Step::Free && touchWithin(freeBulb, holder.margin, touch);
}

void CaughtBulbObsControl::onTouchMoved(engine::Touch* touch)
{
    if (step == Step::Free)
        freeBulb->setPosition(freeBulb->getPosition() + touch->getDelta());
}

void CaughtBulbObsControl::onTouchEnded(engine::Touch* touch)
{
    if (step == Step::Free) {
        dropBulb(freeBulb, home);
        if (isPlaced())
            step = Step::Placed;
        return;
    }
    // The tap counts only if the finger also lifts on the target; sliding off it before letting go
    // cancels the tap.
    if (step != Step::Held || !touchWithin(tapTarget, holder.margin, touch))
        return;
    // Stays off until freed turns it on, so a second tap cannot start the animation again.
    setTheTouchEnabled(false);
    playTheSound(holder.tapSound);
    // A look without the holder's answer frees the bulb at once.
    if (!playLook(this, holder.tapAnimation))
        freed();
}

void CaughtBulbObsControl::freed()
{
    // Without this check a repeated event would take the place a bulb has been dragged to as its
    // home.
    if (step != Step::Held)
        return;
    if (holder.heldBulb) {
        if (heldBulb)
            heldBulb->setVisible(false);
        freeBulb->setVisible(true);
        playLook(this, "normalAnim", true);
    }
    step = Step::Free;
    // Read only now, after the tap animation, so a bulb that misses the lamps returns to where it
    // came free.
    home = freeBulb->getPosition();
    setTheTouchEnabled(true);
}

// A result within kSnap of a quarter becomes exactly that quarter, so small errors do not add up
// over many taps. Angles just under 360 need the first test, since they have to become 0 and not
// 360; an angle near no quarter is returned as it is.
float DengJiGuanDengPao3InLevel8ObsControl::turnedOn(float rotation)
{
    const float v = withinOneTurn(rotation + kQuarterTurn);
    if (v >= 360 - kSnap || v <= kSnap)
        return 0;
    for (float quarter : {90.f, 180.f, 270.f})
        if (std::fabs(v - quarter) <= kSnap)
            return quarter;
    return v;
}

void DengJiGuanDengPao3InLevel8ObsControl::initWithValueArr(engine::ValueMap& values)
{
    LampBulbObsControl::initWithValueArr(values);
    engine::Node* root = getImageNode();
    darkLamp = childByPath(root, "taidengNode/mieDengImag");
    litLamp = childByPath(root, "taidengNode/liangDengImag");
    bool complete = darkLamp && litLamp;
    for (int n = 1; n <= kPieceCount; ++n) {
        pieces[n - 1] = childByPath(root, "pintuNode/pintuImag" + std::to_string(n));
        // Kept so that switchedOff can lay the puzzle out again as it began.
        startRotations[n - 1] = pieces[n - 1] ? pieces[n - 1]->getRotation() : 0;
        complete = complete && pieces[n - 1];
    }
    bulb = childByPath(root, "movedengImag");
    if (bulb)
        bulb->setVisible(false);
    frameEvents = byFrameEvent({
        {"endKaiDeng", [this] { switchedOn(); }},
        {"endGuanDeng", [this] { switchedOff(); }},
        {"endShowDengPao", [this] { pictureDone(); }},
    });
    setActionTimeLineCallLinstener([this](engine::Frame* frame) { AnimFrameCall(frame); });
    playLook(this, "normalAnim");
    // A projector whose look lacks a part is logged by the lookups and stays dark.
    setTheTouchEnabled(complete && bulb);
}

void DengJiGuanDengPao3InLevel8ObsControl::AnimFrameCall(engine::Frame* frame)
{
    frameEvents(frame);
}

bool DengJiGuanDengPao3InLevel8ObsControl::havepassThePinTu() const
{
    for (const engine::Node* piece : pieces) {
        const float v = withinOneTurn(piece->getRotation());
        // An upright piece may read just above 0 or just below 360, so a piece counts as wrong
        // only when it is clear of both ends.
        if (v > kSnap && v < 360 - kSnap)
            return false;
    }
    return true;
}

// The lamps take a touch well beyond their picture: across and above and below it.
bool DengJiGuanDengPao3InLevel8ObsControl::touchOnLamp(const engine::Node* lampPicture, engine::Touch* touch) const
{
    const engine::Size size = lampPicture->getContentSize();
    // A lamp picture of 100 by 50 takes touches from -70 to 170 across and from -50 to 100 in
    // height.
    return drag::touchInRect(
        lampPicture, {-0.7f * size.width, -size.height, 2.4f * size.width, 3 * size.height}, touch);
}

bool DengJiGuanDengPao3InLevel8ObsControl::touchOnPiece(int n, engine::Touch* touch) const
{
    return drag::touchOnNode(pieces[n - 1], touch);
}

bool DengJiGuanDengPao3InLevel8ObsControl::onTouchBegan(engine::Touch* touch)
{
    switch (step) {
    case Step::Off:
        return touchOnLamp(darkLamp, touch);
    case Step::Picture:
        selectedPiece = 0;
        // Pieces are tried before the lamp, so a piece lying under the lamp's wide touch area
        // still gets its tap. Where pieces overlap, the lowest number wins.
        for (int n = 1; n <= kPieceCount; ++n)
            if (touchOnPiece(n, touch)) {
                selectedPiece = n;
                return true;
            }
        return touchOnLamp(litLamp, touch);
    case Step::Free:
        return touchWithin(bulb, 0.5f, touch);
    case Step::Placed:
        break;
    }
    return false;
}

void DengJiGuanDengPao3InLevel8ObsControl::onTouchMoved(engine::Touch* touch)
{
    if (step == Step::Free)
        bulb->setPosition(bulb->getPosition() + touch->getDelta());
}

void DengJiGuanDengPao3InLevel8ObsControl::onTouchEnded(engine::Touch* touch)
{
    switch (step) {
    case Step::Off:
        if (!touchOnLamp(darkLamp, touch))
            return;
        setTheTouchEnabled(false);
        playTheSound(kOnSound);
        if (!playLook(this, "kaidengAnim"))
            switchedOn();
        return;
    case Step::Picture: {
        // Taken and cleared together, so no way out of this case leaves a piece selected for the
        // next touch.
        const int piece = selectedPiece;
        selectedPiece = 0;
        if (piece > 0) {
            if (!touchOnPiece(piece, touch))
                return;
            playTheSound(kTurnSound);
            setTheTouchEnabled(false);
            pieces[piece - 1]->setRotation(turnedOn(pieces[piece - 1]->getRotation()));
            // Touch comes back at once only while the puzzle is unsolved. After the last right
            // turn it stays off until pictureDone, so no piece can be turned out of place and the
            // lamp cannot be switched off meanwhile.
            if (!havepassThePinTu())
                setTheTouchEnabled(true);
            else if (!playLook(this, "showDengPaoAnim"))
                pictureDone();
            return;
        }
        if (!touchOnLamp(litLamp, touch))
            return;
        setTheTouchEnabled(false);
        playTheSound(kOffSound);
        if (!playLook(this, "guanDengAnim"))
            switchedOff();
        return;
    }
    case Step::Free:
        dropBulb(bulb, home);
        if (isPlaced())
            step = Step::Placed;
        return;
    case Step::Placed:
        return;
    }
}

void DengJiGuanDengPao3InLevel8ObsControl::switchedOn()
{
    if (step != Step::Off)
        return;
    step = Step::Picture;
    setTheTouchEnabled(true);
}

void DengJiGuanDengPao3InLevel8ObsControl::switchedOff()
{
    if (step != Step::Picture)
        return;
    step = Step::Off;
    // Switching off loses the progress made: each piece goes back to the angle it had when the
    // part was set up.
    for (int n = 0; n < kPieceCount; ++n)
        pieces[n]->setRotation(startRotations[n]);
    setTheTouchEnabled(true);
}

void DengJiGuanDengPao3InLevel8ObsControl::pictureDone()
{
    if (step != Step::Picture)
        return;
    step = Step::Free;
    litLamp->setVisible(false);
    bulb->setVisible(true);
    // Read before touch comes on, so a drag cannot change the place that dropBulb sends the bulb
    // back to.
    home = bulb->getPosition();
    setTheTouchEnabled(true);
}
