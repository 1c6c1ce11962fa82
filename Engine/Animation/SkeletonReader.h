#pragma once

// The skeleton file reader, shared by the parts that read bones and slots and those that read animations.
#include "Animation/SkeletonData.h"

#include <rapidjson/document.h>

#include <optional>
#include <string>

namespace engine {

using Json = rapidjson::Value;

// Raised inside the reader for a fault of the item being read; caught where that item can be left out.
struct SkeletonFault {
    std::string what;
};

// Fills a skeleton's data from the text of its file, leaving out what is malformed where that can be done.
class SkeletonReader {
public:
    explicit SkeletonReader(SkeletonData& data)
        : data(data)
    { }

    // False (after logging) when the file gives no skeleton.
    bool read(const std::string& text);
    // Why it gave none.
    const std::string& getFault() const { return fatal; }

private:
    void readBones(const Json& list);
    void readSlot(const Json& slot);
    AttachmentData readAttachment(const std::string& attachmentName, const Json& fields, const std::string& slotName);
    void readAnimation(const std::string& clipName, const Json& clip);
    void readBoneTimelines(SkeletonClip& clip, const Json& bonesOfClip);
    void readSlotTimelines(SkeletonClip& clip, const Json& slotsOfClip);
    void readEvents(SkeletonClip& clip, const Json& events);

    void log(const std::string& what) const;
    bool refuse(const std::string& what);

    SkeletonData& data;
    std::string fatal;
};

namespace skeleton_json {
[[noreturn]] void fault(const std::string& what);
const Json* member(const Json& object, const char* key);
double checkedNumber(const Json& value, const std::string& what, double lowest, double highest);
// An optional number: `fallback` when absent, a fault when not a number or outside [lowest, kLargestValue].
float number(const Json& object, const char* key, float fallback, const std::string& owner,
    double lowest = -SkeletonData::kLargestValue);
std::optional<std::string> text(const Json& object, const char* key, const std::string& owner);
Color4B colour(const std::string& hex, const std::string& owner);
void readScale(const Json& object, const std::string& owner, float& sx, float& sy);
} // namespace skeleton_json

} // namespace engine
