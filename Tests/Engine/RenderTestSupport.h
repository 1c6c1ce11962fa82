/*
 * Gives each drawing test its own resource root, a captured log and a running empty scene, then
 * puts the global state back. SetUp opens the window, points FileUtils at a fresh folder and
 * routes log lines into problems. A test writes its pictures, adds nodes to scene, calls draw()
 * and then asks at() for colours. at() reads the shot kept by the latest draw(), so a change to
 * the scene shows up only after another draw(). The free helpers build source pictures and compare
 * pixels.
 */
#pragma once

// Shared by the drawing tests: a headless window, a throw-away resource folder with pictures made on
// the spot, the log, and pixels read back at design-space points.

#include "Core/Director.h"
#include "Core/Log.h"
#include "Io/FileUtils.h"
#include "Render/RenderCaches.h"
#include "Render/SpriteFrameCache.h"
#include "Render/TextureCache.h"
#include "Scene/Scene.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

namespace engine {
// Lets test messages show colours.
inline std::ostream& operator<<(std::ostream& out, Color4B c)
{
    return out << "(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}
inline std::ostream& operator<<(std::ostream& out, Size s)
{
    return out << s.width << " x " << s.height;
}
inline std::ostream& operator<<(std::ostream& out, const Rect& r)
{
    return out << "(" << r.origin.x << ", " << r.origin.y << ", " << r.size.width << ", " << r.size.height << ")";
}
} // namespace engine

namespace rendertest {

using namespace engine;

inline constexpr Color4B kRed{255, 0, 0, 255};
inline constexpr Color4B kGreen{0, 255, 0, 255};
inline constexpr Color4B kBlue{0, 0, 255, 255};
inline constexpr Color4B kWhite{255, 255, 255, 255};
inline constexpr Color4B kBlack{0, 0, 0, 255};

// Where the game's font is installed, as the font configuration finds it; empty when it is not.
inline std::string installedFont()
{
    std::string path;
    if (FILE* pipe = popen("fc-match -f '%{file}' 'WenQuanYi Micro Hei' 2>/dev/null", "r")) {
        char buffer[512];
        // Reads up to 512 bytes at a time until fread returns 0, so a path longer than the buffer
        // is still put together whole.
        while (size_t n = fread(buffer, 1, sizeof buffer, pipe))
            path.append(buffer, n);
        pclose(pipe);
    }
    // fc-match answers with its closest substitute when the family is missing, so a path without
    // this name counts as not installed. A failed popen leaves path empty and ends the same way.
    return path.find("wqy-microhei") == std::string::npos ? std::string() : path;
}

// Close enough for blending on the software renderer.
inline bool near(Color4B a, Color4B b, int tolerance = 6)
{
    // Alpha is not compared, so a test about transparency has to check it separately. With the
    // default tolerance, 249 against 255 passes and 248 fails.
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

inline Color4B pixelOf(SDL_Surface* surface, int x, int y)
{
    // A null surface or a point outside it reads as transparent black, which differs from drawn
    // black only in its alpha of 0.
    if (!surface || x < 0 || y < 0 || x >= surface->w || y >= surface->h)
        return {0, 0, 0, 0};
    SDL_LockSurface(surface);
    // Expects four bytes per pixel. Rows are stepped by pitch, which may be larger than w * 4, and
    // the channel order is left to SDL_GetRGBA, so any 32-bit format works.
    uint32_t value = *reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch + x * 4);
    SDL_UnlockSurface(surface);
    Color4B c;
    SDL_GetRGBA(value, surface->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

// A picture of equal bands: `columns` × `rows` cells coloured row by row from the top left.
inline SDL_Surface* makeSurface(int width, int height, int columns, int rows, std::initializer_list<Color4B> cells)
{
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    std::vector<Color4B> colours(cells);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Integer division picks the band, and cells must hold at least columns * rows
            // colours. In a 20 × 20 picture of 2 × 2 cells, pixel (12, 5) is in row 5 * 2 / 20 = 0
            // and column 12 * 2 / 20 = 1, so it takes cells[1].
            Color4B c = colours[static_cast<size_t>((y * rows / height) * columns + x * columns / width)];
            auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            // RGBA32 means the bytes lie in memory as R, G, B, A on any byte order, so they can be
            // written one by one.
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    return s;
}

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Director::instance().openWindow("render test", 1136, 640, true));
        // The process id keeps test programs running side by side out of each other's folder; the
        // removal below clears what an earlier process with the same id left.
        folder = std::filesystem::temp_directory_path() / ("quillmar-render-" + std::to_string(getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        oldRoot = FileUtils::instance().getResourceRoot();
        oldPaths = FileUtils::instance().getSearchPaths();
        FileUtils::instance().setResourceRoot(folder.string());
        FileUtils::instance().setSearchPaths({});
        resetResourceErrorLog();
        // The sink captures this fixture, so TearDown has to replace it before the fixture is
        // destroyed.
        setLogSink([this](LogKind kind, const std::string& line) {
            if (kind != LogKind::Plain)
                problems.push_back(line);
        });
        scene = Scene::create();
        Director::instance().clearColor = kBlack;
        Director::instance().runWithScene(scene);
        Director::instance().step();
    }
    void TearDown() override
    {
        // The director is reset before the caches are purged, and the sink comes off after both,
        // so what they log still reaches problems.
        Director::instance().reset();
        purgeRenderCaches();
        setLogSink({});
        resetResourceErrorLog();
        if (!oldRoot.empty())
            FileUtils::instance().setResourceRoot(oldRoot);
        FileUtils::instance().setSearchPaths(oldPaths);
        std::filesystem::remove_all(folder);
    }

    // Takes over the surface and frees it after saving, so makeSurface's result can be passed
    // straight in. A failed ASSERT here leaves this helper, not the calling test.
    void writePicture(const std::string& name, SDL_Surface* surface)
    {
        auto path = folder / name;
        std::filesystem::create_directories(path.parent_path());
        ASSERT_EQ(IMG_SavePNG(surface, path.c_str()), 0);
        SDL_FreeSurface(surface);
    }
    void writeFile(const std::string& name, const std::string& bytes)
    {
        auto path = folder / name;
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream closes at the end of the statement, so the bytes are on disk before
        // a test loads them.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // A file that cannot be opened gives an empty string, the same as an empty file.
    std::string readBytes(const std::string& name)
    {
        std::ifstream in(folder / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // Draws the scene and keeps the picture for `at`.
    void draw()
    {
        Director::instance().drawScene();
        if (shot)
            SDL_FreeSurface(shot);
        shot = Director::instance().readPixels();
    }
    // The drawn colour at a point of design space.
    Color4B at(Vec2 design) const
    {
        // Maps design space to window pixels, then drops the fraction. Before the first draw()
        // shot is null and the answer is transparent black.
        Vec2 p = Director::instance().getDesignToPixels().apply(design);
        return pixelOf(shot, static_cast<int>(p.x), static_cast<int>(p.y));
    }
    // Matches a substring of any line gathered since problems was last cleared.
    bool logged(const std::string& part) const
    {
        for (const auto& line : problems)
            if (line.find(part) != std::string::npos)
                return true;
        return false;
    }

    ~RenderTest() override
    {
        if (shot)
            SDL_FreeSurface(shot);
    }

    std::filesystem::path folder;
    std::string oldRoot;
    std::vector<std::string> oldPaths;
    std::vector<std::string> problems;
    Scene* scene = nullptr;
    // Owned by the fixture: replaced by draw() and freed in the destructor.
    SDL_Surface* shot = nullptr;
};

} // namespace rendertest
