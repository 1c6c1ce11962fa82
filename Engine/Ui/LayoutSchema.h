#pragma once

#include <string>
#include <string_view>

namespace engine {

// The kinds of node a layout file may describe, by the word that starts its line.
enum class LayoutNodeType {
    Layout, // The root, and only the root.
    Node,
    Sprite,
    Image,
    Panel,
    Button,
    Text,
    BitmapText,
    AtlasText,
    LoadingBar,
    Scroll,
    List,
    Page,
    Include, // Another layout file, nested.
};

enum class LayoutValueKind {
    Number, // 12, -3.5
    Integer, // 7
    Pair, // 12,40
    Scale, // 1.5 or 1.5,0.5
    Flag, // true, false, or the key alone for true
    Color, // #ff8800 or 255,136,0
    Text, // a word, or "quoted with \" and \n"
    Picture, // a frame of the sprite-frame cache by name, or else a picture file
    Choice, // one of the key's words
    Insets, // 8 or left,top,right,bottom
};

// What a key of a layout line takes: its kind of value, the range of numbers and, for a choice, the words.
struct LayoutKeyRule {
    const char* key = nullptr;
    LayoutValueKind kind = LayoutValueKind::Number;
    double min = 0;
    double max = 0;
    const char* choices = nullptr; // Space separated, for Choice.
};

// The word of a type and back. False/null for words that are no type.
bool layoutTypeFromWord(std::string_view word, LayoutNodeType& type);
const char* layoutTypeWord(LayoutNodeType type);

// The rule of a key on a type, or null when the type does not take the key.
const LayoutKeyRule* findLayoutKey(LayoutNodeType type, std::string_view key);
// The keys a type cannot do without, space separated.
const char* requiredLayoutKeys(LayoutNodeType type);

// The limits of a layout file; nothing bigger is built. The node cap holds for a file and for the whole
// tree that it builds with the files it includes.
struct LayoutLimits {
    static constexpr int kMaxNodes = 20000;
    static constexpr int kMaxDepth = 64;
    static constexpr int kMaxFrame = 1000000;
    static constexpr double kMaxCoordinate = 1e6;
    static constexpr double kMaxFontSize = 256;
    static constexpr int kMaxIncludeDepth = 16;
};

} // namespace engine
