/*
 * Drags an obstacle along a polyline in two stages. Touches only shift dragTarget, which may lie
 * off the track; update takes a limited step toward it and setShouldPos puts the result on the
 * track. lineTag has two meanings: the number of the current segment while onVertex is false, and
 * the number of the point stood on while it is true. Neither touch nor update is switched on
 * before setCanTouchMove.
 */
#include "GUI/Puzzle/Obstacles/TouchMoveObsControl.h"

#include "GUI/Puzzle/Mechanisms/DragMath.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "Input/Touch.h"

#include <algorithm>
#include <cmath>

void TouchMoveObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    moveType = mapvalue::readInt(values, "moveType");
    startPos = getPosition();
    dragTarget = startPos;
    setTouchSize(mapvalue::readSize(values, "touchWidth", "touchHeight"));
    maxMove = mapvalue::readPoint(values, "maxMovex", "maxMovey");
    moveSize = mapvalue::readSize(values, "moveWidth", "moveHeight");
    mapvalue::Path path = mapvalue::parsePath(mapvalue::readText(values, "points"), collisionSize, tmxMapSize.height);
    points = std::move(path.points);
    if (!path.ok() || points.size() < 2)
        logMapFault(path.ok() ? "a drag track needs two points" : path.fault);
}

void TouchMoveObsControl::setCanTouchMove()
{
    // A track that did not read leaves the obstacle fixed where the map puts it.
    if (!canDrag())
        return;
    // Puts the obstacle on its current segment, the first unless setLineTag changed it, before
    // touches and updates begin.
    setShouldPos(startPos);
    setTheTouchEnabled(true);
    scheduleUpdate();
}

engine::Rect TouchMoveObsControl::getMoveRect()
{
    const engine::Rect touchRect = getTouchRect();
    // Half the size difference on each side keeps the centres together: a touch box from 0 to 100
    // with a move width of 160 gives -30 to 130.
    return {touchRect.getMinX() + (touchRect.size.width - moveSize.width) / 2,
        touchRect.getMinY() + (touchRect.size.height - moveSize.height) / 2, moveSize.width, moveSize.height};
}

bool TouchMoveObsControl::onTouchBegan(engine::Touch* touch)
{
    if (!drag::touchInRect(this, getTouchRect(), touch))
        return false;
    if (touchInBeginCall) {
        TouchCall call = touchInBeginCall;
        call(touch);
    }
    dragCancelled = false;
    // Read after the callback, so the drag starts from wherever that left the obstacle. It also
    // drops what remained of an earlier drag.
    dragTarget = getPosition();
    return true;
}

void TouchMoveObsControl::onTouchMoved(engine::Touch* touch)
{
    // Once let go, the target stays frozen for the rest of this touch, even if the finger comes
    // back.
    if (dragCancelled)
        return;
    // Adding the finger's movement, not taking its position, keeps the obstacle from jumping to
    // the finger when it is grabbed off centre.
    dragTarget += touch->getDelta();
    // A finger that runs too far ahead of the lagging obstacle lets go of it.
    if (!drag::touchInRect(this, getMoveRect(), touch))
        dragCancelled = true;
}

void TouchMoveObsControl::onTouchEnded(engine::Touch* touch)
{
    // The target stays, so the obstacle still finishes its way there.
    if (touchInEndCall) {
        TouchCall call = touchInEndCall;
        call(touch);
    }
}

void TouchMoveObsControl::onTouchCancelled(engine::Touch* touch)
{
    // A cancelled touch ends like a lifted one, so the end callback runs either way.
    onTouchEnded(touch);
}

void TouchMoveObsControl::update(float /*dt*/)
{
    // The step does not depend on the frame time: the engine's step is fixed.
    const engine::Vec2 here = getPosition();
    setShouldPos(here + drag::limitStep(dragTarget - here, maxMove));
}

int TouchMoveObsControl::isOnPonit(const engine::Vec2& position) const
{
    int found = 0;
    // The loop does not stop at a match, so of repeated points the later number wins. getOnLinePos
    // returns the end point itself when it clamps, which is how an arrival is found here.
    for (size_t i = 0; i < points.size(); ++i)
        if (points[i] == position)
            found = static_cast<int>(i) + 1;
    return found;
}

