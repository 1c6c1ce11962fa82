#pragma once

#include "Core/Geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

// The text of a sprite sheet, before any picture is loaded:
//
//     # comment
//     picture hero.png                   pictures are named relative to the sheet's folder
//     frame hero_run_01.png 0 0 64 96    x y width height, in the picture's pixels from its top left
//     frame hero_run_02.png 64 0 64 96 rotated offset 2 -1 original 70 100
//
// `rotated` means the region is stored turned a quarter clockwise (it covers height × width pixels);
// `offset` and `original` describe a trimmed frame. Every frame follows a picture line.
struct SpriteSheetFile {
    struct Frame {
        std::string name;
        Rect rect;
        bool rotated = false;
        Vec2 offset;
        Size originalSize;
    };
    struct Picture {
        std::string fileName; // Already joined with the sheet's folder.
        std::vector<Frame> frames;
    };

    std::vector<Picture> pictures;

    // Null with `error` set ("line 3: ...") when any line is malformed.
    static std::optional<SpriteSheetFile> parse(
        const std::string& text, const std::string& sheetName, std::string& error);
};

// Joins a name written in a resource file to the folder of that file ("a/b.sheet" + "c.png" = "a/c.png").
std::string siblingPath(const std::string& fileName, const std::string& relative);

} // namespace engine
