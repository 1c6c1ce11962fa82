#pragma once

#include "Animation/SkeletonData.h"

#include <map>
#include <string>
#include <utility>

namespace engine {

// Skeletons loaded once and shared by every node that shows them, kept by skeleton and atlas file.
class SkeletonDataCache {
public:
    static SkeletonDataCache& instance();

    // The data of the pair, loading it on first use. Null when it cannot be loaded; a later call tries again.
    SkeletonData* get(const std::string& skeletonFile, const std::string& atlasFile);
    // The data when the pair is loaded, without loading it.
    SkeletonData* find(const std::string& skeletonFile, const std::string& atlasFile) const;
    void remove(const std::string& skeletonFile, const std::string& atlasFile);
    // Nodes showing a removed skeleton keep their data until they go.
    void removeAll() { entries.clear(); }

private:
    std::map<std::pair<std::string, std::string>, RefPtr<SkeletonData>> entries;
};

} // namespace engine
