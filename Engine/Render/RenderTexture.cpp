/*
 * Points the shared renderer at a texture between begin() and end(), and reads the pixels back for
 * newImage() and saveToFile(). The renderer is fetched from the Director on each call; without
 * one, drawing calls do nothing and reading fails. drawing records whether begin() has set the
 * target: render() insists on it, while clear() sets a target of its own when it is false.
 */
#include "Render/RenderTexture.h"

#include "Core/Director.h"
#include "Core/Log.h"
#include "Io/FileUtils.h"
#include "Render/Renderer.h"
#include "Render/Sprite.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <vector>

namespace engine {

RenderTexture* RenderTexture::create(int width, int height)
{
    Texture* texture = Texture::createTarget(width, height);
    if (!texture)
        return nullptr;
    auto* target = make<RenderTexture>();
    target->texture = texture;
    target->setContentSize(texture->getContentSize());
    target->setAnchorPoint({0.5f, 0.5f});
    Sprite* picture = Sprite::createWithTexture(texture);
    picture->setFlippedY(true);
    // Anchored at its corner, unlike the node itself, so that the sprite covers the node's content
    // area.
    picture->setAnchorPoint({0, 0});
    target->addChild(picture);
    // A fresh target holds whatever the device left there; start from transparent.
    target->clear(0, 0, 0, 0);
    return target;
}

// A second begin() before end() is ignored, so one end() is enough to restore the earlier target.
// The renderer stacks targets, so different render textures may nest if they end in reverse order.
void RenderTexture::begin()
{
    Renderer* renderer = Director::instance().getRenderer();
    if (!renderer || drawing || !texture->getHandle())
        return;
    drawing = true;
    renderer->beginTarget(texture.get(), Transform{});
}

void RenderTexture::beginWithClear(float r, float g, float b, float a)
{
    begin();
    clear(r, g, b, a);
}

void RenderTexture::render(Node* node)
{
    Renderer* renderer = Director::instance().getRenderer();
    if (!node || !renderer || !logAssert(drawing, "RenderTexture::render outside begin and end"))
        return;
    Node* parent = node->getParent();
    // The parent's transform puts the node where it stands in the world; a node without a parent
    // is placed by its own transform alone.
    node->visit(*renderer, parent ? parent->getNodeToWorldTransform() : Transform{});
}

void RenderTexture::end()
{
    Renderer* renderer = Director::instance().getRenderer();
    if (!renderer || !drawing)
        return;
    drawing = false;
    renderer->endTarget();
}

void RenderTexture::clear(float r, float g, float b, float a)
{
    Renderer* renderer = Director::instance().getRenderer();
    if (!renderer || !texture->getHandle())
        return;
    Color4B color = Color4F{r, g, b, a}.toBytes();
    if (drawing) {
        renderer->clear(color);
        return;
    }
    // Outside begin() and end() the target is set just for the fill, and endTarget() brings back
    // whichever was current.
    renderer->beginTarget(texture.get(), Transform{});
    renderer->clear(color);
    renderer->endTarget();
}

SDL_Surface* RenderTexture::newImage() const
{
    Renderer* renderer = Director::instance().getRenderer();
    if (!renderer || !texture->getHandle())
        return nullptr;
    int w = texture->getPixelsWide(), h = texture->getPixelsHigh();
    SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!image)
        return nullptr;
    // Setting the target flushes queued triangles first, so this also works between begin() and
    // end() and includes what was drawn so far.
    renderer->beginTarget(texture.get(), Transform{});
    int read
        = SDL_RenderReadPixels(renderer->getDevice(), nullptr, SDL_PIXELFORMAT_ARGB8888, image->pixels, image->pitch);
    // Restored before the result is checked, so a failed read does not leave the renderer on this
    // texture.
    renderer->endTarget();
    if (read != 0) {
        SDL_FreeSurface(image);
        return nullptr;
    }
    // The texture's first row is the bottom of the picture.
    std::vector<uint8_t> row(static_cast<size_t>(image->pitch));
    auto* pixels = static_cast<uint8_t*>(image->pixels);
    // Swaps rows from both ends inward; with 5 rows, 0 and 4 swap, then 1 and 3, and row 2 stays.
    for (int top = 0, bottom = h - 1; top < bottom; ++top, --bottom) {
        uint8_t* a = pixels + top * image->pitch;
        uint8_t* b = pixels + bottom * image->pitch;
        std::memcpy(row.data(), a, row.size());
        std::memcpy(a, b, row.size());
        std::memcpy(b, row.data(), row.size());
    }
    return image;
}

bool RenderTexture::saveToFile(const std::string& path) const
{
    if (path.empty())
        return false;
    SDL_Surface* image = newImage();
    if (!image)
        return false;
    std::string fullPath = path.front() == '/' ? path : FileUtils::instance().getWritablePath() + path;
    // Encoded in memory first, so that the file is written whole or not at all.
    // Room for the worst case, pixels that do not compress at all, with the chunks' own bytes.
    size_t raw = static_cast<size_t>(image->w) * static_cast<size_t>(image->h) * 4;
    // The memory stream cannot grow, so a buffer too small would fail the save. A 100 by 100
    // picture has 40000 raw bytes and gets 40000 + 2500 + 65536 = 108036.
    std::vector<uint8_t> png(raw + raw / 16 + 65536);
    bool ok = false;
    if (SDL_RWops* out = SDL_RWFromMem(png.data(), static_cast<int>(png.size()))) {
        // The 0 leaves the stream open, so that its position can still be read as the PNG's
        // length.
        if (IMG_SavePNG_RW(image, out, 0) == 0) {
            png.resize(static_cast<size_t>(SDL_RWtell(out)));
            ok = true;
        }
        SDL_RWclose(out);
    }
    SDL_FreeSurface(image);
    return ok && FileUtils::writeFile(fullPath, png.data(), png.size());
}

} // namespace engine
