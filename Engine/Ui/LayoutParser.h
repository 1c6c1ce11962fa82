#pragma once

#include "Core/Geometry.h"
#include "Ui/LayoutSchema.h"
#include "Ui/Timeline.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// One value of a node line, already checked against its key's rule. Numbers fill x, y, z, w in order
// (a single scale fills x and y; a single inset fills all four); colours fill r, g, b.
struct LayoutValue {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;
    // An Integer key's value exactly: a float holds no int beyond 2^24 as it was written.
    int integer = 0;
    std::string text;
    bool flag = false;

    Vec2 pair() const { return {x, y}; }
    Color3B color() const { return {static_cast<uint8_t>(x), static_cast<uint8_t>(y), static_cast<uint8_t>(z)}; }
};

// One node line of a layout file, with its values and the lines nested under it.
struct LayoutNodeSpec {
    LayoutNodeType type = LayoutNodeType::Node;
    std::string name;
    int line = 0;
    std::vector<std::pair<std::string, LayoutValue>> values;
    std::vector<LayoutNodeSpec> children;

    const LayoutValue* find(std::string_view key) const;
    bool has(std::string_view key) const { return find(key) != nullptr; }
};

// A whole layout file: its node tree and its timeline (empty when the file has none).
struct LayoutSpec {
    LayoutNodeSpec root;
    std::shared_ptr<const TimelineData> timeline;
    int nodeCount = 0;
};

// The first fault of a layout file and where it is.
struct LayoutParseError {
    int line = 0; // 0 when the fault is the file as a whole.
    std::string message;
};

// Reads the text of a layout file. `file` names it in the timeline data. On a fault, returns nothing and
// fills `error` with the first line that is wrong and what is wrong with it.
std::optional<LayoutSpec> parseLayout(const std::string& file, const std::string& text, LayoutParseError& error);

} // namespace engine
