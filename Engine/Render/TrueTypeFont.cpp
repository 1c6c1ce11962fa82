/*
 * Opens a font face through FreeType at a whole pixel size and turns characters into glyphs as
 * they are first asked for. get() looks in a shared map and calls open() on a miss; open() reads
 * the line metrics, and glyph() renders into the atlas and remembers both what it made and what
 * the face lacks. The map holds a reference to its fonts, and removeUnused() drops those that have
 * no other.
 */
#include "Render/TrueTypeFont.h"

#include "Core/Log.h"
#include "Io/FileUtils.h"
#include "Render/Texture.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <filesystem>
#include <map>

#include <sys/stat.h>

namespace engine {

namespace {

FT_Library library()
{
    // Runs once: a failed start is remembered as null, so later calls to open() fail as well
    // instead of trying again.
    static FT_Library shared = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made) != 0)
            made = nullptr;
        return made;
    }();
    return shared;
}

std::map<std::pair<std::string, int>, RefPtr<TrueTypeFont>>& fonts()
{
    // The key is the file name as the caller wrote it and the rounded pixel size, so two names of
    // one file make two fonts here, though they can share bytes through fontBytes().
    static std::map<std::pair<std::string, int>, RefPtr<TrueTypeFont>> shared;
    return shared;
}

// What tells one font file from another: the file itself, so that a font the resources hold under two names
// (a link) is one file; its name when it cannot be looked at.
std::string fileIdentity(const std::string& fontFile)
{
    struct stat status { };
    const std::string full = FileUtils::instance().fullPathForFilename(fontFile);
    if (full.empty() || ::stat(full.c_str(), &status) != 0)
        return fontFile;
    // Device and inode numbers together name one file, and stat follows links, so a link and its
    // target give the same text.
    return std::to_string(status.st_dev) + ":" + std::to_string(status.st_ino);
}

// The bytes of a font file, read once while any face of it lives.
std::shared_ptr<const std::vector<uint8_t>> fontBytes(const std::string& fontFile)
{
    static std::map<std::string, std::weak_ptr<const std::vector<uint8_t>>> shared;
    // The slot holds the bytes weakly: once the last font using them is gone the lock fails, and
    // the next request reads the file again.
    std::weak_ptr<const std::vector<uint8_t>>& slot = shared[fileIdentity(fontFile)];
    if (auto held = slot.lock())
        return held;
    auto bytes = FileUtils::instance().getData(fontFile);
    if (!bytes)
        return nullptr;
    auto held = std::make_shared<const std::vector<uint8_t>>(std::move(*bytes));
    slot = held;
    return held;
}

} // namespace

struct TrueTypeFont::Face {
    FT_Face handle = nullptr;
    ~Face()
    {
        if (handle)
            FT_Done_Face(handle);
    }
};

// Defined here because destroying the unique_ptr needs the full Face, which the header only
// declares.
TrueTypeFont::~TrueTypeFont() = default;

TrueTypeFont* TrueTypeFont::get(const std::string& fontFile, float size)
{
    // Clamping lets a NaN through, as its comparisons are false, and rounding it gives no defined
    // number. An infinite size also ends up as kMinSize, not kMaxSize.
    if (!std::isfinite(size))
        size = kMinSize;
    // Rounding makes near sizes share a font: 23.6 and 24.2 both become 24, while 300 is clamped
    // to 256.
    int pixels = static_cast<int>(std::lround(std::clamp(size, kMinSize, kMaxSize)));
    auto key = std::make_pair(fontFile, pixels);
    auto found = fonts().find(key);
    if (found != fonts().end())
        return found->second.get();
    auto* font = new TrueTypeFont();
    RefPtr<TrueTypeFont> owned(font);
    // Gives up the reference that came with new, leaving the one in `owned`. If open() fails, the
    // return then destroys the font; if it works, the map takes a reference of its own.
    font->release();
    if (!font->open(fontFile, pixels))
        return nullptr;
    fonts()[key] = owned;
    return font;
}

void TrueTypeFont::removeAll()
{
    fonts().clear();
}

