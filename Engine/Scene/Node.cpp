/*
 * Keeps a tree of reference-counted nodes and carries entering, leaving, transforms and drawing
 * through it. A parent owns one reference to a child, taken in insertChild() and given back in
 * detachChild() or the destructor; the child's pointer back owns nothing. Actions, timers and
 * listeners are kept by the Director's managers under the node's address: leaving the stage pauses
 * actions and timers, while cleanup() and destruction remove them. A change of order only marks
 * the child list, and visit() sorts it before drawing.
 */
#include "Scene/Node.h"

#include "Actions/Action.h"
#include "Actions/ActionManager.h"
#include "Core/Director.h"
#include "Core/Log.h"
#include "Input/EventDispatcher.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {
// Shared by all nodes, so that of two children with the same z the one added or reordered later
// has the higher number.
unsigned nextOrderOfArrival = 0;

ActionManager& actions()
{
    return Director::instance().getActionManager();
}
Scheduler& scheduler()
{
    return Director::instance().getScheduler();
}
EventDispatcher& dispatcher()
{
    return Director::instance().getEventDispatcher();
}
} // namespace

Node::Node() = default;

Node::~Node()
{
    // A child that someone else still holds lives on, so its parent pointer is cleared before the
    // release and cannot be left pointing at this node.
    for (Node* child : children) {
        child->parent = nullptr;
        child->release();
    }
    children.clear();
    // The managers know this node by its bare address, so they have to forget it before the memory
    // goes.
    actions().forgetTarget(this);
    scheduler().unscheduleAll(this);
    dispatcher().removeListenersForNode(this);
}

void Node::addChild(Node* child)
{
    addChild(child, child ? child->localZOrder : 0);
}

void Node::addChild(Node* child, int z, int childTag)
{
    addChild(child, z);
    // The add can be refused, and the child's onEnter can move it elsewhere, so its parent is
    // checked again. The tag is set after onEnter has run, which therefore still sees the old one.
    if (child && child->parent == this)
        child->tag = childTag;
}

void Node::addChild(Node* child, int z, const std::string& childName)
{
    addChild(child, z);
    if (child && child->parent == this)
        child->name = childName;
}

void Node::addChild(Node* child, int z)
{
    if (!logAssert(child != nullptr, "Node::addChild: child is null"))
        return;
    if (!logAssert(child->parent == nullptr, "Node::addChild: child already has a parent"))
        return;
    if (!logAssert(child != this, "Node::addChild: a node cannot be its own child"))
        return;
    // The child is linked in before it enters, so its onEnter already finds its parent and place.
    // Under a parent that is not running it waits for the parent's own onEnter().
    insertChild(child, z);
    if (running)
        child->onEnter();
    onChildrenChanged();
}

void Node::insertChild(Node* child, int z)
{
    child->retain();
    child->parent = this;
    child->localZOrder = z;
    child->orderOfArrival = ++nextOrderOfArrival;
    children.push_back(child);
    // Appending is enough for now: the list is put in order at the next sortAllChildren(), so
    // adding many children costs one sort.
    childrenOrderDirty = true;
}

void Node::removeChild(Node* child, bool cleanup)
{
    if (!child)
        return;
    auto it = std::find(children.begin(), children.end(), child);
    if (it == children.end())
        return;
    detachChild(child, static_cast<size_t>(it - children.begin()), cleanup);
    onChildrenChanged();
}

void Node::detachChild(Node* child, size_t index, bool cleanup)
{
    // Hold the child while it leaves: its exit or clean-up may drop other references to it.
    RefPtr<Node> hold(child);
    // Leaving comes before cleaning up, and both while the child still has its parent, so its
    // handlers can reach the tree.
    if (child->running)
        child->onExit();
    if (cleanup)
        child->cleanup();
    // onExit may have rearranged the children; find it again.
    if (index >= children.size() || children[index] != child) {
        auto it = std::find(children.begin(), children.end(), child);
        // The child's own exit or clean-up already took it out and gave back the parent's
        // reference; releasing again would be one too many.
        if (it == children.end())
            return;
        index = static_cast<size_t>(it - children.begin());
    }
    children.erase(children.begin() + static_cast<long>(index));
    child->parent = nullptr;
    // Pairs with the retain in insertChild(). `hold` keeps the child alive until this method
    // returns.
    child->release();
}

