/*
 * Turns property list XML into nested values by recursion. parsePropertyList() finds the outermost
 * dict, readDict() pairs each key with the element after it, and readValue() converts an element
 * by its tag name, going back into readDict() for a dict and into itself for array items. A
 * failure at any depth travels up as false with the error text filled in, and the half-built map
 * is dropped.
 */
#include "Render/PropertyList.h"

#include "Core/Numbers.h"

#include <pugixml.hpp>

#include <cfloat>
#include <cmath>
#include <cstdlib>

namespace engine {

namespace {

// Recursion follows the file's nesting, so this bounds the stack. The top dict is depth 0; a dict
// or array at depth 17 is refused.
constexpr int kMaxDepth = 16;

bool readValue(const pugi::xml_node& node, Value& out, int depth, std::string& error);

// Keys and values must alternate; haveKey tells which is due. A repeated key keeps its last value.
bool readDict(const pugi::xml_node& dict, ValueMap& out, int depth, std::string& error)
{
    if (depth > kMaxDepth) {
        error = "nested too deeply";
        return false;
    }
    std::string key;
    bool haveKey = false;
    for (pugi::xml_node child = dict.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element)
            continue;
        if (std::string(child.name()) == "key") {
            if (haveKey) {
                error = "key \"" + key + "\" has no value";
                return false;
            }
            key = child.text().get();
            haveKey = true;
            continue;
        }
        if (!haveKey) {
            error = std::string("a <") + child.name() + "> without a key";
            return false;
        }
        Value value;
        if (!readValue(child, value, depth + 1, error)) {
            // Only the outermost dict adds its key, so a deep error is prefixed once, with the
            // top-level entry it lies under.
            if (depth == 0)
                error = "\"" + key + "\": " + error;
            return false;
        }
        out[key] = std::move(value);
        haveKey = false;
    }
    if (haveKey) {
        error = "key \"" + key + "\" has no value";
        return false;
    }
    return true;
}

bool readValue(const pugi::xml_node& node, Value& out, int depth, std::string& error)
{
    std::string name = node.name();
    std::string text = node.text().get();
    if (name == "real" || name == "integer") {
        // Whole text must be a number; "1e999" and "nan" are refused.
        const char* begin = text.c_str();
        // Needed to refuse blank text: otherwise the loop after strtod would move end past the
        // blanks, away from begin, and the text would pass as 0.
        while (*begin == ' ' || *begin == '\n' || *begin == '\t' || *begin == '\r')
            ++begin;
        char* end = nullptr;
        double v = std::strtod(begin, &end);
        while (end && (*end == ' ' || *end == '\n' || *end == '\t' || *end == '\r'))
            ++end;
        // The FLT_MAX bound keeps the value finite if it is later narrowed to float.
        if (end == begin || (end && *end) || !std::isfinite(v) || std::abs(v) > FLT_MAX) {
            error = "\"" + text + "\" is not a number";
            return false;
        }
        // An integer element with a fraction, such as 2.5, or one checkedInt() refuses is kept as
        // a double. A real element stays a double even when whole.
        std::optional<int> whole = v == std::floor(v) ? checkedInt(v) : std::nullopt;
        if (name == "integer" && whole)
            out = Value(*whole);
        else
            out = Value(v);
        return true;
    }
    if (name == "string") {
        out = Value(text);
        return true;
    }
    if (name == "true" || name == "false") {
        out = Value(name == "true");
        return true;
    }
    if (name == "dict") {
        ValueMap map;
        if (!readDict(node, map, depth, error))
            return false;
        out = Value(std::move(map));
        return true;
    }
    if (name == "array") {
        // Arrays do not pass through readDict(), so they need their own depth check.
        if (depth > kMaxDepth) {
            error = "nested too deeply";
            return false;
        }
        ValueVector items;
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element)
                continue;
            Value item;
            if (!readValue(child, item, depth + 1, error))
                return false;
            items.push_back(std::move(item));
        }
        out = Value(std::move(items));
        return true;
    }
    error = "unknown value type <" + name + ">";
    return false;
}

} // namespace

std::optional<ValueMap> parsePropertyList(const std::string& text, std::string& error)
{
    pugi::xml_document document;
    pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
    if (!parsed) {
        error = std::string("not XML: ") + parsed.description() + " at byte " + std::to_string(parsed.offset);
        return std::nullopt;
    }
    pugi::xml_node root = document.child("plist");
    // A dict at the root is accepted only when there is no plist element.
    pugi::xml_node dict = root ? root.child("dict") : document.child("dict");
    if (!dict) {
        error = "no <plist><dict> at the top";
        return std::nullopt;
    }
    ValueMap map;
    if (!readDict(dict, map, 0, error))
        return std::nullopt;
    return map;
}

} // namespace engine
