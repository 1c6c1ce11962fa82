#pragma once

#include "Core/Geometry.h"
#include "Core/Ref.h"

#include <cstdint>
#include <string>

struct SDL_Texture;
struct SDL_Surface;

namespace engine {

// A picture on the renderer. Without a renderer (before the window exists) it keeps only its size.
class Texture : public Ref {
public:
    ~Texture() override;

    // Takes over the pixels of a surface (any format); null when the surface is null or too large.
    static Texture* createFromSurface(SDL_Surface* surface, const std::string& name);
    // An empty picture that can be drawn into.
    static Texture* createTarget(int width, int height);

    // Null without a renderer, and once the device the picture was made on has been replaced.
    SDL_Texture* getHandle() const;
    int getPixelsWide() const { return width; }
    int getPixelsHigh() const { return height; }
    Size getContentSize() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    const std::string& getName() const { return name; }

    // Pictures larger than this are refused rather than allocated.
    static constexpr int kMaxSide = 8192;

private:
    Texture() = default;

    SDL_Texture* handle = nullptr;
    uint64_t deviceGeneration = 0; // Of the device that made `handle`.
    int width = 0;
    int height = 0;
    std::string name;
};

} // namespace engine