void Node::removeAllChildrenWithCleanup(bool cleanup)
{
    // The list is looked at afresh on each turn because a child's exit may add or remove others.
    // Taking from the back means the rest need not shift.
    while (!children.empty())
        detachChild(children.back(), children.size() - 1, cleanup);
    onChildrenChanged();
}

void Node::removeChildByTag(int childTag, bool cleanup)
{
    if (Node* child = getChildByTag(childTag))
        removeChild(child, cleanup);
}

void Node::removeFromParentAndCleanup(bool cleanup)
{
    // This may give up the last reference to the node, so nothing here may touch its members
    // afterwards.
    if (parent)
        parent->removeChild(this, cleanup);
}

Node* Node::getChildByTag(int childTag) const
{
    // Looks at direct children only. When several share a tag, the first in the current list order
    // wins, and sorting can change that order.
    for (Node* child : children)
        if (child->tag == childTag)
            return child;
    return nullptr;
}

Node* Node::getChildByName(const std::string& childName) const
{
    // Children without a name would otherwise match an empty one.
    if (childName.empty())
        return nullptr;
    for (Node* child : children)
        if (child->name == childName)
            return child;
    return nullptr;
}

void Node::reorderChild(Node* child, int z)
{
    if (!child || child->parent != this)
        return;
    child->localZOrder = z;
    // The new number puts the child last among those with its z, even when z is unchanged: with A
    // and B both at 0, reordering A to 0 draws it after B.
    child->orderOfArrival = ++nextOrderOfArrival;
    childrenOrderDirty = true;
}

void Node::setLocalZOrder(int z)
{
    // With a parent, the change must go through it so that its list is marked for sorting.
    if (parent)
        parent->reorderChild(this, z);
    else
        localZOrder = z;
}

void Node::sortAllChildren()
{
    if (!childrenOrderDirty)
        return;
    // Lower z comes first, then earlier arrival: (z 1, arrival 4), (z 0, arrival 7), (z 0, arrival
    // 5) become arrivals 5, 7, 4.
    std::stable_sort(children.begin(), children.end(), [](const Node* a, const Node* b) {
        return a->localZOrder != b->localZOrder ? a->localZOrder < b->localZOrder
                                                : a->orderOfArrival < b->orderOfArrival;
    });
    childrenOrderDirty = false;
}

namespace {

// The cosine and sine of a clockwise turn, exact at quarter turns so that plank edges stay exact.
void turnOf(float degrees, double& cs, double& sn)
{
    const double rad = static_cast<double>(degrees) * M_PI / 180.0;
    cs = std::cos(rad);
    sn = std::sin(rad);
    // The cosine of 90 degrees comes out near 6e-17 because pi is inexact; rounding makes it 0.
    // Negative turns and those beyond 360 count too, as only the remainder matters.
    if (std::fmod(degrees, 90.f) == 0) {
        cs = std::round(cs);
        sn = std::round(sn);
    }
}

} // namespace

Transform Node::getNodeToParentTransform() const
{
    double cy, sy, cx, sx;
    turnOf(rotation, cy, sy);
    turnOf(rotationSkewX, cx, sx);
    Transform scale{scaleX, 0, 0, scaleY, 0, 0};
    // The x axis goes where its own turn takes it, the y axis where the rotation takes it.
    Transform turn{cx, -sx, sy, cy, 0, 0};
    Transform m = turn * scale;
    Vec2 anchor = getAnchorPointInPoints();
    // Read from right to left: the anchor moves to the origin, the node is scaled and turned about
    // it, then put at its position. With an anchor of (50, 25), position (200, 100) and no scale
    // or turn, the local corner (0, 0) lands on (150, 75).
    return Transform::translation(position.x, position.y) * m * Transform::translation(-anchor.x, -anchor.y);
}

