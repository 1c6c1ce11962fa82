/*
 * Works out what the timelines of a clip are worth at a moment and writes that into a skeleton's
 * pose. sampleTimeline picks and blends the keys, and apply turns its four numbers into bone or
 * slot fields by the timeline's kind. Only local bone values are written, so updateWorldTransform
 * has to run on the pose afterwards.
 */
#include "Animation/SkeletonClip.h"

#include "Animation/SkeletonPose.h"

#include <algorithm>

namespace engine {

std::optional<std::array<float, 4>> sampleTimeline(const Timeline& timeline, double time)
{
    const auto& keys = timeline.keys;
    // Finds the first key strictly later than the time, so a key counts from its own moment on,
    // and of keys sharing a time the last one wins.
    auto after = std::upper_bound(
        keys.begin(), keys.end(), time, [](double t, const TimelineKey& key) { return t < key.time; });
    if (after == keys.begin())
        return std::nullopt;
    if (after == keys.end())
        return keys.back().values;
    const TimelineKey& from = *(after - 1);
    const TimelineKey& to = *after;
    if (from.curve == KeyCurve::Stepped || to.time <= from.time)
        return from.values;
    float f = static_cast<float>((time - from.time) / (to.time - from.time));
    std::array<float, 4> v{};
    // Keys of 10 at 0 s and 30 at 2 s give 15 at 0.5 s, as f is 0.25. Angles blend as plain
    // numbers, so 350 to 10 passes through 180.
    for (size_t i = 0; i < v.size(); ++i)
        v[i] = from.values[i] + (to.values[i] - from.values[i]) * f;
    return v;
}

void SkeletonClip::apply(SkeletonPose& pose, double time) const
{
    time = std::clamp(time, 0.0, duration);
    for (const Timeline& timeline : timelines) {
        if (timeline.keys.empty() || timeline.target < 0)
            continue;
        auto index = static_cast<size_t>(timeline.target);
        auto sampled = sampleTimeline(timeline, time);
        if (!sampled)
            continue;
        const std::array<float, 4>& v = *sampled;
        if (timeline.kind == TimelineKind::Attachment || timeline.kind == TimelineKind::Color) {
            if (index >= pose.slots.size())
                continue;
            Slot& slot = pose.slots[index];
            if (timeline.kind == TimelineKind::Attachment)
                slot.attachment = static_cast<int>(v[0]);
            else
                slot.color = {v[0], v[1], v[2], v[3]};
            continue;
        }
        if (index >= pose.bones.size())
            continue;
        Bone& bone = pose.bones[index];
        const BoneData& setup = *bone.data;
        switch (timeline.kind) {
        case TimelineKind::Rotate:
            // Starts from the set-up value, not the current one, so repeated calls do not add up:
            // set-up 30 with key 15 stays 45.
            bone.rotation = setup.rotation + v[0];
            break;
        case TimelineKind::Translate:
            bone.x = setup.x + v[0];
            bone.y = setup.y + v[1];
            break;
        case TimelineKind::Scale:
            bone.scaleX = setup.scaleX * v[0];
            bone.scaleY = setup.scaleY * v[1];
            break;
        default:
            break;
        }
    }
}

} // namespace engine
