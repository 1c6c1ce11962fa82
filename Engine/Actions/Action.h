#pragma once

#include "Core/Ref.h"

namespace engine {

class Node;

// Something that changes a node over time. The action manager steps it once a step until it is done.
class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    // Called when the action begins on a node: when it is run, or, on a node not yet on stage, when the node
    // enters. A "to" action reads its start here.
    virtual void startWithTarget(Node* target);
    // Whether the action begins as soon as it is run, even on a node off stage (a timeline poses its first
    // frame at once).
    virtual bool beginsWhenRun() const { return false; }
    // Called when the action ends or is stopped.
    virtual void stop();
    virtual void step(float dt) = 0;
    virtual bool isDone() const { return true; }
    // A fresh copy that has not started.
    virtual Action* clone() const = 0;
    // The opposite motion, or null when there is none.
    virtual Action* reverse() const { return nullptr; }

    Node* getTarget() const { return target; }
    int getTag() const { return tag; }
    void setTag(int t) { tag = t; }

protected:
    Node* target = nullptr;
    int tag = kInvalidTag;
};

} // namespace engine
