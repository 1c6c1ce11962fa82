/*
 * Converts XML attributes and custom properties into checked values and resolves the paths that
 * map files contain. The readers return false and describe the problem in error, naming the
 * element or property concerned. An optional attribute that is missing counts as success and
 * leaves the caller's value alone, so callers set their default first.
 */
#include "Map/TMXXml.h"

#include "Core/Numbers.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

namespace engine::tmx {

namespace {
// The whole text must be one finite number: "12px", "nan" and an overflowing "1e99" all fail. The
// out value may be overwritten even then, so only a true result makes it usable.
bool parseFloat(const char* text, float& out)
{
    if (!text || !*text)
        return false;
    char* end = nullptr;
    errno = 0;
    out = std::strtof(text, &end);
    return errno == 0 && end && *end == '\0' && std::isfinite(out);
}

std::string quoted(const char* text)
{
    return std::string("'") + text + "'";
}
} // namespace

// Adds only the check that the attribute exists; parsing and range are left to readOptionalInt.
bool readInt(pugi::xml_node node, const char* attribute, int low, int high, int& out, std::string& error)
{
    pugi::xml_attribute a = node.attribute(attribute);
    if (!a) {
        error = std::string("<") + node.name() + "> has no " + quoted(attribute);
        return false;
    }
    return readOptionalInt(node, attribute, low, high, out, error);
}

bool readOptionalInt(pugi::xml_node node, const char* attribute, int low, int high, int& out, std::string& error)
{
    pugi::xml_attribute a = node.attribute(attribute);
    if (!a)
        return true;
    // Tiled writes whole numbers, but a hand-edited "16.0" still means 16.
    if (!parseInt(a.value())) {
        error = std::string("<") + node.name() + "> " + quoted(attribute) + " is not a whole number in the int range";
        return false;
    }
    std::optional<int> value = parseInt(a.value(), low, high);
    if (!value) {
        error = std::string("<") + node.name() + "> " + quoted(attribute) + " is out of range";
        return false;
    }
    out = *value;
    return true;
}

bool readOptionalFloat(pugi::xml_node node, const char* attribute, float& out, std::string& error)
{
    pugi::xml_attribute a = node.attribute(attribute);
    if (!a)
        return true;
    if (!parseFloat(a.value(), out)) {
        error = std::string("<") + node.name() + "> " + quoted(attribute) + " is not a number";
        return false;
    }
    return true;
}

// Adds the owner's custom properties to out. An owner without <properties> succeeds and adds
// nothing, since pugixml's null nodes have no children. A repeated name keeps the last value, and
// after a failure out may hold the properties read before it.
bool readProperties(pugi::xml_node owner, ValueMap& out, std::string& error, int depth)
{
    // Class properties make this function call itself, so the depth limit keeps a deeply nested
    // file from exhausting the stack.
    if (depth > kMaxNesting) {
        error = "properties are nested too deeply";
        return false;
    }
    for (pugi::xml_node property : owner.child("properties").children("property")) {
        std::string name = property.attribute("name").value();
        if (name.empty()) {
            error = "a property has no name";
            return false;
        }
        std::string type = property.attribute("type").value();
        // Long texts are written as the element's content instead of its value.
        const char* text = property.attribute("value") ? property.attribute("value").value() : property.text().get();
        // A property without a type is a string. Colors and file names stay plain text as well; a
        // file path is not resolved here.
        if (type.empty() || type == "string" || type == "color" || type == "file") {
            out[name] = std::string(text);
        } else if (type == "int" || type == "object") {
            std::optional<int> value = parseInt(text, INT_MIN, INT_MAX, {.decimals = false});
            if (!value) {
                error = "property " + quoted(name.c_str()) + " is not an int";
                return false;
            }
            out[name] = *value;
        } else if (type == "float") {
            float value = 0;
            if (!parseFloat(text, value)) {
                error = "property " + quoted(name.c_str()) + " is not a float";
                return false;
            }
            out[name] = value;
        } else if (type == "bool") {
            if (std::strcmp(text, "true") == 0 || std::strcmp(text, "1") == 0) {
                out[name] = true;
            } else if (std::strcmp(text, "false") == 0 || std::strcmp(text, "0") == 0) {
                out[name] = false;
            } else {
                error = "property " + quoted(name.c_str()) + " is not a bool";
                return false;
            }
        } else if (type == "class") {
            // A class value has its own <properties> inside the <property> element, so the element
            // serves as owner for the nested call and the result becomes a map within the map.
            ValueMap members;
            if (!readProperties(property, members, error, depth + 1))
                return false;
            out[name] = std::move(members);
        } else {
            error = "property " + quoted(name.c_str()) + " has the unknown type " + quoted(type.c_str());
            return false;
        }
    }
    return true;
}

// Keeps the trailing slash so that joinPath can simply append: "maps/cave/a.tmx" gives
// "maps/cave/", and "a.tmx" gives an empty string.
std::string directoryOf(const std::string& path)
{
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Joins and tidies a path by its text alone, without looking at the file system: "maps/cave/" and
// "../tiles/./wall.png" give "maps/tiles/wall.png". A relative part that begins with a slash is
// returned unchanged.
std::string joinPath(const std::string& directory, const std::string& relative)
{
    if (!relative.empty() && relative.front() == '/')
        return relative;
    std::string whole = directory + relative;
    std::vector<std::string> parts;
    size_t start = 0;
    // The start may equal the length after a trailing slash; substr then yields an empty part,
    // which is skipped.
    while (start <= whole.size()) {
        size_t slash = whole.find('/', start);
        std::string part = whole.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        // A ".." removes the part before it. With nothing left to remove it is kept, so "../a.png"
        // with an empty directory stays as it is.
        if (part == ".." && !parts.empty() && parts.back() != "..")
            parts.pop_back();
        else if (!part.empty() && part != ".")
            parts.push_back(part);
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i)
        out += (i ? "/" : "") + parts[i];
    return out;
}

} // namespace engine::tmx
