/*
 * Takes a screenshot of the running scene and judges whether a saved picture shows a drawn scene.
 * The image is reduced to a PictureSummary and the verdict rests on those figures alone, so
 * reading the file and judging it are separate steps. A summary left at its defaults fails the
 * verdict.
 */
#include "Snapshot.h"

#include "Core/Director.h"
#include "Core/MainLoop.h"
#include "Render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <unordered_map>

namespace showcase {

bool saveFrame(const std::string& path)
{
    engine::Director::instance().drawScene(/*present*/ false);
    return engine::MainLoop::saveScreenshot(path);
}

std::string rendererName()
{
    engine::Renderer* renderer = engine::Director::instance().getRenderer();
    SDL_RendererInfo info{};
    if (!renderer || SDL_GetRendererInfo(renderer->getDevice(), &info) != 0 || !info.name)
        return "none";
    return info.name;
}

bool summarise(const std::string& path, PictureSummary& summary)
{
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded)
        return false;
    // One 32-bit format lets each pixel be read as a uint32_t, whatever the file's own depth.
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!pixels)
        return false;
    std::unordered_map<uint32_t, size_t> counts;
    SDL_LockSurface(pixels);
    for (int y = 0; y < pixels->h; ++y) {
        // pitch is in bytes and may exceed w * 4, so the step is made on a byte pointer.
        const auto* row
            = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(pixels->pixels) + y * pixels->pitch);
        // Forcing alpha to ff makes 0x80102030 and 0xff102030 count as one colour.
        for (int x = 0; x < pixels->w; ++x)
            ++counts[row[x] | 0xff000000u];
    }
    SDL_UnlockSurface(pixels);
    size_t commonest = 0;
    for (const auto& [colour, count] : counts)
        commonest = std::max(commonest, count);
    summary.width = pixels->w;
    summary.height = pixels->h;
    summary.distinctColours = counts.size();
    double total = static_cast<double>(pixels->w) * pixels->h;
    // An empty picture gets a share of 1, which looksDrawn refuses.
    summary.commonestShare = total > 0 ? static_cast<double>(commonest) / total : 1;
    SDL_FreeSurface(pixels);
    return true;
}

bool looksDrawn(const PictureSummary& summary)
{
    constexpr size_t kFewestColours = 256;
    constexpr double kLargestShare = 0.6;
    return summary.width > 0 && summary.distinctColours >= kFewestColours && summary.commonestShare <= kLargestShare;
}

} // namespace showcase