engine::Vec2 TouchMoveObsControl::getOnLinePos(const engine::Vec2& p, const engine::Vec2& a, const engine::Vec2& b)
{
    // A vertical segment has no finite slope, so it is handled below by clamping y alone. That
    // branch also covers two equal points.
    if (a.x != b.x) {
        // The foot of the perpendicular from p on the line through a and b.
        const double k = (static_cast<double>(b.y) - a.y) / (static_cast<double>(b.x) - a.x);
        // For a (0, 0), b (10, 10) and p (10, 0), k is 1 and footX is 10 / 2 = 5, which gives (5,
        // 5).
        const double footX = (p.x + k * p.y + k * k * a.x - k * a.y) / (k * k + 1);
        const double footY = a.y + k * (footX - a.x);
        const engine::Vec2& lo = a.x > b.x ? b : a;
        const engine::Vec2& hi = a.x > b.x ? a : b;
        // A foot beyond either end is pulled back to that end, so the result stays on the segment.
        if (footX < lo.x)
            return lo;
        if (footX > hi.x)
            return hi;
        return {static_cast<float>(footX), static_cast<float>(footY)};
    }
    const engine::Vec2& lo = a.y > b.y ? b : a;
    const engine::Vec2& hi = a.y > b.y ? a : b;
    if (p.y < lo.y)
        return lo;
    if (p.y > hi.y)
        return hi;
    return {b.x, p.y};
}

engine::Vec2 TouchMoveObsControl::getOnLinePos(const engine::Vec2& p, int segment) const
{
    return getOnLinePos(p, getLineStarPos(segment), getLineEndPos(segment));
}

float TouchMoveObsControl::getTwoPosDis(const engine::Vec2& a, const engine::Vec2& b)
{
    return a.distance(b);
}

engine::Vec2 TouchMoveObsControl::getLineStarPos(int segment) const
{
    if (points.empty())
        return getPosition();
    const int n = static_cast<int>(points.size());
    // Segment 2 starts at the second point, points[1]. A number out of range falls back to the
    // first point.
    return segment >= 1 && segment <= n ? points[segment - 1] : points.front();
}

engine::Vec2 TouchMoveObsControl::getLineEndPos(int segment) const
{
    if (points.empty())
        return getPosition();
    const int n = static_cast<int>(points.size());
    // With four points, segment 2 ends at points[2], and segment 4 ends at the first point, which
    // closes the track.
    return segment >= 1 && segment <= n - 1 ? points[segment] : points.front();
}

void TouchMoveObsControl::setLineTag(int segment)
{
    // The upper limit is the point count because the tag may also name the last point or the
    // closing segment. The inner max keeps the limits in order when there are no points.
    lineTag = std::clamp(segment, 1, std::max(1, static_cast<int>(points.size())));
}

void TouchMoveObsControl::moveTo(const engine::Vec2& position)
{
    // Taken before the move, so the callback learns about the real step on the track, not the
    // wanted one. It is called even when the obstacle stayed put, with false.
    const engine::Vec2 old = getPosition();
    setPosition(position);
    if (touchInMoveCall) {
        MovedCall call = touchInMoveCall;
        call((position - old).length() > kNoticeableMove);
    }
}

void TouchMoveObsControl::setShouldPos(const engine::Vec2& wanted)
{
    if (!canDrag())
        return;
    // Between points only the current segment counts. A step that would pass its end stops on that
    // point, and the next call chooses where to go on.
    if (!onVertex) {
        const engine::Vec2 onTrack = getOnLinePos(wanted, lineTag);
        const int vertex = isOnPonit(onTrack);
        moveTo(onTrack);
        if (vertex > 0) {
            onVertex = true;
            setLineTag(vertex);
        }
        return;
    }
    // At a point: the segment ending there or the one starting there, whichever comes nearer.
    const int n = static_cast<int>(points.size());
    const int vertex = lineTag;
    // Point 3 lies between segments 2 and 3. On a closed track of four points, point 1 has
    // segments 4 and 1; on an open one, point 1 has no previous segment and point 4 no next one,
    // which 0 stands for.
    int previous = vertex - 1;
    int next = vertex;
    if (vertex == 1 && moveType == TRACK_CLOSED)
        previous = n;
    else if (vertex == n && moveType == TRACK_OPEN)
        next = 0;
    auto candidate = [&](int segment, engine::Vec2& place) {
        if (segment <= 0) {
            place = wanted;
            return kNoSegmentDistance;
        }
        place = getOnLinePos(wanted, segment);
        return getTwoPosDis(wanted, place);
    };
    engine::Vec2 previousPlace;
    engine::Vec2 nextPlace;
    const float previousDistance = candidate(previous, previousPlace);
    const float nextDistance = candidate(next, nextPlace);
    // Ties go to the segment toward the following point.
    const bool takePrevious = previousDistance < nextDistance;
    const engine::Vec2 chosen = takePrevious ? previousPlace : nextPlace;
    const int chosenSegment = takePrevious ? previous : next;
    moveTo(chosen);
    // If the nearest place is still a point, the tag keeps naming a point; otherwise the obstacle
    // has left it and the tag becomes the chosen segment.
    if (const int reached = isOnPonit(chosen); reached >= 1) {
        onVertex = true;
        lineTag = reached;
    } else {
        onVertex = false;
        lineTag = chosenSegment;
    }
}
