/*
 * Loads skeletons with their atlases and makes animation nodes from the kept data. AddSpineAni
 * looks in the records first and goes through AddData only on a miss. Each record holds references
 * to both the data and its atlas, so they stay alive together.
 */
#include "Spine/SpineCache.h"

#include "Core/Log.h"

using engine::logAssert;

SpineCache::~SpineCache()
{
    RemoveAllData();
}

engine::SkeletonAnimation* SpineCache::AddSpineAni(const std::string& skeletonFile, const std::string& atlasFile)
{
    engine::SkeletonData* data = nullptr;
    // On a hit atlasFile is not looked at, so a different atlas has no effect here.
    if (auto found = records.find(skeletonFile); found != records.end())
        data = found->second.data.get();
    else
        data = AddData(skeletonFile, atlasFile);
    engine::SkeletonAnimation* node = data ? engine::SkeletonAnimation::createWithData(data) : nullptr;
    logAssert(node != nullptr, "Classes/Spine/SpineCache: no skeleton animation could be made");
    return node;
}

bool SpineCache::IsPreLoad(const std::string& skeletonFile) const
{
    return records.count(skeletonFile) != 0;
}

engine::SkeletonData* SpineCache::AddData(const std::string& skeletonFile, const std::string& atlasFile)
{
    engine::RefPtr<engine::Atlas> atlas = engine::Atlas::load(atlasFile);
    if (!logAssert(atlas.get() != nullptr, "Error reading atlas file."))
        return nullptr;
    std::string error;
    engine::RefPtr<engine::SkeletonData> data = engine::SkeletonData::load(skeletonFile, atlas.get(), &error);
    if (!data) {
        logAssert(false, error.empty() ? "Error reading skeleton data file." : error.c_str());
        return nullptr;
    }
    // Runs only after both loads succeeded. Moving the old record out first keeps its references;
    // the assignment below would otherwise drop them.
    if (auto found = records.find(skeletonFile); found != records.end())
        replaced.push_back(std::move(found->second));
    records[skeletonFile] = SprineCacheValue{data, atlas};
    return data.get();
}

const SprineCacheValue* SpineCache::GetData(const std::string& skeletonFile) const
{
    auto found = records.find(skeletonFile);
    // The pointer leads into the map: adding other skeletons leaves it valid, erasing this one
    // does not.
    return found == records.end() ? nullptr : &found->second;
}

void SpineCache::RemoveAllData()
{
    records.clear();
    replaced.clear();
}

int SpineCache::RemoveData(const std::string& skeletonFile)
{
    return records.erase(skeletonFile) ? 1 : 0;
}
