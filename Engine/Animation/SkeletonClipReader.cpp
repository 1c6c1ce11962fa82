// Reads the animations of a skeleton file. A faulty animation is logged and left out; the rest still play.

#include "Animation/SkeletonReader.h"

#include "Core/Log.h"
#include "Core/Numbers.h"

#include <algorithm>

namespace engine {

using namespace skeleton_json;

namespace {

// Reads the values of one key after its time, by kind, and the optional "step" that ends it.
void readKeyValues(
    TimelineKey& key, const Json& items, TimelineKind kind, const SlotData* slot, const std::string& owner)
{
    // Counts the time and the values. A closing "step" is taken off below, so [1, 30, "step"] and
    // [1, 30] both reach the shape checks as 2. A two-item color key keeps its string, since only
    // longer keys are searched for "step".
    rapidjson::SizeType count = items.Size();
    // An attachment key is always stepped; any other may end in "step" (after at least one value).
    if (kind != TimelineKind::Attachment && count > 2 && items[count - 1].IsString()) {
        if (std::string(items[count - 1].GetString()) != "step")
            fault(owner + ": a key ends with \"step\" or nothing");
        key.curve = KeyCurve::Stepped;
        --count;
    }
    auto value = [&](rapidjson::SizeType i) {
        return static_cast<float>(checkedNumber(
            items[i], owner + ": a key value", -SkeletonData::kLargestValue, SkeletonData::kLargestValue));
    };
    switch (kind) {
    case TimelineKind::Rotate:
        if (count != 2)
            fault(owner + ": a rotate key is [time, degrees]");
        key.values[0] = value(1);
        break;
    case TimelineKind::Translate:
        if (count != 3)
            fault(owner + ": a translate key is [time, x, y]");
        key.values = {value(1), value(2), 0, 0};
        break;
    case TimelineKind::Scale:
        if (count != 2 && count != 3)
            fault(owner + ": a scale key is [time, scale] or [time, x scale, y scale]");
        key.values[0] = value(1);
        // One number scales both axes: [0, 2] is stored as 2 and 2, while [0, 2, 3] keeps them
        // apart.
        key.values[1] = count == 3 ? value(2) : key.values[0];
        break;
    case TimelineKind::Color: {
        if (count != 2 || !items[1].IsString())
            fault(owner + ": a color key is [time, \"rrggbbaa\"]");
        Color4F c = Color4F::from(colour(items[1].GetString(), owner));
        // Kept as four floats so that sampleTimeline can blend each channel like any other value.
        key.values = {c.r, c.g, c.b, c.a};
        break;
    }
    case TimelineKind::Attachment:
        // An index cannot be blended: halfway from attachment 0 to 3 would be 1.5, which apply
        // would cut to 1, an unrelated picture.
        key.curve = KeyCurve::Stepped;
        if (count != 2 || !(items[1].IsString() || items[1].IsNull()))
            fault(owner + ": an attachment key is [time, name] or [time, null]");
        // Stays -1 for a null name, and Slot::getAttachment then returns nothing to draw.
        key.values[0] = -1;
        if (items[1].IsString()) {
            // The slot is set here because attachment timelines come only from readSlotTimelines;
            // readBoneTimelines passes null but never this kind.
            auto& list = slot->attachments;
            auto it = std::find_if(
                list.begin(), list.end(), [&](const AttachmentData& a) { return a.name == items[1].GetString(); });
            if (it == list.end())
                fault(owner + ": no attachment named " + items[1].GetString());
            // The key stores the position in the slot's list, so the third attachment becomes 2.
            // The list must keep its order after this, or keys would show other pictures.
            key.values[0] = static_cast<float>(it - list.begin());
        }
        break;
    }
}

// Builds a timeline with at least one key and times that never go back. The binary search in
// sampleTimeline needs the order, and lastTime needs a last key to read.
Timeline readTimeline(const Json& keys, TimelineKind kind, int target, const SlotData* slot, const std::string& owner)
{
    if (!keys.IsArray() || keys.Empty())
        fault(owner + ": a timeline is a list of keys");
    Timeline timeline;
    timeline.kind = kind;
    timeline.target = target;
    for (const Json& items : keys.GetArray()) {
        if (!items.IsArray() || items.Empty())
            fault(owner + ": a key is a list that starts with its time");
        TimelineKey key;
        key.time = checkedNumber(items[0], owner + ": a key time", 0, SkeletonData::kLongestAnimation);
        // Equal times are let through. Two keys at 1 s make a jump there: the blend runs up to the
        // first, and from 1 s on the second holds.
        if (!timeline.keys.empty() && key.time < timeline.keys.back().time)
            fault(owner + ": keys are not in time order");
        readKeyValues(key, items, kind, slot, owner);
        timeline.keys.push_back(key);
    }
    return timeline;
}

// The latest time of any key or event, or 0 for a clip with neither. Keys ending at 1.5 s and an
// event at 2 s give 2. Reading only the last key of each timeline is enough because readTimeline
// keeps them in order.
double lastTime(const SkeletonClip& clip)
{
    double last = 0;
    for (const Timeline& t : clip.timelines)
        last = std::max(last, t.keys.back().time);
    for (const SkeletonEventData& e : clip.events)
        last = std::max(last, e.time);
    return last;
}

} // namespace

// Reads into a local clip and adds it to the data only as the last step, so a fault on the way
// leaves no half-read animation behind. Bones and slots are looked up in the data by name, so they
// must have been read before any animation.
void SkeletonReader::readAnimation(const std::string& clipName, const Json& source)
{
    std::string owner = "animation " + clipName;
    try {
        if (!source.IsObject())
            fault("is not an object");
        // The first good animation of a name stays and a later one is dropped. One left out for a
        // fault does not hold its name, so a later one may still use it.
        if (data.findAnimation(clipName))
            fault("appears twice");
        SkeletonClip clip;
        clip.name = clipName;
        if (const Json* bones = member(source, "bones"))
            readBoneTimelines(clip, *bones);
        if (const Json* slots = member(source, "slots"))
            readSlotTimelines(clip, *slots);
        if (const Json* events = member(source, "events"))
            readEvents(clip, *events);
        // Has to follow the three sections, since it looks at what they added. It is the length of
        // a clip that declares none.
        clip.duration = lastTime(clip);
        if (const Json* duration = member(source, "duration")) {
            double declared = checkedNumber(*duration, "\"duration\"", 0, SkeletonData::kLongestAnimation);
            // A declared duration may only lengthen the clip. With the last key at 1 s, 1.5 holds
            // the final pose for half a second more, while 0.8 would cut the key off and is a
            // fault.
            if (clip.duration > declared)
                fault("a key or event lies after its duration");
            clip.duration = declared;
        }
        data.animations.push_back(std::move(clip));
    } catch (const SkeletonFault& f) {
        // Stops the fault here, so the caller can go on to the next animation. Only SkeletonFault
        // is caught; any other exception passes through.
        log(owner + ": " + f.what + "; the animation is left out");
    }
}

// Adds one timeline for each property listed under each bone. Names become indexes here, once, so
// that SkeletonClip::apply needs no search while playing.
void SkeletonReader::readBoneTimelines(SkeletonClip& clip, const Json& bonesOfClip)
{
    if (!bonesOfClip.IsObject())
        fault("\"bones\" is not an object");
    for (const auto& bone : bonesOfClip.GetObject()) {
        // Built with its length, so a name holding a zero character is not cut short and matched
        // to another bone.
        std::string boneName(bone.name.GetString(), bone.name.GetStringLength());
        int index = data.findBoneIndex(boneName);
        if (index < 0)
            fault("no bone named " + boneName);
        if (!bone.value.IsObject())
            fault("bone " + boneName + " is not an object");
        for (const auto& line : bone.value.GetObject()) {
            std::string property(line.name.GetString(), line.name.GetStringLength());
            // Already right for "rotate", which is why the chain below only tests that name to
            // refuse the others.
            TimelineKind kind = TimelineKind::Rotate;
            if (property == "translate")
                kind = TimelineKind::Translate;
            else if (property == "scale")
                kind = TimelineKind::Scale;
            else if (property != "rotate")
                fault("bone " + boneName + ": a bone keys rotate, translate or scale, not " + property);
            clip.timelines.push_back(readTimeline(line.value, kind, index, nullptr, "bone " + boneName));
        }
    }
}

// The slot counterpart of readBoneTimelines, with the slot's own data passed along so that
// attachment names can be turned into indexes.
void SkeletonReader::readSlotTimelines(SkeletonClip& clip, const Json& slotsOfClip)
{
    if (!slotsOfClip.IsObject())
        fault("\"slots\" is not an object");
    for (const auto& slot : slotsOfClip.GetObject()) {
        std::string slotName(slot.name.GetString(), slot.name.GetStringLength());
        int index = data.findSlotIndex(slotName);
        if (index < 0)
            fault("no slot named " + slotName);
        if (!slot.value.IsObject())
            fault("slot " + slotName + " is not an object");
        for (const auto& line : slot.value.GetObject()) {
            std::string property(line.name.GetString(), line.name.GetStringLength());
            TimelineKind kind = TimelineKind::Attachment;
            if (property == "color")
                kind = TimelineKind::Color;
            else if (property != "attachment")
                fault("slot " + slotName + ": a slot keys attachment or color, not " + property);
            clip.timelines.push_back(
                readTimeline(line.value, kind, index, &data.slots[static_cast<size_t>(index)], "slot " + slotName));
        }
    }
}

// Gathers the events in file order and sorts them by time at the end, so unlike keys they may be
// written in any order.
void SkeletonReader::readEvents(SkeletonClip& clip, const Json& events)
{
    if (!events.IsArray())
        fault("\"events\" is a list of [time, name] and [time, name, value]");
    for (const Json& item : events.GetArray()) {
        if (!item.IsArray() || item.Size() < 2 || item.Size() > 3 || !item[1].IsString()
            || item[1].GetStringLength() == 0)
            fault("an event is [time, name] or [time, name, value]");
        SkeletonEventData event;
        event.time = checkedNumber(item[0], "an event time", 0, SkeletonData::kLongestAnimation);
        event.name = item[1].GetString();
        // A string value leaves both numbers at 0, and a number leaves the string empty. Without a
        // value all three keep their defaults.
        if (item.Size() == 3) {
            if (item[2].IsString()) {
                event.stringValue = item[2].GetString();
            } else {
                double v = checkedNumber(item[2], "event " + event.name + ": its value", -SkeletonData::kLargestValue,
                    SkeletonData::kLargestValue);
                event.floatValue = static_cast<float>(v);
                // A number fills both fields; the integer is 0 when checkedInt has none to give
                // for it.
                event.intValue = checkedInt(v).value_or(0);
            }
        }
        clip.events.push_back(std::move(event));
    }
    // Events of one time keep their order in the file.
    std::stable_sort(clip.events.begin(), clip.events.end(),
        [](const SkeletonEventData& a, const SkeletonEventData& b) { return a.time < b.time; });
}

} // namespace engine
