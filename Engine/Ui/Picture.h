#pragma once

#include "Core/Geometry.h"
#include "Core/Ref.h"
#include "Render/SpriteFrame.h"

#include <string>

namespace engine {

class Renderer;

// Margins of a nine-slice picture in its pixels: the corners keep their size, the edges stretch one
// way and the middle both ways.
struct CapInsets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
    bool operator==(const CapInsets&) const = default;
};

// The picture of a widget: a sprite frame by name, or else a picture file, drawn stretched over a
// rectangle of node space, nine-sliced when asked.
class Picture {
public:
    // Loads by name (frame first, then file). An empty name clears it. False (logged) when it is not found.
    bool load(const std::string& name);
    void setFrame(SpriteFrame* frame, const std::string& name);
    void clear();
    bool isEmpty() const { return !frame; }
    const std::string& getName() const { return name; }
    SpriteFrame* getFrame() const { return frame.get(); }
    // The picture's own size (its untrimmed size for trimmed frames).
    Size getSize() const;

    // Draws the picture over `area`. With `insets` it is nine-sliced; `flipX`/`flipY` mirror it.
    void draw(Renderer& renderer, const Transform& toWorld, const Rect& area, Color4B color,
        const CapInsets* insets = nullptr, bool flipX = false, bool flipY = false) const;
    // Draws the part of the picture between fractions `from` and `to` of its width over the same part of
    // `area`, as a loading bar that clips its picture does.
    void drawColumns(
        Renderer& renderer, const Transform& toWorld, const Rect& area, Color4B color, float from, float to) const;

private:
    // One piece: a rectangle of the image (pixels from its top left) over a rectangle of node space.
    void drawPiece(Renderer& renderer, const Transform& toWorld, const Rect& image, const Rect& local, Color4B color,
        bool flipX, bool flipY, float imageW, float imageH) const;

    RefPtr<SpriteFrame> frame;
    std::string name;
};

} // namespace engine
