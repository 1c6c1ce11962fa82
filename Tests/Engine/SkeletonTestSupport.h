#pragma once

// Shared by the skeleton tests: a small figure of four bones with its atlas and picture, written into the
// throw-away resource folder of the drawing tests, and a record of everything its listeners hear.

#include "RenderTestSupport.h"

#include "Animation/SkeletonAnimation.h"
#include "Animation/SkeletonDataCache.h"

#include <string>
#include <vector>

namespace skeletontest {

using namespace engine;
using namespace rendertest;

// The body region is red on its left half and white on its right; the arm region is drawn green above blue
// and is stored a quarter turn clockwise, so its green half lies on the right of its box in the page.
inline constexpr const char* kHeroAtlas = R"(# the test figure
page hero.png 64 32
body 0 0 32 32
arm 48 0 8 16 rotate
)";

// The hand hangs from an arm turned a quarter clockwise, so in the set-up pose it is at (10, 30):
// body (0, 20), arm 30 above and 10 right of that, hand 20 along the arm, which points down.
inline constexpr const char* kHeroSkeleton = R"({
  "width": 40, "height": 100,
  "bones": [
    {"name": "root"},
    {"name": "body", "parent": "root", "y": 20},
    {"name": "arm", "parent": "body", "x": 10, "y": 30, "rotation": 90, "length": 20},
    {"name": "hand", "parent": "arm", "x": 20}
  ],
  "slots": [
    {"name": "body", "width": 40, "height": 60},
    {"name": "arm"}
  ],
  "animations": {
    "walk": {
      "duration": 1,
      "bones": {"body": {"translate": [[0, 0, 0], [0.5, 0, 10], [1, 0, 0]]}},
      "events": [[0, "step"], [0.5, "mid"], [1, "stepEnd"]]
    },
    "jump": {
      "bones": {"body": {"translate": [[0, 0, 0], [0.5, 0, 50]]}},
      "events": [[0.25, "attack"]]
    },
    "wave": {
      "bones": {"arm": {"rotate": [[0, 0], [0.5, -90]]}}
    }
  }
})";

class SkeletonTest : public RenderTest {
protected:
    void SetUp() override
    {
        RenderTest::SetUp();
        writeHero();
    }
    void TearDown() override
    {
        SkeletonDataCache::instance().removeAll();
        RenderTest::TearDown();
    }

    void writeHero()
    {
        SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(page, nullptr, 0);
        paint(page, {0, 0, 16, 32}, kRed);
        paint(page, {16, 0, 16, 32}, kWhite);
        paint(page, {48, 0, 8, 8}, kBlue);
        paint(page, {56, 0, 8, 8}, kGreen);
        writePicture("SpineAni/hero.png", page);
        writeFile("SpineAni/hero.atlas", kHeroAtlas);
        writeFile("SpineAni/hero.json", kHeroSkeleton);
    }
    static void paint(SDL_Surface* surface, SDL_Rect box, Color4B c)
    {
        SDL_FillRect(surface, &box, SDL_MapRGBA(surface->format, c.r, c.g, c.b, c.a));
    }

    SkeletonAnimation* hero()
    {
        return SkeletonAnimation::createWithFiles("SpineAni/hero.json", "SpineAni/hero.atlas");
    }
    static void steps(int count)
    {
        for (int i = 0; i < count; ++i)
            Director::instance().step();
    }
};

// Every listener call as one line, such as "complete 0 2" or "event 1 attack".
struct Heard {
    std::vector<std::string> lines;

    void listenTo(SkeletonAnimation* skeleton)
    {
        skeleton->setStartListener([this](int track) { add("start " + std::to_string(track)); });
        skeleton->setCompleteListener(
            [this](int track, int loops) { add("complete " + std::to_string(track) + " " + std::to_string(loops)); });
        skeleton->setEndListener([this](int track) { add("end " + std::to_string(track)); });
        skeleton->setEventListener(
            [this](int track, const SkeletonEventData& e) { add("event " + std::to_string(track) + " " + e.name); });
    }
    void add(const std::string& line) { lines.push_back(line); }
    int count(const std::string& line) const { return static_cast<int>(std::count(lines.begin(), lines.end(), line)); }
    std::vector<std::string> take() { return std::exchange(lines, {}); }
};

} // namespace skeletontest
