#pragma once

#include "Animation/Atlas.h"
#include "Animation/SkeletonAnimation.h"
#include "Animation/SkeletonData.h"
#include "Common/VuqSingleton.h"
#include "Core/Ref.h"

#include <map>
#include <string>
#include <vector>

// What is kept of one skeleton file: its parsed data and the atlas it was read against.
struct SprineCacheValue {
    engine::RefPtr<engine::SkeletonData> data;
    engine::RefPtr<engine::Atlas> atlas;
};

// Skeletons parsed once per process and shared by every animation node made from them. A skeleton is kept
// under its file name alone: the first atlas loaded for it stays with it.
class SpineCache : public vuq::Singleton<SpineCache, engine::Ref> {
public:
    ~SpineCache() override;

    // A new node over the kept data of the skeleton, loading it first when it is not kept. None when the
    // skeleton cannot be loaded.
    engine::SkeletonAnimation* AddSpineAni(const std::string& skeletonFile, const std::string& atlasFile);
    bool IsPreLoad(const std::string& skeletonFile) const;
    // Loads both files again and keeps them under the skeleton's name. None, and nothing kept, when either
    // fails; a record already kept then stays as it was.
    engine::SkeletonData* AddData(const std::string& skeletonFile, const std::string& atlasFile);
    const SprineCacheValue* GetData(const std::string& skeletonFile) const;
    void RemoveAllData();
    // 1 when the skeleton was kept, else 0.
    int RemoveData(const std::string& skeletonFile);

private:
    std::map<std::string, SprineCacheValue> records;
    // Records that a reload replaced. Nodes made earlier may still draw them, so they stay until shut-down.
    std::vector<SprineCacheValue> replaced;
};