void TrueTypeFont::removeUnused()
{
    // A count of 1 is the map's own reference. A raw pointer from get() that nobody retained does
    // not count, and dangles after this.
    std::erase_if(fonts(), [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

bool TrueTypeFont::open(const std::string& fontFile, int pixelSize)
{
    if (!library()) {
        logResourceError(fontFile, "the font library cannot start");
        return false;
    }
    face = std::make_unique<Face>();
    // A plain font file is read by the font library itself as glyphs are asked for, so that its megabytes stay
    // on disk; an enciphered one is deciphered into memory, which every size of it shares.
    FT_Error error = 0;
    if (std::string plain = FileUtils::instance().plainPathForFilename(fontFile); !plain.empty()) {
        std::error_code unreadable;
        // The size has to be asked for before `unreadable` is tested, since that call sets it; on
        // an error the size comes back as the largest value, not 0.
        if (std::filesystem::file_size(plain, unreadable) == 0 || unreadable) {
            logResourceError(fontFile, "empty font file");
            return false;
        }
        error = FT_New_Face(library(), plain.c_str(), 0, &face->handle);
    } else {
        // Kept in the member because FreeType does not copy a memory font: the buffer must outlive
        // the face.
        data = fontBytes(fontFile);
        if (!data)
            return false;
        if (data->empty()) {
            logResourceError(fontFile, "empty font file");
            return false;
        }
        error = FT_New_Memory_Face(library(), data->data(), static_cast<FT_Long>(data->size()), 0, &face->handle);
    }
    if (error != 0) {
        // Leaves nothing for the destructor of Face to hand to FT_Done_Face.
        face->handle = nullptr;
        logResourceError(fontFile, "not a TrueType font");
        return false;
    }
    // A face made of fixed bitmaps alone is refused here. The width of 0 tells FreeType to use the
    // same value as the height.
    if (!FT_IS_SCALABLE(face->handle) || FT_Set_Pixel_Sizes(face->handle, 0, static_cast<FT_UInt>(pixelSize)) != 0) {
        logResourceError(fontFile, "the font cannot be scaled");
        return false;
    }
    const FT_Size_Metrics& metrics = face->handle->size->metrics;
    // FreeType gives these in 64ths of a pixel: an ascender of 1216 is 19 pixels.
    ascent = static_cast<float>(metrics.ascender) / 64.f;
    height = static_cast<float>(metrics.height) / 64.f;
    if (height <= 0)
        height = static_cast<float>(pixelSize);
    hasKerning = FT_HAS_KERNING(face->handle);
    return true;
}

bool TrueTypeFont::hasCharacter(char32_t code) const
{
    return face && face->handle && FT_Get_Char_Index(face->handle, code) != 0;
}

const Glyph* TrueTypeFont::glyph(char32_t code)
{
    // The returned pointer stays good as more glyphs are added, because an unordered_map does not
    // move its elements when it grows.
    if (auto found = glyphs.find(code); found != glyphs.end())
        return &found->second;
    if (missing.contains(code) || !face || !face->handle)
        return nullptr;
    FT_UInt index = FT_Get_Char_Index(face->handle, code);
    if (index == 0 || FT_Load_Glyph(face->handle, index, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) != 0) {
        // Remembered so that a character the face lacks or cannot render is not tried again each
        // time a text uses it.
        missing[code] = true;
        return nullptr;
    }
    FT_GlyphSlot slot = face->handle->glyph;
    Glyph made;
    made.advance = static_cast<float>(slot->advance.x) / 64.f;
    const FT_Bitmap& bitmap = slot->bitmap;
    // A space has an empty bitmap: it takes no room in the atlas but still keeps its advance.
    if (bitmap.width > 0 && bitmap.rows > 0 && bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
        GlyphAtlas::Placed placed
            = atlas.add(bitmap.buffer, static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), bitmap.pitch);
        made.texture = placed.texture;
        made.rect = placed.rect;
        made.offsetX = static_cast<float>(slot->bitmap_left);
        // bitmap_top counts up from the baseline, while this offset counts down from the ascent
        // line: with an ascent of 19 and a top of 14 the picture starts 5 pixels down.
        made.offsetY = ascent - static_cast<float>(slot->bitmap_top);
    }
    return &(glyphs[code] = made);
}

float TrueTypeFont::kerning(char32_t left, char32_t right)
{
    // Set at the very end of a successful open(), so this also keeps a null face from being used
    // below.
    if (!hasKerning)
        return 0;
    // Starts at zero so that a failed lookup means no kerning. The result is in 64ths too: -96
    // moves the right letter 1.5 pixels closer.
    FT_Vector delta{0, 0};
    FT_Get_Kerning(face->handle, FT_Get_Char_Index(face->handle, left), FT_Get_Char_Index(face->handle, right),
        FT_KERNING_DEFAULT, &delta);
    return static_cast<float>(delta.x) / 64.f;
}

} // namespace engine
