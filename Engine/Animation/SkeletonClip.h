#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class SkeletonPose;

enum class KeyCurve { Linear, Stepped };

// One key of a timeline. Bone values are relative to the set-up pose: rotation and translation add to it,
// scale multiplies it. An attachment key holds the attachment's index in its slot (-1 hides the slot).
struct TimelineKey {
    double time = 0;
    std::array<float, 4> values{};
    KeyCurve curve = KeyCurve::Linear; // From this key to the next.
};

enum class TimelineKind { Rotate, Translate, Scale, Attachment, Color };

// The keys of one property of one bone or slot over an animation.
struct Timeline {
    TimelineKind kind = TimelineKind::Rotate;
    int target = 0; // A bone index, or a slot index for attachment and colour.
    std::vector<TimelineKey> keys; // In time order, never empty.
};

// A named moment of an animation ("attack", "hit"), with whatever value the file gives it.
struct SkeletonEventData {
    std::string name;
    double time = 0;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

// One named animation of a skeleton. Applying it writes only what it keys, so a track applied later covers
// the same properties of an earlier one and leaves the rest alone.
struct SkeletonClip {
    std::string name;
    double duration = 0;
    std::vector<Timeline> timelines;
    std::vector<SkeletonEventData> events; // In time order.

    // Poses the skeleton at `time`, clamped to the clip.
    void apply(SkeletonPose& pose, double time) const;
};

// The value of a timeline at `time`, the last key's after it ends. Before its first key a timeline has no
// value and writes nothing, so a slot keeps its picture until its first attachment key.
std::optional<std::array<float, 4>> sampleTimeline(const Timeline& timeline, double time);

} // namespace engine
