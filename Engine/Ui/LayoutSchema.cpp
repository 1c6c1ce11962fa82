/*
 * Holds the vocabulary of layout files as two constant tables: the word and required keys of each
 * node type, and the rule of each key with the set of types that take it. That set is a bit mask
 * with one bit per LayoutNodeType, so one row can serve many types. The lookup functions scan the
 * tables from the top and return pointers into them, which stay valid for the whole run. The
 * parser finds the type from a line's first word, then the rule of each key, and last the keys
 * that the type requires.
 */
#include "Ui/LayoutSchema.h"

#include <cstdint>
#include <initializer_list>

namespace engine {

namespace {

using T = LayoutNodeType;
using K = LayoutValueKind;

// The enum's value is the bit's position: Sprite is 2 and gives 4, Image is 3 and gives 8.
// Reordering the enum is harmless to the masks, as they are built from the names.
constexpr uint32_t bit(T type)
{
    return 1u << static_cast<unsigned>(type);
}
// Joins the bits of several types: Sprite and Image give 4 | 8 = 12.
constexpr uint32_t bits(std::initializer_list<T> types)
{
    uint32_t mask = 0;
    for (T t : types)
        mask |= bit(t);
    return mask;
}

// Covers positions 0 to 15, while the types now end at 13 (Include). A type at position 16 or
// above would need a wider mask, or it would take none of the common keys. Layout and Include are
// covered too, so their lines may carry "pos" or "opacity".
constexpr uint32_t kAll = 0xffffu;
constexpr uint32_t kWidgets = bits(
    {T::Image, T::Panel, T::Button, T::Text, T::BitmapText, T::AtlasText, T::LoadingBar, T::Scroll, T::List, T::Page});
// The types that take a background colour and clipping; each is in kWidgets as well.
constexpr uint32_t kContainers = bits({T::Panel, T::Scroll, T::List, T::Page});
constexpr uint32_t kScrolling = bits({T::Scroll, T::List});
constexpr double kBig = LayoutLimits::kMaxCoordinate;

// One key's rule and the types it holds for. A key may have several rows when its rule differs by
// type, as "dir" does: a scroll may say "both", a list or page may not. The masks of such rows
// must not overlap, since the first match wins.
struct Entry {
    LayoutKeyRule rule;
    uint32_t types = 0;
};

// The same table lives in the resource build's checker; the two change together.
const Entry kKeys[] = {
    {{"pos", K::Pair, -kBig, kBig, nullptr}, kAll},
    {{"anchor", K::Pair, -kBig, kBig, nullptr}, kAll},
    {{"size", K::Pair, 0, kBig, nullptr}, kAll},
    {{"scale", K::Scale, -kBig, kBig, nullptr}, kAll},
    {{"rotation", K::Number, -kBig, kBig, nullptr}, kAll},
    {{"visible", K::Flag, 0, 0, nullptr}, kAll},
    {{"hidden", K::Flag, 0, 0, nullptr}, kAll},
    {{"opacity", K::Integer, 0, 255, nullptr}, kAll},
    {{"color", K::Color, 0, 0, nullptr}, kAll},
    {{"z", K::Integer, -1e6, 1e6, nullptr}, kAll},
    {{"tag", K::Integer, -2147483647.0, 2147483647.0, nullptr}, kAll},
    {{"touch", K::Flag, 0, 0, nullptr}, kWidgets},
    {{"enabled", K::Flag, 0, 0, nullptr}, kWidgets},
    {{"picture", K::Picture, 0, 0, nullptr}, bits({T::Sprite, T::Image, T::LoadingBar}) | kContainers},
    {{"slice", K::Insets, 0, kBig, nullptr}, bits({T::Image, T::Button, T::LoadingBar}) | kContainers},
    {{"flipx", K::Flag, 0, 0, nullptr}, bits({T::Sprite, T::Image})},
    {{"flipy", K::Flag, 0, 0, nullptr}, bits({T::Sprite, T::Image})},
    {{"bg", K::Color, 0, 0, nullptr}, kContainers},
    {{"bgopacity", K::Integer, 0, 255, nullptr}, kContainers},
    {{"clip", K::Flag, 0, 0, nullptr}, kContainers},
    {{"normal", K::Picture, 0, 0, nullptr}, bit(T::Button)},
    {{"pressed", K::Picture, 0, 0, nullptr}, bit(T::Button)},
    {{"disabled", K::Picture, 0, 0, nullptr}, bit(T::Button)},
    {{"title", K::Text, 0, 0, nullptr}, bit(T::Button)},
    {{"titlesize", K::Number, 1, LayoutLimits::kMaxFontSize, nullptr}, bit(T::Button)},
    {{"titlecolor", K::Color, 0, 0, nullptr}, bit(T::Button)},
    {{"titlefont", K::Text, 0, 0, nullptr}, bit(T::Button)},
    {{"zoom", K::Flag, 0, 0, nullptr}, bit(T::Button)},
    {{"zoomscale", K::Number, -1, 1, nullptr}, bit(T::Button)},
    {{"text", K::Text, 0, 0, nullptr}, bits({T::Text, T::BitmapText, T::AtlasText})},
    {{"font", K::Text, 0, 0, nullptr}, bits({T::Text, T::BitmapText})},
    {{"fontsize", K::Number, 1, LayoutLimits::kMaxFontSize, nullptr}, bit(T::Text)},
    {{"align", K::Choice, 0, 0, "left center right"}, bit(T::Text)},
    {{"valign", K::Choice, 0, 0, "top center bottom"}, bit(T::Text)},
    {{"area", K::Pair, 0, kBig, nullptr}, bit(T::Text)},
    {{"shadow", K::Color, 0, 0, nullptr}, bit(T::Text)},
    {{"charmap", K::Picture, 0, 0, nullptr}, bit(T::AtlasText)},
    {{"glyph", K::Pair, 1, 4096, nullptr}, bit(T::AtlasText)},
    {{"start", K::Text, 0, 0, nullptr}, bit(T::AtlasText)},
    {{"percent", K::Number, 0, 100, nullptr}, bit(T::LoadingBar)},
    {{"direction", K::Choice, 0, 0, "left right"}, bit(T::LoadingBar)},
    {{"dir", K::Choice, 0, 0, "vertical horizontal both"}, bit(T::Scroll)},
    {{"dir", K::Choice, 0, 0, "vertical horizontal"}, bits({T::List, T::Page})},
    {{"inner", K::Pair, 0, kBig, nullptr}, bit(T::Scroll)},
    {{"inertia", K::Flag, 0, 0, nullptr}, kScrolling},
    {{"bar", K::Flag, 0, 0, nullptr}, kScrolling},
    {{"gap", K::Number, 0, kBig, nullptr}, bit(T::List)},
    {{"gravity", K::Choice, 0, 0, "start center end"}, bit(T::List)},
    {{"file", K::Text, 0, 0, nullptr}, bit(T::Include)},
};

// A node type's word and the keys it cannot do without.
struct TypeWord {
    const char* word = nullptr;
    T type = T::Node;
    // Space separated, and empty rather than null when nothing is required, because the parser
    // builds a string stream from it. Each key named here also needs a row in kKeys for the type,
    // or no line of that type could ever be accepted.
    const char* required = nullptr;
};

// Each type needs a row here; without one no line could name it.
const TypeWord kTypes[] = {
    {"layout", T::Layout, ""},
    {"node", T::Node, ""},
    {"sprite", T::Sprite, "picture"},
    {"image", T::Image, ""},
    {"panel", T::Panel, ""},
    {"button", T::Button, "normal"},
    {"text", T::Text, ""},
    {"bmtext", T::BitmapText, "font"},
    {"atlastext", T::AtlasText, "charmap glyph"},
    {"loadingbar", T::LoadingBar, "picture"},
    {"scroll", T::Scroll, ""},
    {"list", T::List, ""},
    {"page", T::Page, ""},
    {"include", T::Include, "file"},
};

} // namespace

// The match is exact, capitals included. On failure type keeps the value it came with.
bool layoutTypeFromWord(std::string_view word, LayoutNodeType& type)
{
    for (const auto& t : kTypes)
        if (word == t.word) {
            type = t.type;
            return true;
        }
    return false;
}

const char* layoutTypeWord(LayoutNodeType type)
{
    for (const auto& t : kTypes)
        if (t.type == type)
            return t.word;
    return "?";
}

const LayoutKeyRule* findLayoutKey(LayoutNodeType type, std::string_view key)
{
    // Both the type's bit and the key must match. For "dir" on a list, the scroll row is passed
    // over and the next one gives "vertical horizontal"; "gap" on a scroll matches nothing and
    // gives null.
    for (const auto& entry : kKeys)
        if ((entry.types & bit(type)) && key == entry.rule.key)
            return &entry.rule;
    return nullptr;
}

const char* requiredLayoutKeys(LayoutNodeType type)
{
    for (const auto& t : kTypes)
        if (t.type == type)
            return t.required;
    // Not null, for the same reason as in the table.
    return "";
}

} // namespace engine
