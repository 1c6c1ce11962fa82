#pragma once

#include "Core/Geometry.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Node;

// What a timeline may key on a node. Nothing else is ever written by it.
enum class TimelineProperty { Position, Scale, Rotation, Opacity, Visible, Size, Picture };

// One keyed value. Pairs use x and y; a single number (rotation, opacity) uses x; visibility is x != 0.
struct TimelineFrameKey {
    int frame = 0;
    Vec2 value;
    std::string picture;
};

// The keys of one property of one node.
struct TimelinePropertyTrack {
    TimelineProperty property = TimelineProperty::Position;
    std::vector<TimelineFrameKey> keys; // Strictly increasing frames, at least one.

    // Numbers interpolate linearly between keys; visibility and pictures hold until the next key.
    // Before the first key the first holds, after the last the last.
    Vec2 sampleValue(double frame) const;
    const std::string& samplePicture(double frame) const;
};

// The keys of one node, found by its path of names from the layout's root ("." is the root itself).
struct TimelineNodeTrack {
    std::string path;
    std::vector<TimelinePropertyTrack> properties;
};

// A named range of frames that can be played.
struct TimelineAnimation {
    std::string name;
    int start = 0;
    int end = 0;
};

// A named event at a frame.
struct TimelineEventKey {
    std::string name;
    int frame = 0;
};

// The animation part of a layout file: shared, read-only data. A frame lasts one step (1/60 s) at speed 1.
struct TimelineData {
    std::string file;
    int lastFrame = 0;
    std::vector<TimelineAnimation> animations;
    std::vector<TimelineEventKey> events; // Sorted by frame; equal frames keep file order.
    std::vector<TimelineNodeTrack> tracks;

    const TimelineAnimation* findAnimation(const std::string& name) const;
};

// What a frame-event handler is given. Handlers ignore frames that are not event frames.
class Frame {
public:
    virtual ~Frame() = default;
    int getFrameIndex() const { return frameIndex; }
    // The layout root the timeline animates.
    Node* getNode() const { return node; }

protected:
    Frame(int index, Node* owner)
        : frameIndex(index)
        , node(owner)
    { }

private:
    int frameIndex = 0;
    Node* node = nullptr;
};

// What a handler is given for a named event of the timeline.
class EventFrame : public Frame {
public:
    EventFrame(int index, Node* owner, std::string eventName)
        : Frame(index, owner)
        , event(std::move(eventName))
    { }
    const std::string& getEvent() const { return event; }

private:
    std::string event;
};

} // namespace engine
