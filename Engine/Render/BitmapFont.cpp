/*
 * Loads fonts described by a text file and answers glyph and kerning lookups from memory. get()
 * looks in a shared table first; on a miss load() reads the file, parse() turns it into a
 * Description without touching any picture, and load() then fetches the pages and checks every
 * character against its real page size. Only a font that passes all of this enters the table, so a
 * failed file is tried again on the next get(). The table holds one reference to each font, and
 * removeUnused() relies on that count.
 */
#include "Render/BitmapFont.h"

#include "Core/Log.h"
#include "Core/Numbers.h"
#include "Io/FileUtils.h"
#include "Render/SpriteSheetFile.h"
#include "Render/TextLayout.h"
#include "Render/Texture.h"
#include "Render/TextureCache.h"

#include <charconv>
#include <map>
#include <sstream>

namespace engine {

namespace {

// Created on first use, so it is ready whatever the order in which static objects are set up.
std::map<std::string, RefPtr<BitmapFont>>& fonts()
{
    static std::map<std::string, RefPtr<BitmapFont>> shared;
    return shared;
}

// "key=value" pairs of one line; values may be quoted and then hold spaces.
bool readPairs(std::istringstream& in, std::map<std::string, std::string>& pairs)
{
    // Takes the remainder of the line unsplit, since splitting at blanks would break quoted
    // values. From id=0 file="my digits.png" come the pairs id, 0 and file, my digits.png.
    std::string rest((std::istreambuf_iterator<char>(in)), {});
    size_t at = 0;
    while (true) {
        at = rest.find_first_not_of(" \t", at);
        if (at == std::string::npos)
            return true;
        size_t equals = rest.find('=', at);
        if (equals == std::string::npos || equals == at)
            return false;
        std::string key = rest.substr(at, equals - at);
        // A blank inside the key means a stray word came before it, as in "x y=3", and the line is
        // refused.
        if (key.find_first_of(" \t") != std::string::npos)
            return false;
        std::string value;
        at = equals + 1;
        if (at < rest.size() && rest[at] == '"') {
            size_t close = rest.find('"', at + 1);
            if (close == std::string::npos)
                return false;
            value = rest.substr(at + 1, close - at - 1);
            at = close + 1;
        } else {
            size_t end = rest.find_first_of(" \t", at);
            value = rest.substr(at, end == std::string::npos ? std::string::npos : end - at);
            at = end == std::string::npos ? rest.size() : end;
        }
        // A key given twice keeps its last value.
        pairs[key] = value;
    }
}

// A missing optional key leaves `out` at the caller's default and succeeds. A key that is present
// must be a whole number in range even when it is optional.
bool number(
    const std::map<std::string, std::string>& pairs, const char* key, int& out, int low, int high, bool required = true)
{
    auto found = pairs.find(key);
    if (found == pairs.end())
        return !required;
    std::optional<int> parsed = parseInt(found->second, low, high, {.decimals = false});
    if (parsed)
        out = *parsed;
    return parsed.has_value();
}

} // namespace

// Appends to `out` without clearing it, so the caller passes a fresh Description. On failure `out`
// may be partly filled and must not be used. Faults that concern the file as a whole carry no line
// number.
bool BitmapFont::parse(const std::string& text, Description& out, std::string& error)
{
    // Must start empty: after the loop, any text in it counts as failure.
    error.clear();
    constexpr int kSide = Texture::kMaxSide;
    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    bool common = false;
    auto fail = [&](const std::string& what) {
        error = "line " + std::to_string(lineNumber) + ": " + what;
        return false;
    };
    while (std::getline(lines, line)) {
        ++lineNumber;
        // getline() leaves the carriage return of Windows line ends, which would otherwise cling
        // to the last value and spoil a number.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::istringstream words(line);
        std::string keyword;
        if (!(words >> keyword) || keyword[0] == '#' || keyword == "info" || keyword == "chars")
            continue;
        std::map<std::string, std::string> pairs;
        if (!readPairs(words, pairs))
            return fail("expected key=value pairs");
        if (keyword == "common") {
            int lineHeight = 0, base = 0;
            if (!number(pairs, "lineHeight", lineHeight, 1, kSide) || !number(pairs, "base", base, 0, kSide, false))
                return fail("common needs a lineHeight from 1 to " + std::to_string(kSide));
            out.lineHeight = static_cast<float>(lineHeight);
            common = true;
        } else if (keyword == "page") {
            int id = 0;
            if (!number(pairs, "id", id, 0, kMaxPages - 1) || !pairs.contains("file") || pairs["file"].empty())
                return fail("page needs an id below " + std::to_string(kMaxPages) + " and a file");
            out.pages.emplace_back(id, pairs["file"]);
        } else if (keyword == "char" || keyword == "strip") {
            int page = 0, x = 0, y = 0, w = 0, h = 0;
            if (!number(pairs, "page", page, 0, kMaxPages - 1, false) || !number(pairs, "x", x, 0, kSide)
                || !number(pairs, "y", y, 0, kSide) || !number(pairs, "width", w, 0, kSide)
                || !number(pairs, "height", h, 0, kSide))
                return fail(keyword + " needs x, y, width and height in the picture");
            if (keyword == "char") {
                int id = 0, dx = 0, dy = 0, advance = 0;
                if (!number(pairs, "id", id, 0, 0x10ffff) || !number(pairs, "xoffset", dx, -kSide, kSide, false)
                    || !number(pairs, "yoffset", dy, -kSide, kSide, false)
                    || !number(pairs, "xadvance", advance, -kSide, kSide, false))
                    return fail("char needs an id, and offsets and advance are whole numbers");
                // Without an xadvance the pen moves by the cell's width: width=20 gives an advance
                // of 20.
                if (!pairs.contains("xadvance"))
                    advance = w;
                out.chars.push_back({static_cast<char32_t>(id), page, Rect(float(x), float(y), float(w), float(h)),
                    float(dx), float(dy), float(advance)});
            } else {
                // Decoded first, because cells are counted in characters and not in bytes.
                std::u32string codes = decodeUtf8(pairs["chars"]);
                if (codes.empty() || w == 0)
                    return fail("strip needs a width and the chars it holds");
                // Also bounds the cell positions computed below. With x=0, width=20 and the chars
                // "0123456789x", the right edge is at 220 and the "3" starts at x = 60.
                if (static_cast<long>(x) + static_cast<long>(w) * static_cast<long>(codes.size()) > kSide)
                    return fail("strip runs beyond the largest picture");
                for (size_t i = 0; i < codes.size(); ++i)
                    out.chars.push_back({codes[i], page,
                        Rect(float(x + w * static_cast<int>(i)), float(y), float(w), float(h)), 0, 0, float(w)});
            }
            if (out.chars.size() > kMaxChars)
                return fail("too many characters");
        } else if (keyword == "kerning") {
            int first = 0, second = 0, amount = 0;
            if (!number(pairs, "first", first, 0, 0x10ffff) || !number(pairs, "second", second, 0, 0x10ffff)
                || !number(pairs, "amount", amount, -kSide, kSide))
                return fail("kerning needs first, second and amount");
            // Pairs past the limit are dropped without failing the font, unlike surplus
            // characters.
            if (out.kernings.size() < kMaxChars)
                out.kernings.push_back({{char32_t(first), char32_t(second)}, float(amount)});
        } else {
            return fail("unknown keyword \"" + keyword + "\"");
        }
    }
    if (!common)
        error = "no common line with the lineHeight";
    else if (out.pages.empty())
        error = "no page line";
    else if (out.chars.empty())
        error = "no characters";
    if (!error.empty())
        return false;
    // Done after the last line, since page lines may follow the characters that use them. load()
    // reads the page's size without a null test and depends on this check.
    for (const auto& c : out.chars) {
        bool known = false;
        for (const auto& page : out.pages)
            known = known || page.first == c.page;
        if (!known) {
            error = "a character is on page " + std::to_string(c.page) + ", which no page line names";
            return false;
        }
    }
    return true;
}

BitmapFont* BitmapFont::get(const std::string& fontFile)
{
    auto found = fonts().find(fontFile);
    if (found != fonts().end())
        return found->second.get();
    // After the release, `owned` holds the only reference, so a failed load destroys the font on
    // return.
    auto* font = new BitmapFont();
    RefPtr<BitmapFont> owned(font);
    font->release();
    if (!font->load(fontFile))
        return nullptr;
    fonts()[fontFile] = owned;
    return font;
}

void BitmapFont::removeAll()
{
    // Fonts still referenced elsewhere live on, but the next get() loads a new copy.
    fonts().clear();
}

void BitmapFont::removeUnused()
{
    // A count of 1 means that only the table still holds the font.
    std::erase_if(fonts(), [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

bool BitmapFont::load(const std::string& fontFile)
{
    auto data = FileUtils::instance().getData(fontFile);
    if (!data)
        return false;
    Description description;
    std::string error;
    if (!parse(std::string(data->begin(), data->end()), description, error)) {
        logResourceError(fontFile, error);
        return false;
    }
    // One slot for every permitted id, so an id is its own index; slots that no page line names
    // stay null.
    pages.resize(kMaxPages);
    for (const auto& [id, file] : description.pages) {
        pages[static_cast<size_t>(id)] = TextureCache::instance().addImage(siblingPath(fontFile, file));
        if (!pages[static_cast<size_t>(id)]) {
            logResourceError(fontFile, "cannot load its page " + file);
            return false;
        }
    }
    for (const auto& c : description.chars) {
        Texture* page = pages[static_cast<size_t>(c.page)].get();
        // parse() knows only the largest size a picture may have; here the real one is known. A
        // cell at x=240 with width 20 needs a page at least 260 pixels wide.
        if (c.rect.getMaxX() > page->getPixelsWide() || c.rect.getMaxY() > page->getPixelsHigh()) {
            logResourceError(fontFile, "a character lies outside its page");
            return false;
        }
        // A cell without area, such as a space, gets no texture but keeps its advance.
        bool blank = c.rect.size.width <= 0 || c.rect.size.height <= 0;
        glyphs[c.code] = {blank ? nullptr : page, c.rect, c.offsetX, c.offsetY, c.advance};
    }
    // The pair is packed into one key, the first character in the high 32 bits, so 65 then 86
    // differs from 86 then 65. kerning() must build its key the same way.
    for (const auto& [pair, amount] : description.kernings)
        kernings[(uint64_t(pair.first) << 32) | pair.second] = amount;
    height = description.lineHeight;
    return true;
}

// The table is filled only by load(), so the returned pointer stays valid as long as the font
// does.
const Glyph* BitmapFont::glyph(char32_t code)
{
    auto found = glyphs.find(code);
    return found == glyphs.end() ? nullptr : &found->second;
}

float BitmapFont::kerning(char32_t left, char32_t right)
{
    auto found = kernings.find((uint64_t(left) << 32) | right);
    return found == kernings.end() ? 0 : found->second;
}

} // namespace engine
