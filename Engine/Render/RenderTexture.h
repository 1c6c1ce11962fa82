#pragma once

#include "Core/Geometry.h"
#include "Render/Texture.h"
#include "Scene/Node.h"

#include <string>

struct SDL_Surface;

namespace engine {

// An off-screen picture that nodes are drawn into between begin() and end(), at once, each where its
// world position puts it (one design unit a pixel). Its texture is upside down: world y 0 is its first
// row. As a node it shows the picture the right way up through a child sprite that is flipped, anchored
// at its centre like the picture of the window it usually stands for.
class RenderTexture : public Node {
public:
    // Null when a side is not from 1 to Texture::kMaxSide.
    static RenderTexture* create(int width, int height);

    void begin();
    void beginWithClear(float r, float g, float b, float a);
    // Draws a node and its children now; only between begin() and end().
    void render(Node* node);
    void end();
    // Fills the whole picture with one colour, outside or inside begin() and end().
    void clear(float r, float g, float b, float a);

    Texture* getTexture() const { return texture.get(); }

    // A copy of the picture the right way up (ARGB8888), for the caller to free; null without a renderer.
    SDL_Surface* newImage() const;
    // Writes the picture the right way up as PNG. A relative path goes under the writable folder.
    bool saveToFile(const std::string& path) const;

private:
    RefPtr<Texture> texture;
    bool drawing = false;
};

} // namespace engine
