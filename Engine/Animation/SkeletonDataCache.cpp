/*
 * Keeps loaded skeletons in a map keyed by both file names, so one skeleton read against two
 * atlases makes two entries. get looks there first and loads the atlas before the skeleton, which
 * cannot be parsed without it.
 */
#include "Animation/SkeletonDataCache.h"

namespace engine {

SkeletonDataCache& SkeletonDataCache::instance()
{
    // Never destroyed: the pictures it holds must not outlive the renderer at exit.
    static auto* cache = new SkeletonDataCache();
    return *cache;
}

SkeletonData* SkeletonDataCache::get(const std::string& skeletonFile, const std::string& atlasFile)
{
    if (SkeletonData* known = find(skeletonFile, atlasFile))
        return known;
    Atlas* atlas = Atlas::load(atlasFile);
    SkeletonData* data = atlas ? SkeletonData::load(skeletonFile, atlas) : nullptr;
    // Only a success is stored; a stored null would look the same as a missing entry to find.
    if (data)
        entries[{skeletonFile, atlasFile}] = data;
    return data;
}

SkeletonData* SkeletonDataCache::find(const std::string& skeletonFile, const std::string& atlasFile) const
{
    auto it = entries.find({skeletonFile, atlasFile});
    return it == entries.end() ? nullptr : it->second.get();
}

void SkeletonDataCache::remove(const std::string& skeletonFile, const std::string& atlasFile)
{
    entries.erase({skeletonFile, atlasFile});
}

} // namespace engine
