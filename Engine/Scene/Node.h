#pragma once

#include "Core/Geometry.h"
#include "Core/Ref.h"
#include "Core/Scheduler.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Action;
class Renderer;
class Scene;

// The base of everything in the scene graph. Parents own their children. Node space begins at the lower
// left of the content box whatever the anchor; rotation is in degrees, clockwise.
class Node : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    Node();
    ~Node() override;
    static Node* create() { return make<Node>(); }

    // Children. Lookups are one level deep and case-sensitive. Equal z keeps insertion order.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    virtual void removeChild(Node* child, bool cleanup = true);
    virtual void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    virtual Node* getChildByTag(int tag) const;
    virtual Node* getChildByName(const std::string& name) const;
    template <class T> T* getChildByName(const std::string& name) const
    {
        return dynamic_cast<T*>(getChildByName(name));
    }
    const std::vector<Node*>& getChildren() const { return children; }
    size_t getChildrenCount() const { return children.size(); }
    Node* getParent() const { return parent; }
    void reorderChild(Node* child, int localZOrder);
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZOrder; }
    // Children sorted by z, insertion order within equal z.
    void sortAllChildren();

    // Identity.
    void setName(const std::string& n) { name = n; }
    const std::string& getName() const { return name; }
    void setTag(int t) { tag = t; }
    int getTag() const { return tag; }

    // Geometry.
    virtual void setPosition(const Vec2& p) { position = p; }
    void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
    void setPositionX(float x) { setPosition({x, position.y}); }
    void setPositionY(float y) { setPosition({position.x, y}); }
    const Vec2& getPosition() const { return position; }
    float getPositionX() const { return position.x; }
    float getPositionY() const { return position.y; }
    virtual void setAnchorPoint(const Vec2& a) { anchorPoint = a; }
    const Vec2& getAnchorPoint() const { return anchorPoint; }
    Vec2 getAnchorPointInPoints() const
    {
        return {anchorPoint.x * contentSize.width, anchorPoint.y * contentSize.height};
    }
    virtual void setContentSize(const Size& s) { contentSize = s; }
    const Size& getContentSize() const { return contentSize; }
    virtual void setScale(float s) { scaleX = scaleY = s; }
    void setScale(float sx, float sy) { setScaleX(sx), setScaleY(sy); }
    virtual void setScaleX(float s) { scaleX = s; }
    virtual void setScaleY(float s) { scaleY = s; }
    // The x scale; use getScaleX/getScaleY when they differ.
    float getScale() const { return scaleX; }
    float getScaleX() const { return scaleX; }
    float getScaleY() const { return scaleY; }
    // Turns both axes; it also sets the x axis's own turn (below) to the same angle.
    virtual void setRotation(float degrees) { rotation = rotationSkewX = degrees; }
    float getRotation() const { return rotation; }
    // Turns the x axis alone, clockwise, leaving the y axis at the rotation: at 180 with a rotation of 0 the
    // node shows mirrored left to right, as a hand turned over.
    void setRotationSkewX(float degrees) { rotationSkewX = degrees; }
    float getRotationSkewX() const { return rotationSkewX; }

    // Transforms, computed in double from every ancestor, valid at once whether or not anything was drawn.
    // Into a node at scale 0 (or one of its ancestors) there is no way: every point maps to no point.
    Transform getNodeToParentTransform() const;
    Transform getNodeToWorldTransform() const;
    Transform getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& world) const;
    Vec2 convertToWorldSpace(const Vec2& local) const;
    // The same, with node space measured from the anchor rather than from the lower left.
    Vec2 convertToNodeSpaceAR(const Vec2& world) const;
    Vec2 convertToWorldSpaceAR(const Vec2& fromAnchor) const;
    // The content box in the parent's space.
    Rect getBoundingBox() const;

    // Appearance.
    virtual void setVisible(bool v) { visible = v; }
    bool isVisible() const { return visible; }
    virtual void setOpacity(uint8_t o) { opacity = o; }
    uint8_t getOpacity() const { return opacity; }
    // The opacity after the cascade from the ancestors that pass theirs on.
    uint8_t getDisplayedOpacity() const;
    void setCascadeOpacityEnabled(bool on) { cascadeOpacity = on; }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity; }
    virtual void setColor(const Color3B& c) { color = c; }
    const Color3B& getColor() const { return color; }
    Color3B getDisplayedColor() const;
    void setCascadeColorEnabled(bool on) { cascadeColor = on; }
    bool isCascadeColorEnabled() const { return cascadeColor; }

    // Stage.
    virtual void onEnter();
    virtual void onExit();
    // Cancels actions, timers, updates and listeners, for this node and its whole subtree.
    virtual void cleanup();
    bool isRunning() const { return running; }

    // Actions. They wait while the node is off stage or paused.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // Per-frame updates and timers.
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    virtual void update(float /*dt*/) { }
    void schedule(Scheduler::Callback callback, const std::string& key, float interval = 0,
        unsigned repeat = Scheduler::kRepeatForever, float delay = 0);
    void scheduleOnce(Scheduler::Callback callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();

    // Pauses and resumes this node's actions, timelines, updates, timers and listeners (not its children's).
    virtual void pause();
    virtual void resume();
    bool isPaused() const { return paused; }

    // Drawing.
    virtual void visit(Renderer& renderer, const Transform& parentToWorld);
    virtual void draw(Renderer& /*renderer*/, const Transform& /*toWorld*/) { }

protected:
    // Lets subclasses see children come and go (for example the scroll views' inner container).
    virtual void onChildrenChanged() { }

    std::vector<Node*> children;

private:
    // Calls `visit` for each child there now that is still a child when its turn comes.
    void forEachChildStillHere(const std::function<void(Node*)>& visit);
    void insertChild(Node* child, int z);
    void detachChild(Node* child, size_t index, bool cleanup);
    bool stageLive() const { return running && !paused; }

    Node* parent = nullptr;
    std::string name;
    int tag = kInvalidTag;

    Vec2 position;
    Vec2 anchorPoint;
    Size contentSize;
    float scaleX = 1;
    float scaleY = 1;
    float rotation = 0;
    float rotationSkewX = 0;
    int localZOrder = 0;
    unsigned orderOfArrival = 0;
    bool childrenOrderDirty = false;

    bool visible = true;
    uint8_t opacity = 255;
    Color3B color;
    bool cascadeOpacity = false;
    bool cascadeColor = false;

    bool running = false;
    bool paused = false;
};

} // namespace engine
