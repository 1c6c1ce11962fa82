#pragma once

#include "Core/Ref.h"

#include <string>
#include <unordered_map>
#include <unordered_set>

namespace engine {

class SpriteFrame;

// Sprite frames by name, most of them cut from sprite-sheet files (see the resource formats document).
// A sheet that is malformed in any line adds no frame at all.
class SpriteFrameCache {
public:
    static SpriteFrameCache& instance();

    // Loads every frame of a sheet once; false (logged) when the sheet or its picture is unusable.
    bool addSpriteFramesWithFile(const std::string& sheetName);
    bool isSpriteFramesWithFileLoaded(const std::string& sheetName) const { return sheets.contains(sheetName); }
    void addSpriteFrame(SpriteFrame* frame, const std::string& frameName);

    // The frame of that name, or null. Asking is not an error, so nothing is logged.
    SpriteFrame* getSpriteFrameByName(const std::string& frameName) const;
    // The frame of that name, or else the whole picture of a file of that name (null and logged when neither).
    SpriteFrame* getFrameOrPicture(const std::string& name);

    void removeSpriteFrameByName(const std::string& frameName);
    // Drops the frames that nothing but the cache holds.
    void removeUnusedSpriteFrames();
    void removeSpriteFrames();

    // No sheet may hold more frames than this.
    static constexpr size_t kMaxFramesPerSheet = 16384;

private:
    SpriteFrameCache() = default;

    std::unordered_map<std::string, RefPtr<SpriteFrame>> frames;
    // The frame names each loaded sheet added.
    std::unordered_map<std::string, std::unordered_set<std::string>> sheets;
};

} // namespace engine