Transform Node::getNodeToWorldTransform() const
{
    Transform t = getNodeToParentTransform();
    // Each parent's transform goes on the left, so it applies after those below it. Nothing is
    // cached: the cost grows with the depth of the node.
    for (const Node* p = parent; p; p = p->parent)
        t = p->getNodeToParentTransform() * t;
    return t;
}

Transform Node::getWorldToNodeTransform() const
{
    return getNodeToWorldTransform().inverse();
}

Vec2 Node::convertToNodeSpace(const Vec2& world) const
{
    // A node squashed to nothing contains no point: it gives one that is not a number.
    return getWorldToNodeTransform().apply(world);
}

Vec2 Node::convertToWorldSpace(const Vec2& local) const
{
    return getNodeToWorldTransform().apply(local);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& world) const
{
    return convertToNodeSpace(world) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& fromAnchor) const
{
    return convertToWorldSpace(fromAnchor + getAnchorPointInPoints());
}

Rect Node::getBoundingBox() const
{
    // A turned box can have any corner outermost, so all four are mapped and their extremes taken:
    // 100 by 50 turned by 90 degrees gives 50 by 100. The result is in the parent's space and
    // leaves children out.
    Transform t = getNodeToParentTransform();
    double xs[4], ys[4];
    t.apply(0, 0, xs[0], ys[0]);
    t.apply(contentSize.width, 0, xs[1], ys[1]);
    t.apply(0, contentSize.height, xs[2], ys[2]);
    t.apply(contentSize.width, contentSize.height, xs[3], ys[3]);
    double x0 = *std::min_element(xs, xs + 4), x1 = *std::max_element(xs, xs + 4);
    double y0 = *std::min_element(ys, ys + 4), y1 = *std::max_element(ys, ys + 4);
    return {static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0), static_cast<float>(y1 - y0)};
}

uint8_t Node::getDisplayedOpacity() const
{
    float value = opacity;
    // Stops at the first ancestor that does not cascade; neither it nor those above it count.
    // Opacity 128 under a cascading parent of 128 gives 64.25, rounded to 64 only at the end so
    // that errors do not add up over levels.
    for (const Node* p = parent; p && p->cascadeOpacity; p = p->parent)
        value = value * p->opacity / 255.f;
    return static_cast<uint8_t>(std::lround(value));
}

Color3B Node::getDisplayedColor() const
{
    float r = color.r, g = color.g, b = color.b;
    // Same rule as for opacity, but under its own flag, so a node can pass on one without the
    // other.
    for (const Node* p = parent; p && p->cascadeColor; p = p->parent) {
        r = r * p->color.r / 255.f;
        g = g * p->color.g / 255.f;
        b = b * p->color.b / 255.f;
    }
    return {static_cast<uint8_t>(std::lround(r)), static_cast<uint8_t>(std::lround(g)),
        static_cast<uint8_t>(std::lround(b))};
}

void Node::forEachChildStillHere(const std::function<void(Node*)>& visit)
{
    // A child's own call may take out or destroy a sibling still to come; that one is skipped, and not held.
    std::vector<WeakPtr<Node>> now(children.begin(), children.end());
    // Works on a copy of the list, so the calls may change the real one. A child added meanwhile
    // is not visited, and one that has moved to another parent is passed over.
    for (auto& weak : now)
        if (Node* child = weak.get(); child && child->parent == this)
            visit(child);
}

void Node::onEnter()
{
    // Set before the children enter: a child added during their onEnter then enters through
    // addChild(), and the test below keeps any child from entering twice.
    running = true;
    // A node paused by hand stays paused when it enters, until resume() is called.
    if (!paused) {
        actions().resumeTarget(this);
        scheduler().resumeTarget(this);
    }
    // A child's onEnter may drop the last outside reference to this node while the loop still
    // needs it.
    RefPtr<Node> hold(this);
    forEachChildStillHere([](Node* child) {
        if (!child->running)
            child->onEnter();
    });
}

