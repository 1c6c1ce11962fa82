#pragma once

#include "Render/Renderer.h"
#include "Render/SpriteFrame.h"
#include "Render/Texture.h"
#include "Scene/Node.h"

#include <string>

namespace engine {

// A picture on screen: a whole texture, a rectangle of one, or a sprite frame. Its content size is the
// frame's original size; setting another content size stretches the picture. It draws in its
// displayed colour and opacity, and a missing picture leaves an empty sprite that draws nothing.
// A sprite is anchored at its centre unless told otherwise.
class Sprite : public Node {
public:
    Sprite() { setAnchorPoint({0.5f, 0.5f}); }
    static Sprite* create() { return make<Sprite>(); }
    static Sprite* create(const std::string& fileName);
    static Sprite* create(const std::string& fileName, const Rect& rect);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, const Rect& rect, bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& frameName);

    // The whole picture of a file (loaded through the texture cache), or of a texture.
    void setTexture(const std::string& fileName);
    virtual void setTexture(Texture* texture);
    Texture* getTexture() const { return texture.get(); }

    // A rectangle of the texture in its pixels from the top left. The content size becomes `untrimmedSize`.
    void setTextureRect(const Rect& rect);
    void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);

    virtual void setSpriteFrame(SpriteFrame* frame);
    // A frame of the sprite-frame cache; an unknown name is logged and changes nothing.
    void setSpriteFrame(const std::string& frameName);
    // A new frame describing what the sprite shows now.
    SpriteFrame* getSpriteFrame() const;
    bool isFrameDisplayed(SpriteFrame* frame) const;

    void setFlippedX(bool flipped) { flipX = flipped; }
    void setFlippedY(bool flipped) { flipY = flipped; }
    bool isFlippedX() const { return flipX; }
    bool isFlippedY() const { return flipY; }

    void setBlendMode(BlendMode mode) { blend = mode; }
    BlendMode getBlendMode() const { return blend; }

    void draw(Renderer& renderer, const Transform& toWorld) override;

    // Whether a node-space rectangle under `toWorld` can touch the renderer's current target.
    static bool isInView(Renderer& renderer, const Transform& toWorld, const Rect& local);

private:
    // The trimmed picture's place in node space before any stretching.
    Rect pictureRect() const;

    RefPtr<Texture> texture;
    RefPtr<SpriteFrame> frame;
    Rect textureRect;
    bool rotated = false;
    Vec2 frameOffset;
    Size originalSize;
    bool flipX = false;
    bool flipY = false;
    BlendMode blend = BlendMode::Alpha;
};

} // namespace engine
