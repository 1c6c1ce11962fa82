/*
 * Ties an SDL texture to the generation of the device that made it, so that the handle is given
 * out, and destroyed, only while that device is the current one. Both factories check the size
 * first and return an autoreleased object; without a renderer it has a width and height but a null
 * handle.
 */
#include "Render/Texture.h"

#include "Core/Director.h"
#include "Core/Log.h"
#include "Render/Renderer.h"

#include <SDL.h>

namespace engine {

Texture::~Texture()
{
    // A replaced device took its pictures with it.
    if (SDL_Texture* live = getHandle())
        SDL_DestroyTexture(live);
}

SDL_Texture* Texture::getHandle() const
{
    return deviceGeneration == Director::instance().getDeviceGeneration() ? handle : nullptr;
}

Texture* Texture::createFromSurface(SDL_Surface* surface, const std::string& name)
{
    if (!surface)
        return nullptr;
    if (surface->w <= 0 || surface->h <= 0 || surface->w > kMaxSide || surface->h > kMaxSide) {
        logResourceError(name, "picture size out of range");
        return nullptr;
    }
    auto* texture = new Texture();
    // From here the autorelease pool answers for the object, so the failing return below needs no
    // delete. A caller that wants to keep the texture must retain it.
    texture->autorelease();
    texture->width = surface->w;
    texture->height = surface->h;
    texture->name = name;
    if (Renderer* renderer = Director::instance().getRenderer()) {
        // SDL copies the pixels, so the surface still belongs to the caller, who frees it.
        texture->handle = SDL_CreateTextureFromSurface(renderer->getDevice(), surface);
        texture->deviceGeneration = Director::instance().getDeviceGeneration();
        if (!texture->handle) {
            logResourceError(name, std::string("cannot make a texture: ") + SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(texture->handle, SDL_BLENDMODE_BLEND);
    }
    return texture;
}

Texture* Texture::createTarget(int width, int height)
{
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        logAssert(false, "Texture::createTarget: size out of range");
        return nullptr;
    }
    auto* texture = new Texture();
    texture->autorelease();
    texture->width = width;
    texture->height = height;
    texture->name = "render target";
    if (Renderer* renderer = Director::instance().getRenderer()) {
        texture->handle = SDL_CreateTexture(
            renderer->getDevice(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
        // Must be stored along with the handle: getHandle() compares it with the Director's
        // current number and answers null when they differ.
        texture->deviceGeneration = Director::instance().getDeviceGeneration();
        if (texture->handle)
            SDL_SetTextureBlendMode(texture->handle, SDL_BLENDMODE_BLEND);
    }
    return texture;
}

} // namespace engine
