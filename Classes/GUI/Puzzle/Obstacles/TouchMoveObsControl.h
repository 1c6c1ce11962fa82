#pragma once

#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

#include <functional>
#include <vector>

// Whether a dragged obstacle's track closes on itself: the map object's "moveType".
enum ETrackType : int {
    TRACK_CLOSED = 1,
    TRACK_OPEN = 2,
};

// An obstacle the player drags along a fixed polyline: swings, a block of ice, a balloon's basket. The finger
// sets a target; every frame the obstacle steps toward it by at most `maxMove` on each axis and is put on the
// track point nearest to where it wanted to go. It follows one finger at a time. Dragging is off until
// `setCanTouchMove`. A track of fewer than two points, or one that does not read, is logged and the obstacle
// stays fixed.
class TouchMoveObsControl : public vuq::Creatable<TouchMoveObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Key<"touchWidth">, mapneeds::Key<"touchHeight">,
        mapneeds::Key<"maxMovex">, mapneeds::Key<"maxMovey">, mapneeds::Key<"moveWidth">, mapneeds::Key<"moveHeight">,
        mapneeds::Key<"points">>;

    using TouchCall = std::function<void(engine::Touch*)>;
    using MovedCall = std::function<void(bool movedNoticeably)>;

    // A step longer than this counts as moving.
    static constexpr float kNoticeableMove = 2;
    // The distance of a missing segment, which never wins.
    static constexpr float kNoSegmentDistance = 100000;

    void initWithValueArr(engine::ValueMap& values) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;
    void update(float dt) override;

    virtual void setCanTouchMove();
    virtual void setTouchInBeginCall(TouchCall call) { touchInBeginCall = std::move(call); }
    virtual void setTouchInMoveCall(MovedCall call) { touchInMoveCall = std::move(call); }
    virtual void setTouchInEndCall(TouchCall call) { touchInEndCall = std::move(call); }

    // The 1-based number of the last track point equal to the position, 0 when none.
    int isOnPonit(const engine::Vec2& position) const;
    static engine::Vec2 getOnLinePos(const engine::Vec2& p, const engine::Vec2& a, const engine::Vec2& b);
    engine::Vec2 getOnLinePos(const engine::Vec2& p, int segment) const;
    static float getTwoPosDis(const engine::Vec2& a, const engine::Vec2& b);
    engine::Vec2 getLineStarPos(int segment) const;
    engine::Vec2 getLineEndPos(int segment) const;
    void setLineTag(int segment);
    // Puts the obstacle on the track, as near to `wanted` as the track allows.
    void setShouldPos(const engine::Vec2& wanted);

    const std::vector<engine::Vec2>& getPoints() const { return points; }
    const engine::Vec2& getStartPos() const { return startPos; }
    int getLineTag() const { return lineTag; }
    bool isOnVertex() const { return onVertex; }
    bool isDragCancelled() const { return dragCancelled; }
    bool canDrag() const { return points.size() >= 2; }
    // In node space, centred on the collision box like the touch rectangle.
    engine::Rect getMoveRect();

protected:
    void moveTo(const engine::Vec2& position);

    bool dragCancelled = false;
    int moveType = 0;
    engine::Vec2 maxMove;
    std::vector<engine::Vec2> points;
    bool onVertex = false;
    int lineTag = 1;
    engine::Vec2 startPos;
    engine::Vec2 dragTarget;
    engine::Size moveSize;
    TouchCall touchInBeginCall;
    MovedCall touchInMoveCall;
    TouchCall touchInEndCall;
};
