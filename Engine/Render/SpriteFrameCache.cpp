/*
 * Keeps named frames in one map and, in a second, the names that each loaded sheet contributed.
 * Loading parses the sheet, loads its pictures and collects the frames in a temporary list, and
 * touches the two maps once nothing can be rejected any more. The second map answers whether a
 * sheet is loaded, so removals have to keep it in step with the first.
 */
#include "Render/SpriteFrameCache.h"

#include "Core/Log.h"
#include "Io/FileUtils.h"
#include "Render/SpriteFrame.h"
#include "Render/SpriteSheetFile.h"
#include "Render/Texture.h"
#include "Render/TextureCache.h"

#include <vector>

namespace engine {

SpriteFrameCache& SpriteFrameCache::instance()
{
    static SpriteFrameCache cache;
    return cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& sheetName)
{
    if (sheets.contains(sheetName))
        return true;
    auto data = FileUtils::instance().getData(sheetName);
    if (!data)
        return false;
    std::string error;
    auto sheet = SpriteSheetFile::parse(std::string(data->begin(), data->end()), sheetName, error);
    if (!sheet) {
        logResourceError(sheetName, error);
        return false;
    }
    // Everything is checked before the first frame is added, so a bad sheet leaves the cache as it was.
    std::vector<std::pair<std::string, RefPtr<SpriteFrame>>> loaded;
    for (const auto& picture : sheet->pictures) {
        Texture* texture = TextureCache::instance().addImage(picture.fileName);
        if (!texture) {
            logResourceError(sheetName, "cannot load its picture " + picture.fileName);
            return false;
        }
        for (const auto& f : picture.frames) {
            // A rotated 64 × 96 frame at (64, 0) covers 96 × 64 pixels, so its picture must be at
            // least 160 wide and 64 high.
            float coverW = f.rotated ? f.rect.size.height : f.rect.size.width;
            float coverH = f.rotated ? f.rect.size.width : f.rect.size.height;
            if (f.rect.origin.x + coverW > texture->getPixelsWide()
                || f.rect.origin.y + coverH > texture->getPixelsHigh()) {
                logResourceError(sheetName, "frame " + f.name + " lies outside " + picture.fileName);
                return false;
            }
            loaded.emplace_back(f.name, SpriteFrame::create(texture, f.rect, f.rotated, f.offset, f.originalSize));
        }
    }
    auto& names = sheets[sheetName];
    for (auto& [name, frame] : loaded) {
        // A name already in the cache now refers to the new frame; sprites holding the old one
        // keep it through their own reference.
        frames[name] = frame;
        names.insert(name);
    }
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& frameName)
{
    if (frame && !frameName.empty())
        frames[frameName] = frame;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& frameName) const
{
    auto found = frames.find(frameName);
    // The pointer is borrowed from the cache, so a caller that keeps it must hold its own
    // reference.
    return found == frames.end() ? nullptr : found->second.get();
}

SpriteFrame* SpriteFrameCache::getFrameOrPicture(const std::string& name)
{
    if (SpriteFrame* frame = getSpriteFrameByName(name))
        return frame;
    return SpriteFrame::createFromFile(name);
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& frameName)
{
    // The sheet's list of names is not touched, so the sheet still counts as loaded.
    frames.erase(frameName);
}

void SpriteFrameCache::removeUnusedSpriteFrames()
{
    // A count of one is the cache's own reference. This must run before the sheets are pruned,
    // which looks up the surviving names.
    std::erase_if(frames, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
    // A sheet whose frames are all gone counts as unloaded again.
    for (auto it = sheets.begin(); it != sheets.end();) {
        std::erase_if(it->second, [this](const std::string& name) { return !frames.contains(name); });
        it = it->second.empty() ? sheets.erase(it) : std::next(it);
    }
}

void SpriteFrameCache::removeSpriteFrames()
{
    frames.clear();
    sheets.clear();
}

} // namespace engine
