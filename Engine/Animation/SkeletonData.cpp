/*
 * Turns a skeleton file or its text into shared data and answers lookups by name in it. load
 * fetches the bytes and hands them to parse, which lets a SkeletonReader fill a new object and
 * returns it only when the whole read succeeds.
 */
#include "Animation/SkeletonData.h"

#include "Animation/SkeletonReader.h"
#include "Core/Log.h"
#include "Io/FileUtils.h"

namespace engine {

namespace {
// Logs the reason, copies it to the caller's string if there is one, and returns null so that a
// failing check is a single return statement.
SkeletonData* refuse(const std::string& name, const std::string& what, std::string* error)
{
    logResourceError(name, what);
    if (error)
        *error = name + ": " + what;
    return nullptr;
}
} // namespace

SkeletonData* SkeletonData::load(const std::string& file, Atlas* atlas, std::string* error)
{
    auto bytes = FileUtils::instance().getData(file);
    if (!bytes)
        return refuse(file, "skeleton not found", error);
    return parse(file, std::string(bytes->begin(), bytes->end()), atlas, error);
}

SkeletonData* SkeletonData::parse(const std::string& name, const std::string& text, Atlas* atlas, std::string* error)
{
    if (!atlas)
        return refuse(name, "no atlas to read the skeleton against", error);
    auto* data = make<SkeletonData>();
    data->name = name;
    data->atlas = atlas;
    SkeletonReader reader(*data);
    if (!reader.read(text)) {
        if (error)
            *error = name + ": " + reader.getFault();
        return nullptr;
    }
    return data;
}

// Returns the first match in list order, or -1. The index is what timelines and child bones store,
// so the list must not be reordered.
int SkeletonData::findBoneIndex(const std::string& boneName) const
{
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == boneName)
            return static_cast<int>(i);
    return -1;
}

int SkeletonData::findSlotIndex(const std::string& slotName) const
{
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i].name == slotName)
            return static_cast<int>(i);
    return -1;
}

// The pointer leads into the animations list, so it is good only while the data lives and the list
// does not grow.
const SkeletonClip* SkeletonData::findAnimation(const std::string& animationName) const
{
    for (const SkeletonClip& clip : animations)
        if (clip.name == animationName)
            return &clip;
    return nullptr;
}

} // namespace engine