void Node::onExit()
{
    // Leaves `paused` alone, so that onEnter() can tell a pause asked for by the game from this
    // one.
    actions().pauseTarget(this);
    scheduler().pauseTarget(this);
    RefPtr<Node> hold(this);
    forEachChildStillHere([](Node* child) {
        if (child->running)
            child->onExit();
    });
    running = false;
}

void Node::cleanup()
{
    actions().removeAllActionsFromTarget(this);
    scheduler().unscheduleAll(this);
    dispatcher().removeListenersForNode(this);
    // Goes down the whole subtree, whether or not the nodes are running. Unlike after onExit(),
    // entering again brings nothing back: actions and timers have to be started anew.
    forEachChildStillHere([](Node* child) { child->cleanup(); });
}

Action* Node::runAction(Action* action)
{
    if (!logAssert(action != nullptr, "Node::runAction: action is null"))
        return nullptr;
    actions().addAction(action, this, !stageLive(), !running);
    return action;
}

void Node::stopAllActions()
{
    actions().removeAllActionsFromTarget(this);
}
void Node::stopActionByTag(int actionTag)
{
    actions().removeActionByTag(actionTag, this);
}
void Node::stopAllActionsByTag(int actionTag)
{
    actions().removeAllActionsByTag(actionTag, this);
}
Action* Node::getActionByTag(int actionTag) const
{
    return actions().getActionByTag(actionTag, this);
}
size_t Node::getNumberOfRunningActions() const
{
    return actions().getNumberOfRunningActionsInTarget(this);
}

void Node::scheduleUpdate(int priority)
{
    // The callback holds a bare `this` and does not keep the node alive; the destructor's
    // unscheduleAll() keeps it from being called on a dead node.
    scheduler().scheduleUpdate(
        this, priority, [this](float dt) { update(dt); }, !stageLive(), this);
}

void Node::unscheduleUpdate()
{
    scheduler().unscheduleUpdate(this);
}

void Node::schedule(Scheduler::Callback callback, const std::string& key, float interval, unsigned repeat, float delay)
{
    // The node and the key together name the timer; unschedule() and isScheduled() need the same
    // key to find it.
    scheduler().schedule(this, key, std::move(callback), interval, repeat, delay, !stageLive(), this);
}

void Node::scheduleOnce(Scheduler::Callback callback, float delay, const std::string& key)
{
    scheduler().scheduleOnce(this, key, std::move(callback), delay, !stageLive(), this);
}

void Node::unschedule(const std::string& key)
{
    scheduler().unschedule(this, key);
}
bool Node::isScheduled(const std::string& key) const
{
    return scheduler().isScheduled(this, key);
}
void Node::unscheduleAllCallbacks()
{
    scheduler().unscheduleAll(this);
}

void Node::pause()
{
    // Remembered even while the node is off the stage, where onEnter() will respect it. Children
    // are not paused with it.
    paused = true;
    actions().pauseTarget(this);
    scheduler().pauseTarget(this);
}

void Node::resume()
{
    paused = false;
    // Off the stage only the flag is cleared; onEnter() then does the resuming.
    if (!running)
        return;
    actions().resumeTarget(this);
    scheduler().resumeTarget(this);
}

void Node::visit(Renderer& renderer, const Transform& parentToWorld)
{
    // Hides the whole subtree, since the children are reached only through here.
    if (!visible)
        return;
    Transform toWorld = parentToWorld * getNodeToParentTransform();
    // Must come before the loops, which count on children with a negative z being at the front.
    sortAllChildren();
    size_t i = 0;
    // Children below 0 are drawn behind the node and the rest in front, with `i` carrying on where
    // this loop stops: for z of -1, 0 and 2 the order is -1, the node itself, 0, 2.
    for (; i < children.size() && children[i]->localZOrder < 0; ++i)
        children[i]->visit(renderer, toWorld);
    draw(renderer, toWorld);
    for (; i < children.size(); ++i)
        children[i]->visit(renderer, toWorld);
}

} // namespace engine
