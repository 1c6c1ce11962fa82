/*
 * Empties the render caches in one call: frames first, then both kinds of font, and the textures
 * last.
 */
#include "Render/RenderCaches.h"

#include "Render/BitmapFont.h"
#include "Render/SpriteFrameCache.h"
#include "Render/TextureCache.h"
#include "Render/TrueTypeFont.h"

namespace engine {

void purgeRenderCaches()
{
    SpriteFrameCache::instance().removeSpriteFrames();
    BitmapFont::removeAll();
    TrueTypeFont::removeAll();
    TextureCache::instance().removeAllTextures();
}

} // namespace engine
