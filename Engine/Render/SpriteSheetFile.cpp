/*
 * Parses sheet text line by line into pictures and their frames, without opening any picture. A
 * picture line starts a new group, and the frame lines after it go to that group. The first
 * malformed line ends the parse with an error that gives its number, so a caller gets a whole
 * sheet or nothing. Whether frames fit inside their picture is left to SpriteFrameCache, which
 * knows the texture's size.
 */
#include "Render/SpriteSheetFile.h"

#include "Core/Numbers.h"
#include "Render/SpriteFrameCache.h"
#include "Render/Texture.h"

#include <charconv>
#include <sstream>

namespace engine {

namespace {

bool readInt(const std::string& word, int& out, int low, int high)
{
    // `out` is written only on success, so callers must test the result before they use the value.
    std::optional<int> parsed = parseInt(word, low, high, {.decimals = false});
    if (parsed)
        out = *parsed;
    return parsed.has_value();
}

} // namespace

std::string siblingPath(const std::string& fileName, const std::string& relative)
{
    size_t slash = fileName.find_last_of('/');
    // Plain joining: the slash is kept, and a name containing ".." stays as written.
    return slash == std::string::npos ? relative : fileName.substr(0, slash + 1) + relative;
}

std::optional<SpriteSheetFile> SpriteSheetFile::parse(
    const std::string& text, const std::string& sheetName, std::string& error)
{
    constexpr int kSide = Texture::kMaxSide;
    SpriteSheetFile sheet;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    size_t frameCount = 0;
    // Captures `number` by reference, so the message names the line being read at the time of the
    // failure.
    auto fail = [&](const std::string& what) {
        error = "line " + std::to_string(number) + ": " + what;
        return std::nullopt;
    };
    while (std::getline(lines, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::istringstream words(line);
        std::string keyword;
        // Blank lines and comments are skipped but still counted, which keeps reported numbers
        // equal to those in a text editor.
        if (!(words >> keyword) || keyword[0] == '#')
            continue;
        if (keyword == "picture") {
            std::string file, extra;
            // The second read has to fail, so a file name cannot contain spaces.
            if (!(words >> file) || (words >> extra))
                return fail("a picture line names one file");
            sheet.pictures.push_back({siblingPath(sheetName, file), {}});
            continue;
        }
        if (keyword != "frame")
            return fail("unknown keyword \"" + keyword + "\"");
        if (sheet.pictures.empty())
            return fail("a frame before any picture line");
        // Counts across all pictures of the sheet: frame 16384 is accepted and the next one fails.
        if (++frameCount > SpriteFrameCache::kMaxFramesPerSheet)
            return fail("too many frames");
        Frame frame;
        std::string x, y, w, h;
        int v[4] = {};
        // Positions may be 0 but sizes start at 1, so no frame has an empty region.
        if (!(words >> frame.name >> x >> y >> w >> h) || !readInt(x, v[0], 0, kSide) || !readInt(y, v[1], 0, kSide)
            || !readInt(w, v[2], 1, kSide) || !readInt(h, v[3], 1, kSide))
            return fail("a frame line is: frame <name> <x> <y> <width> <height>");
        frame.rect = Rect(
            static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2]), static_cast<float>(v[3]));
        // Set before the options are read, so that `original` can replace it.
        frame.originalSize = frame.rect.size;
        std::string option;
        // Options may come in any order, and a repeated one overrides the earlier value.
        while (words >> option) {
            std::string a, b;
            int pa = 0, pb = 0;
            if (option == "rotated") {
                frame.rotated = true;
            } else if (option == "offset") {
                if (!(words >> a >> b) || !readInt(a, pa, -kSide, kSide) || !readInt(b, pb, -kSide, kSide))
                    return fail("offset takes two whole numbers");
                frame.offset = {static_cast<float>(pa), static_cast<float>(pb)};
            } else if (option == "original") {
                if (!(words >> a >> b) || !readInt(a, pa, 1, kSide) || !readInt(b, pb, 1, kSide))
                    return fail("original takes a width and a height");
                frame.originalSize = {static_cast<float>(pa), static_cast<float>(pb)};
            } else {
                return fail("unknown frame option \"" + option + "\"");
            }
        }
        sheet.pictures.back().frames.push_back(std::move(frame));
    }
    // Concerns the whole text, so the error has no line number; a sheet with nothing but picture
    // lines ends here.
    if (frameCount == 0) {
        error = "no frames";
        return std::nullopt;
    }
    return sheet;
}

} // namespace engine
