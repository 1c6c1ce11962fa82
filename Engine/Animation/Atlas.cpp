/*
 * Reads a text that lists pictures and the named rectangles cut from them, and answers lookups by
 * region name. The text goes from load() to parse(), which hands it to readLine() line by line; a
 * page line opens a picture, and the region lines after it belong to that page until the next one.
 * One malformed line gives up the whole atlas. The pictures are loaded once all lines are read,
 * and regions that do not fit their real picture are then dropped. After that the region list
 * stays as it is, so pointers from findRegion() hold as long as the atlas does.
 */
#include "Animation/Atlas.h"

#include "Core/Log.h"
#include "Core/Numbers.h"
#include "Io/FileUtils.h"
#include "Render/Texture.h"
#include "Render/TextureCache.h"

#include <charconv>
#include <sstream>

namespace engine {

namespace {

// A # starts a comment anywhere in a line. Without one, find() gives npos and substr() takes the
// whole line. Tokens split at white space, so names and file names can hold neither blanks nor a
// #.
std::vector<std::string> tokensOf(const std::string& line)
{
    std::string text = line.substr(0, line.find('#'));
    std::istringstream in(text);
    std::vector<std::string> tokens;
    for (std::string token; in >> token;)
        tokens.push_back(token);
    return tokens;
}

// A whole number from 0 to the largest picture side; anything else is refused.
bool readCoordinate(const std::string& token, int& value)
{
    std::optional<int> parsed = parseInt(token, 0, Atlas::kMaxCoordinate, {.decimals = false});
    if (!parsed)
        return false;
    value = *parsed;
    return true;
}

// The slash is kept so that a file name can be appended directly: "ui/hero.atlas" gives "ui/", and
// a name without a slash gives an empty folder.
std::string folderOf(const std::string& file)
{
    size_t slash = file.rfind('/');
    return slash == std::string::npos ? std::string() : file.substr(0, slash + 1);
}

} // namespace

Atlas* Atlas::load(const std::string& file)
{
    auto data = FileUtils::instance().getData(file);
    if (!data) {
        logResourceError(file, "atlas not found");
        return nullptr;
    }
    return parse(file, std::string(data->begin(), data->end()),
        [](const std::string& picture) { return TextureCache::instance().addImage(picture); });
}

Atlas* Atlas::parse(const std::string& name, const std::string& text, const PictureLoader& loader)
{
    auto* atlas = make<Atlas>();
    atlas->name = name;
    std::istringstream in(text);
    int number = 0;
    // Blank and comment lines are counted too, so the number in a message matches the line in the
    // file.
    for (std::string line; std::getline(in, line);)
        if (!atlas->readLine(line, ++number))
            return nullptr;
    if (atlas->regions.empty()) {
        logResourceError(name, "no regions");
        return nullptr;
    }
    // Pictures are asked for only now, so a malformed text loads none. Without a loader the
    // textures stay null.
    for (size_t page = 0; page < atlas->pages.size(); ++page) {
        AtlasPage& p = atlas->pages[page];
        p.texture = loader ? loader(p.file) : nullptr;
        atlas->dropRegionsOutside(page);
    }
    return atlas;
}

bool Atlas::readLine(const std::string& line, int number)
{
    auto fail = [&](const std::string& what) {
        logResourceError(name, "line " + std::to_string(number) + ": " + what);
        return false;
    };
    std::vector<std::string> tokens = tokensOf(line);
    if (tokens.empty())
        return true;
    // The word is taken before regions are considered, so no region can be called "page".
    if (tokens[0] == "page") {
        AtlasPage page;
        if (tokens.size() != 2 && tokens.size() != 4)
            return fail("a page is \"page FILE\" or \"page FILE WIDTH HEIGHT\"");
        // The picture's name is relative to the folder of the atlas file.
        page.file = folderOf(name) + tokens[1];
        if (tokens.size() == 4
            && !(readCoordinate(tokens[2], page.declaredWidth) && readCoordinate(tokens[3], page.declaredHeight)))
            return fail("page size out of range");
        pages.push_back(std::move(page));
        return true;
    }
    if (pages.empty())
        return fail("a region before the first page");
    if (regions.size() >= kMaxRegions)
        return fail("too many regions");
    AtlasRegion region;
    region.name = tokens[0];
    region.page = static_cast<int>(pages.size()) - 1;
    if (tokens.size() < 5)
        return fail("a region is \"NAME X Y WIDTH HEIGHT\"");
    if (!(readCoordinate(tokens[1], region.x) && readCoordinate(tokens[2], region.y)
            && readCoordinate(tokens[3], region.width) && readCoordinate(tokens[4], region.height)))
        return fail("region " + region.name + ": position or size out of range");
    if (region.width == 0 || region.height == 0)
        return fail("region " + region.name + ": empty");
    // Without an "offset" option the region counts as untrimmed: its original size is its own size
    // and its offset is 0.
    region.originalWidth = region.width;
    region.originalHeight = region.height;
    // The loop head does not advance: "rotate" takes one token and "offset" five. An "offset" with
    // fewer than four tokens after it ends up as an unknown option.
    for (size_t i = 5; i < tokens.size();) {
        if (tokens[i] == "rotate") {
            region.rotated = true;
            ++i;
        } else if (tokens[i] == "offset" && i + 4 < tokens.size()) {
            if (!(readCoordinate(tokens[i + 1], region.offsetX) && readCoordinate(tokens[i + 2], region.offsetY)
                    && readCoordinate(tokens[i + 3], region.originalWidth)
                    && readCoordinate(tokens[i + 4], region.originalHeight)))
                return fail("region " + region.name + ": offset out of range");
            // A region 30 wide at offset 5 needs an original width of at least 35.
            if (region.offsetX + region.width > region.originalWidth
                || region.offsetY + region.height > region.originalHeight)
                return fail("region " + region.name + ": the trimmed picture does not fit its original size");
            i += 5;
        } else {
            return fail("region " + region.name + ": unknown option " + tokens[i]);
        }
    }
    // Checked against the regions of all pages, since a lookup goes by name alone.
    if (findRegion(region.name))
        return fail("region " + region.name + " appears twice");
    const AtlasPage& page = pages.back();
    // A rotated region of width 10 and height 40 covers 40 pixels across and 10 down on its page.
    int coverWide = region.rotated ? region.height : region.width;
    int coverHigh = region.rotated ? region.width : region.height;
    // A page line without a size leaves the declared width at 0; its regions are then measured
    // only against the loaded picture.
    if (page.declaredWidth > 0
        && (region.x + coverWide > page.declaredWidth || region.y + coverHigh > page.declaredHeight))
        return fail("region " + region.name + " lies outside its page");
    regions.push_back(std::move(region));
    return true;
}

// A region that reaches past its picture would sample outside it: it is left out, and what uses it draws nothing.
void Atlas::dropRegionsOutside(size_t page)
{
    // With no picture there is nothing to measure against. The regions stay and can be found, but
    // getTexture() returns null for them.
    const Texture* texture = pages[page].texture.get();
    if (!texture)
        return;
    // Unlike a malformed line, a misfit here costs only that region and not the atlas.
    std::erase_if(regions, [&](const AtlasRegion& r) {
        if (r.page != static_cast<int>(page))
            return false;
        int coverWide = r.rotated ? r.height : r.width;
        int coverHigh = r.rotated ? r.width : r.height;
        if (r.x + coverWide <= texture->getPixelsWide() && r.y + coverHigh <= texture->getPixelsHigh())
            return false;
        logResourceError(name, "region " + r.name + " lies outside the picture " + pages[page].file);
        return true;
    });
}

const AtlasRegion* Atlas::findRegion(const std::string& regionName) const
{
    for (const AtlasRegion& region : regions)
        if (region.name == regionName)
            return &region;
    return nullptr;
}

Texture* Atlas::getTexture(const AtlasRegion& region) const
{
    // A caller may pass a region it built itself. The sign is tested first because a negative page
    // would turn into a huge index in the cast.
    if (region.page < 0 || static_cast<size_t>(region.page) >= pages.size())
        return nullptr;
    return pages[static_cast<size_t>(region.page)].texture.get();
}

} // namespace engine
