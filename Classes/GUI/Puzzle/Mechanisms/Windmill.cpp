/*
 * Turns a circular drag on the wheel into an angle, passes a share of it to the plank, and lets
 * the heroine stand on the tilted box. A grip schedules update, moves of the finger set the wanted
 * angle, and update shows it on the wheel until the finger lifts. The plank is looked up by name
 * and turned either from the drag or from update. For the heroine, colWithRole finds the landing
 * and remembers it, and getMoveInDis later turns that memory into the distance the tilt has
 * carried her.
 */
#include "GUI/Puzzle/Mechanisms/Windmill.h"

#include "GUI/Puzzle/Mechanisms/DialMath.h"
#include "GUI/Puzzle/Mechanisms/DragMath.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/PuzzleRole.h"
#include "Input/Touch.h"

#include <array>
#include <cmath>
#include <utility>

namespace {

// Her feet or head are put this far off the boundary they crossed.
constexpr double kClear = 0.1;
// A crossing is cut to hundredths, so it may lie this far outside the box it was taken from.
constexpr float kCutSlack = 0.01f;

// Tests a point in the box's own unrotated frame, widened by `slack` on all four sides.
bool insideBox(const engine::Rect& box, const engine::Vec2& p, float slack)
{
    return p.x >= box.getMinX() - slack && p.x <= box.getMaxX() + slack && p.y >= box.getMinY() - slack
        && p.y <= box.getMaxY() + slack;
}

} // namespace

void WindmillObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    // The sound comes from a pure virtual, which cannot be asked while the base class is being
    // constructed.
    turn.setCreak(SoundRoad::Stage, turnSound());
    fengLunType = mapvalue::readInt(values, "fengLunType");
    const engine::Size box = getCollisionSize();
    // Turning about the centre leaves the picture where it stands.
    setPosition(getPosition() + engine::Vec2{0, box.height / 2});
    setAnchorPoint({0.5f, 0.5f});
    // Keeps the half-height shift above from counting as a movement of the obstacle.
    recardLastPos(getPosition());
    if (fengLunType == PART_PLANK) {
        turn.startFrom(mapvalue::readFloat(values, "initRota"));
        setRotation(turn.wanted());
    } else if (fengLunType == PART_WHEEL) {
        if (engine::Node* picture = getImageNode()) {
            const engine::Size size = picture->getContentSize();
            // Centres the picture by its lower left corner: a box 100 wide and a picture 60 wide
            // give x = 20.
            picture->setPosition({box.width / 2 - size.width / 2, box.height / 2 - size.height / 2});
        }
        rotaRange = mapvalue::readFloat(values, "rotaRange");
        setTouchSize(mapvalue::readSize(values, "touchWidth", "touchHeight"));
        relativePicName = mapvalue::readText(values, "relativePicName");
        turn.startFrom(mapvalue::readFloat(values, "initRota"));
        setRotation(turn.wanted());
        setTheTouchEnabled(wheelTouchableAtStart());
        setCanCol(false);
    }
}

// Treats the line as endless, so callers must check that the point lies on the edge. For a = (0,
// 0), b = (100, 50) and x = 33.33 the value 16.665 is cut to 16.66.
std::optional<float> WindmillObsControl::getPosYByPosXInTwoPosLine(
    float x, const engine::Vec2& a, const engine::Vec2& b)
{
    if (a.x == b.x)
        return std::nullopt;
    const float y = (x - a.x) * (b.y - a.y) / (b.x - a.x) + a.y;
    if (!std::isfinite(y))
        return std::nullopt;
    // Cut in double: a far coordinate times 100 fits no integer.
    return static_cast<float>(std::trunc(static_cast<double>(y) * 100) / 100);
}

// Puts the corner at p, without the base's shift by half the width, because colWithRole asks for
// the box at (0, 0) in this node's own frame.
engine::Rect WindmillObsControl::getCollisionRectByPosition(const engine::Vec2& p)
{
    return {p.x, p.y, getCollisionSize().width, getCollisionSize().height};
}

