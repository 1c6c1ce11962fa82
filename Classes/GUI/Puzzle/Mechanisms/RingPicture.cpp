#include "GUI/Puzzle/Mechanisms/RingPicture.h"

#include "Actions/Actions.h"
#include "GUI/Puzzle/Mechanisms/FingerTurn.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/Timing.h"
#include "Input/Touch.h"

namespace {

// The rings take their angles in double, keep them and their turn as float, and bring both the turn and the
// rotation into [-180, 180).
constexpr dial::HalfTurn kRange = dial::HalfTurn::AtMinus180;
constexpr dial::Precision kPrecision = dial::Precision::DoubleKeptAsFloat;

bool upright(const engine::Node* ring)
{
    const float r = ring->getRotation();
    return r > -RingPicturePuzzle::kUprightSlack && r < RingPicturePuzzle::kUprightSlack;
}

} // namespace

void RingPicturePuzzle::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    readPartners(values);
    setCanCol(false);
    const Look& parts = look();
    turn.setCreak(SoundRoad::Stage, parts.turnSound);
    if (!getImageNode()) {
        logMapFault("has no ring picture");
        return;
    }
    ringCentre = childByPath(getImageNode(), parts.centre);
    bool whole = ringCentre != nullptr;
    for (size_t i = 0; i < rings.size() && ringCentre; ++i) {
        rings[i] = childByPath(ringCentre, parts.rings[i]);
        whole = whole && rings[i];
    }
    // A picture without all its rings could never be solved; it is logged above and takes no touch.
    setTheTouchEnabled(whole);
}

engine::Node* RingPicturePuzzle::getRing(int number) const
{
    return number >= 1 && number <= static_cast<int>(rings.size()) ? rings[number - 1] : nullptr;
}

bool RingPicturePuzzle::ringsUpright() const
{
    for (const engine::Node* ring : rings)
        if (!ring || !upright(ring))
            return false;
    return true;
}

bool RingPicturePuzzle::onTouchBegan(engine::Touch* touch)
{
    if (state != State::Ready || !ringCentre)
        return false;
    const float d = ringCentre->convertToNodeSpace(touch->getLocation()).length();
    Band band{};
    const Look& parts = look();
    if (d > kDiscRadius && d <= kMiddleRingRadius) {
        dragRing = rings[1];
        band = parts.middleBand;
    } else if (d > kMiddleRingRadius && d <= kOuterRingRadius) {
        dragRing = rings[2];
        band = parts.outerBand;
    } else {
        // The disc does not turn, and beyond the outer ring is not the picture.
        return false;
    }
    if (!dragRing)
        return false;
    dragMinRadius = band.min;
    dragMaxRadius = band.max;
    state = State::Turning;
    turn.startFrom(dragRing->getRotation());
    scheduleUpdate();
    return true;
}

void RingPicturePuzzle::onTouchMoved(engine::Touch* touch)
{
    if (state != State::Turning || !dragRing)
        return;
    const engine::Vec2 p = ringCentre->convertToNodeSpace(touch->getLocation());
    const float length = p.length();
    if (length < dragMinRadius || length > dragMaxRadius) {
        state = State::Slipped;
        return;
    }
    const float turned = fingerturn::turnOf(p, touch->getLocation() - touch->getPreviousLocation(), kRange, kPrecision);
    turn.want(dial::wrap(dragRing->getRotation() + turned, kRange));
}

void RingPicturePuzzle::update(float /*dt*/)
{
    if (!dragRing)
        return;
    turn.show(dragRing);
}

void RingPicturePuzzle::letGo()
{
    unscheduleUpdate();
    turn.stopCreak();
    dragRing = nullptr;
    state = State::Ready;
}

void RingPicturePuzzle::onTouchEnded(engine::Touch* /*touch*/)
{
    if (state != State::Turning && state != State::Slipped)
        return;
    letGo();
    if (!ringsUpright())
        return;
    state = State::Solved;
    setTheTouchEnabled(false);
    for (engine::Node* ring : rings)
        ring->runAction(engine::rotateTo(kSnapSeconds, 0));
    callAfter(this, kSnapSeconds, [this] { solved(); });
}

void RingPicturePuzzle::onTouchCancelled(engine::Touch* /*touch*/)
{
    // The window lost the finger: the ring stays where it was turned to, and nothing is judged.
    if (state == State::Turning || state == State::Slipped)
        letGo();
}
