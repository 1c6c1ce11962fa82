#pragma once

#include "Common/VuqCreateInst.h"
#include "GUI/Controls/BaseControl.h"

#include <functional>
#include <vector>

namespace engine {
class DrawNode;
class EventListenerTouchOneByOne;
class Sprite;
class Touch;
} // namespace engine

// A connect-the-dots puzzle of the catenate table: the player drags from point to point, every joint must
// join a point to one of its allowed neighbours, and the owner hears whether the figure was finished. The
// puzzle is played once; afterwards the control removes itself. No screen uses it.
class LineControl : public vuq::Creatable<LineControl, BaseControl> {
public:
    using OwnerCallback = std::function<void(bool won)>;

    // The callback is heard only while the owner lives.
    LineControl(engine::Node* owner, int puzzleId, OwnerCallback callback);
    ~LineControl() override;

    bool init() override;

    // The guide: 0 a dashed line through the row's tips points, 1 the row's picture, any other none.
    void doTipByType(int type);
    // The points appear one after another, `fadeSeconds` apart; 0 shows them all at once.
    void initPointImg(float fadeSeconds);
    // One dashed segment of the guide.
    void drawLine(engine::Vec2 from, engine::Vec2 to);
    // A finger at p, in the control's space.
    void judgePoint(engine::Vec2 p);
    bool judgeLineNum(engine::Sprite* point) const { return point != nullptr; }
    void completeLine();
    void loseLine();
    void clearAllDrawNode();

    virtual bool onTouchBegan(engine::Touch* touch);
    virtual void onTouchMoved(engine::Touch* touch);
    virtual void onTouchEnded(engine::Touch* touch);
    virtual void onTouchCancelled(engine::Touch*) { }

    enum class State { Waiting, Dragging, Ended };
    State getState() const { return state; }
    int getJoints() const { return joints; }
    const std::vector<engine::Sprite*>& getPointSprites() const { return pointSprites; }
    const std::vector<engine::DrawNode*>& getDrawers() const { return drawers; }
    engine::Node* getGuide() const { return guide; }

    static constexpr engine::Color4F kLineColour{1, 1, 0, 1};
    static constexpr float kPointFadeOutSeconds = 0.2f;
    static constexpr float kPointGapSeconds = 0.4f;
    static constexpr float kLoseSeconds = 0.4f;

private:
    // Whether the point of tag `from` is among the allowed neighbours of the point of tag `to`.
    bool isNeighbour(int from, int to) const;
    bool isPoint(int index) const;
    void endPuzzle();
    void finish(bool won);
    engine::DrawNode* newDrawer();

    engine::WeakPtr<engine::Node> owner;
    int puzzleId = 0;
    OwnerCallback callback;

    std::vector<engine::Vec2> points;
    std::vector<int> tips;
    std::vector<int> nums;
    std::vector<int> neighbours;
    std::vector<int> shifting;
    int lineNum = 0;

    State state = State::Waiting;
    std::vector<engine::Sprite*> pointSprites;
    engine::Sprite* current = nullptr;
    engine::Sprite* previous = nullptr;
    engine::Vec2 lastPoint;
    std::vector<engine::DrawNode*> drawers;
    engine::DrawNode* currentDrawer = nullptr;
    int joints = 0;

    engine::RefPtr<engine::EventListenerTouchOneByOne> touchListener;
    // The picture each dash copies.
    engine::RefPtr<engine::Sprite> dash;
    engine::Node* guide = nullptr;
};