ColStruct WindmillObsControl::colWithRole(PuzzleRole* role, const engine::Vec2& next)
{
    ColStruct result;
    result.rolePos = next;
    result.obsPos = getNowPos();
    if (!role || !role->getParent())
        return result;
    const engine::Node* space = role->getParent();
    const float h = role->getCollisionSize().height;
    const engine::Rect box = getCollisionRectByPosition({0, 0});
    // The corners go through the node's transform into the frame of the heroine's parent, so they
    // follow the tilt. Their order runs round the box, which makes neighbours in the array the
    // ends of an edge.
    const std::array<engine::Vec2, 4> corners = {
        pointIn(this, {box.getMinX(), box.getMinY()}, space),
        pointIn(this, {box.getMaxX(), box.getMinY()}, space),
        pointIn(this, {box.getMaxX(), box.getMaxY()}, space),
        pointIn(this, {box.getMinX(), box.getMaxY()}, space),
    };
    // The boundary of the box below or above a point, edge by edge: each correction works on the last.
    auto crossings = [&](engine::Vec2 p, auto&& correct) {
        for (size_t i = 0; i < corners.size(); ++i) {
            const std::optional<float> y = getPosYByPosXInTwoPosLine(p.x, corners[i], corners[(i + 1) % 4]);
            // Drops crossings that lie on an edge's extension beyond the box; the point is taken
            // back to the box's frame, where the test is upright.
            if (y && insideBox(box, pointIn(space, {p.x, *y}, this), kCutSlack))
                correct(p, *y);
        }
        return p;
    };
    const engine::Vec2 feet = next;
    const engine::Vec2 head = next + engine::Vec2{0, h};
    // The head is tested first, so when both head and feet are inside, she is pushed down and no
    // landing is recorded.
    if (box.containsPoint(pointIn(space, head, this))) {
        // With crossings at 100 and 120 and the head at 115, she is lowered to 99.9 and the upper
        // crossing changes nothing.
        const engine::Vec2 moved = crossings(head, [](engine::Vec2& p, float y) {
            if (p.y > y)
                p.y = static_cast<float>(y - kClear);
        });
        result.rolePos = moved - engine::Vec2{0, h};
        result.colType = COLLISION_BELOW;
    } else if (box.containsPoint(pointIn(space, feet, this))) {
        // With the same crossings and the feet at 115, she is raised to 120.1, just above the
        // upper edge.
        const engine::Vec2 moved = crossings(feet, [](engine::Vec2& p, float y) {
            if (p.y < y)
                p.y = static_cast<float>(y + kClear);
        });
        result.rolePos.y = moved.y;
        result.colType = COLLISION_TOP;
        // Keeps one landing in two frames: the local point will move with the plank, the other
        // stays where she stood.
        haveRoleOn = true;
        roleLastPos = result.rolePos;
        roleLocalPos = pointIn(space, roleLastPos, this);
    }
    return result;
}

// The carry is where the remembered plank point lies now, less where she landed. The landing is
// used up by the call, so colWithRole must find her on the plank again before another carry.
engine::Vec2 WindmillObsControl::getMoveInDis(PuzzleRole* role)
{
    engine::Vec2 carry;
    if (haveRoleOn && role && role->getParent())
        carry = pointIn(this, roleLocalPos, role->getParent()) - roleLastPos;
    haveRoleOn = false;
    return carry;
}

bool WindmillObsControl::onTouchBegan(engine::Touch* touch)
{
    if (fengLunType != PART_WHEEL || !drag::touchInRect(this, getTouchRect(), touch))
        return false;
    wheelGripped();
    isTouching = true;
    lastTouchPos = touch->getLocation();
    scheduleUpdate();
    return true;
}

void WindmillObsControl::onTouchMoved(engine::Touch* touch)
{
    if (fengLunType != PART_WHEEL)
        return;
    const engine::Vec2 location = touch->getLocation();
    // Small moves leave lastTouchPos alone, so a slow drag adds up until it reaches kLeastMove.
    if (!isTouching || location.distance(lastTouchPos) < kLeastMove)
        return;
    const engine::Vec2 finger = drag::touchIn(this, touch);
    const engine::Vec2 centre{getTouchSize().width / 2, getTouchSize().height / 2};
    if (finger.distance(centre) > kDeadZone) {
        // The last position is converted afresh because the wheel may have turned since; both
        // points must be in the node's present frame to give an angle.
        const engine::Vec2 before = convertToNodeSpace(lastTouchPos);
        // A counter-clockwise drag lowers the value, and the clockwise node rotation follows the finger.
        const float turned = turn.wanted() - dial::turnAbout(centre, before, finger);
        // The wrap comes before the map's range is applied: 910 first becomes 550, and that value
        // is held to rotaRange.
        turn.want(dial::clampTo(dial::wrapWithin(turned, kWrapLimit), rotaRange));
        if (plankFollows() == PlankFollows::EachTurn)
            turnPlank();
    }
    // Also advanced inside the dead zone, so a finger that crosses the centre does not turn the
    // wheel by the whole jump on leaving it.
    lastTouchPos = location;
}

void WindmillObsControl::onTouchEnded(engine::Touch* /*touch*/)
{
    letGo();
}

void WindmillObsControl::onTouchCancelled(engine::Touch* /*touch*/)
{
    letGo();
}

void WindmillObsControl::letGo()
{
    unscheduleUpdate();
    turn.stopCreak();
}

void WindmillObsControl::update(float /*dt*/)
{
    turn.show(this);
    if (plankFollows() == PlankFollows::EachFrame)
        turnPlank();
}

void WindmillObsControl::turnPlank()
{
    if (auto* plank = findSolid<WindmillObsControl>(relativePicName)) {
        // The plank refuses touches and so never schedules its own update; its node is turned here
        // directly. A wheel at 200 degrees tilts it to 10.
        plank->setRotation(turn.wanted() * kPlankShare);
        plank->setRotateNum(turn.wanted() * kPlankShare);
    }
}
