/*
 * Turns an orthogonal TMX file into a map node with one child per tile layer. TMXTiledMap::load
 * parses the XML and gives the root to a MapReader, which gathers sizes, properties and tilesets
 * before the layers and object groups that depend on them. Only after the reader succeeds does
 * load move the results into the map and create the layer nodes, so a failed read leaves no
 * children behind. The reader's methods return false after putting the reason into one shared
 * error string, which load logs with the map's name. The lookups at the end search what load
 * stored.
 */
#include "Map/TMXTiledMap.h"

#include "Core/Log.h"
#include "Io/FileUtils.h"
#include "Map/TMXLayerData.h"
#include "Map/TMXXml.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace engine {

namespace {
using namespace tmx;

// What enclosing group layers pass on to the layers inside them.
struct Inherited {
    Vec2 offset; // In the file's pixels, y down.
    float opacity = 1;
    bool visible = true;
    // Counts the <group> elements passed on the way down, 0 directly under <map>; readLayers holds
    // it to kMaxNesting so that recursion stays bounded.
    int depth = 0;
};

// What load needs to build one layer node. The offset is still in file pixels with y down, while
// opacity and visible already include those of the enclosing groups.
struct LayerSpec {
    TMXLayer::Setup setup;
    Vec2 offset;
    float opacity = 1;
    bool visible = true;
};

// Reads a whole map file into plain data; nodes are made only once all of it is known to be good.
class MapReader {
public:
    // Keeps a reference to the caller's error string, which must therefore outlive the reader. The
    // directory is kept because tileset and picture paths in a map are relative to the map file.
    MapReader(const std::string& file, std::string& error)
        : directory(directoryOf(file))
        , error(error)
    { }

    bool read(pugi::xml_node map);

    Size mapSize;
    Size tileSize;
    TMXRenderOrder renderOrder = TMXRenderOrder::RightDown;
    ValueMap properties;
    std::vector<RefPtr<TMXTilesetInfo>> tilesets;
    std::vector<LayerSpec> layers;
    std::vector<RefPtr<TMXObjectGroup>> groups;

private:
    bool readTilesets(pugi::xml_node map);
    bool readExternalTileset(const std::string& source, uint32_t firstGid);
    bool readLayers(pugi::xml_node parent, const Inherited& inherited);
    bool readTileLayer(pugi::xml_node layer, const Inherited& inherited);
    bool readCells(pugi::xml_node data, size_t cellCount, std::vector<uint32_t>& gids);
    bool inherit(pugi::xml_node layer, const Inherited& outer, Inherited& inner);

    std::string directory;
    std::string& error;
    // A running total over the tile layers, so that layers which each fit the per-layer limit can
    // still be refused together.
    size_t cellsSoFar = 0;
};

bool MapReader::read(pugi::xml_node map)
{
    const char* orientation = map.attribute("orientation").value();
    // A map without an orientation passes as orthogonal; only a different, non-empty one is
    // refused.
    if (*orientation && std::strcmp(orientation, "orthogonal") != 0) {
        error = std::string("the orientation '") + orientation + "' is not supported";
        return false;
    }
    int infinite = 0;
    if (!readOptionalInt(map, "infinite", INT_MIN, INT_MAX, infinite, error))
        return false;
    if (infinite != 0) {
        error = "infinite maps are not supported";
        return false;
    }
    int width = 0, height = 0, tileWidth = 0, tileHeight = 0;
    if (!readInt(map, "width", 1, kMaxMapSide, width, error) || !readInt(map, "height", 1, kMaxMapSide, height, error)
        || !readInt(map, "tilewidth", 1, kMaxTileSide, tileWidth, error)
        || !readInt(map, "tileheight", 1, kMaxTileSide, tileHeight, error))
        return false;
    // Each side can be within its own limit while the product is not. The product is formed in
    // size_t, not int, so that two long sides do not overflow before the comparison.
    if (static_cast<size_t>(width) * static_cast<size_t>(height) > kMaxCellsPerLayer) {
        error = "the map is too large";
        return false;
    }
    mapSize = {static_cast<float>(width), static_cast<float>(height)};
    tileSize = {static_cast<float>(tileWidth), static_cast<float>(tileHeight)};

    // A missing or unknown order is no error: it leaves the default, right-down.
    std::string order = map.attribute("renderorder").value();
    if (order == "right-up")
        renderOrder = TMXRenderOrder::RightUp;
    else if (order == "left-down")
        renderOrder = TMXRenderOrder::LeftDown;
    else if (order == "left-up")
        renderOrder = TMXRenderOrder::LeftUp;

    // The order matters: readTileLayer checks each cell against the tilesets and copies the list
    // into the layer, so all tilesets must be in place first.
    return readProperties(map, properties, error) && readTilesets(map) && readLayers(map, Inherited{});
}

// Reads embedded and external tilesets into one list sorted by firstGid. External ones take their
// firstgid from the map's element, because a shared tileset file cannot know which ids a map gave
// it.
bool MapReader::readTilesets(pugi::xml_node map)
{
    for (pugi::xml_node node : map.children("tileset")) {
        int firstGid = 0;
        if (!readInt(node, "firstgid", 1, static_cast<int>(kTMXGidMask), firstGid, error))
            return false;
        if (pugi::xml_attribute source = node.attribute("source")) {
            if (!readExternalTileset(joinPath(directory, source.value()), static_cast<uint32_t>(firstGid)))
                return false;
        } else if (auto set = readTileset(node, static_cast<uint32_t>(firstGid), directory, error)) {
            tilesets.push_back(set);
        } else {
            return false;
        }
    }
    std::stable_sort(
        tilesets.begin(), tilesets.end(), [](const auto& a, const auto& b) { return a->firstGid < b->firstGid; });
    // After sorting, comparing neighbours is enough to find any overlap. A set with firstGid 1 and
    // 100 tiles covers 1 to 100, so the next may begin at 101 but not at 100. Without this rule
    // one id could belong to two sets.
    for (size_t i = 1; i < tilesets.size(); ++i) {
        if (tilesets[i]->firstGid < tilesets[i - 1]->firstGid + static_cast<uint32_t>(tilesets[i - 1]->tileCount)) {
            error = "the tile ids of tilesets '" + tilesets[i - 1]->name + "' and '" + tilesets[i]->name + "' overlap";
            return false;
        }
    }
    return true;
}

// Loads a tileset from its own file. The detailed problem is logged under the tileset's name,
// while error gets a short line for the map, so the log shows both the file at fault and the map
// that needed it.
bool MapReader::readExternalTileset(const std::string& source, uint32_t firstGid)
{
    auto bytes = FileUtils::instance().getData(source);
    if (!bytes) {
        error = "its tileset '" + source + "' cannot be read";
        return false;
    }
    pugi::xml_document document;
    pugi::xml_parse_result parsed = document.load_buffer(bytes->data(), bytes->size());
    std::string problem;
    RefPtr<TMXTilesetInfo> set;
    if (!parsed)
        problem = std::string("not a tileset file: ") + parsed.description();
    else if (!document.child("tileset"))
        problem = "not a tileset file: it has no <tileset>";
    else
        set = readTileset(document.child("tileset"), firstGid, directoryOf(source), problem);
    if (!set) {
        logResourceError(source, problem);
        error = "its tileset '" + source + "' cannot be read";
        return false;
    }
    tilesets.push_back(set);
    return true;
}

bool MapReader::inherit(pugi::xml_node layer, const Inherited& outer, Inherited& inner)
{
    inner = outer;
    inner.depth = outer.depth + 1;
    float opacity = 1;
    Vec2 offset;
    if (!readOptionalFloat(layer, "opacity", opacity, error) || !readOptionalFloat(layer, "offsetx", offset.x, error)
        || !readOptionalFloat(layer, "offsety", offset.y, error))
        return false;
    // Clamped before multiplying, so an opacity of 3 in the file cannot brighten a layer beyond
    // its group.
    inner.opacity *= std::clamp(opacity, 0.f, 1.f);
    inner.offset += offset;
    int visible = 1;
    if (!readOptionalInt(layer, "visible", INT_MIN, INT_MAX, visible, error))
        return false;
    inner.visible = outer.visible && visible != 0;
    return true;
}

// Walks one level of the tree in file order and calls itself for each group. Groups leave no node
// of their own; their effect lives on only in the Inherited values, so nested layers end up in one
// flat list.
bool MapReader::readLayers(pugi::xml_node parent, const Inherited& inherited)
{
    if (inherited.depth > kMaxNesting) {
        error = "layer groups are nested too deeply";
        return false;
    }
    for (pugi::xml_node node : parent.children()) {
        std::string kind = node.name();
        if (kind == "layer") {
            if (!readTileLayer(node, inherited))
                return false;
        } else if (kind == "objectgroup") {
            // The map's height in pixels is passed along because objects are stored with y up,
            // while the file measures y down from the top.
            auto group = readObjectGroup(node, mapSize.height * tileSize.height, inherited.offset, error);
            if (!group)
                return false;
            groups.push_back(group);
        } else if (kind == "group") {
            Inherited inner;
            if (!inherit(node, inherited, inner) || !readLayers(node, inner))
                return false;
        }
        // Picture layers are scenery for the editor; the game draws its scenery from layouts.
    }
    return true;
}

// Checks one tile layer completely and appends its plan to layers; nothing is appended when a step
// fails.
bool MapReader::readTileLayer(pugi::xml_node node, const Inherited& inherited)
{
    LayerSpec plan;
    TMXLayer::Setup& setup = plan.setup;
    setup.name = node.attribute("name").value();
    setup.mapTileSize = tileSize;
    setup.renderOrder = renderOrder;
    // The map's size is the default; the optional reads below replace it only when the layer
    // states its own.
    setup.width = static_cast<int>(mapSize.width);
    setup.height = static_cast<int>(mapSize.height);
    Inherited own;
    if (!readOptionalInt(node, "width", 1, kMaxMapSide, setup.width, error)
        || !readOptionalInt(node, "height", 1, kMaxMapSide, setup.height, error) || !inherit(node, inherited, own)
        || !readProperties(node, setup.properties, error))
        return false;
    size_t cells = static_cast<size_t>(setup.width) * static_cast<size_t>(setup.height);
    cellsSoFar += cells;
    // Checked before the cells are decoded, so an oversized layer is refused before memory is
    // spent on it.
    if (cells > kMaxCellsPerLayer || cellsSoFar > kMaxCellsPerMap) {
        error = "layer '" + setup.name + "' is too large";
        return false;
    }
    pugi::xml_node data = node.child("data");
    if (!data) {
        error = "layer '" + setup.name + "' has no data";
        return false;
    }
    if (!readCells(data, cells, setup.gids)) {
        error = "layer '" + setup.name + "': " + error;
        return false;
    }
    // The flip flags are masked off first, and id 0 is an empty cell that needs no tileset. Any
    // other id must belong to a known set, so a bad cell fails the load instead of surfacing when
    // the layer is drawn.
    for (uint32_t gid : setup.gids) {
        uint32_t id = gid & kTMXGidMask;
        if (id
            && std::none_of(tilesets.begin(), tilesets.end(), [&](const auto& set) { return set->containsGid(id); })) {
            error = "layer '" + setup.name + "' uses the tile id " + std::to_string(id) + ", which no tileset holds";
            return false;
        }
    }
    setup.tilesets = tilesets;
    plan.offset = own.offset;
    plan.opacity = own.opacity;
    plan.visible = own.visible;
    layers.push_back(std::move(plan));
    return true;
}

// Fills gids with exactly cellCount entries, flip flags included, from either <tile> elements or
// encoded text.
bool MapReader::readCells(pugi::xml_node data, size_t cellCount, std::vector<uint32_t>& gids)
{
    if (data.child("chunk")) {
        error = "infinite maps are not supported";
        return false;
    }
    std::string encoding = data.attribute("encoding").value();
    std::string compression = data.attribute("compression").value();
    if (encoding.empty()) {
        // The oldest form: one element a cell.
        gids.reserve(cellCount);
        for (pugi::xml_node tile : data.children("tile")) {
            if (gids.size() == cellCount) {
                error = "layer data holds more cells than the layer";
                return false;
            }
            // A <tile> without a gid attribute counts as an empty cell.
            const char* text = tile.attribute("gid").as_string("0");
            char* end = nullptr;
            errno = 0;
            unsigned long long gid = std::strtoull(text, &end, 10);
            // The flags use the top bits, so valid ids exceed the int range: 2147483649 is
            // 0x80000001, tile 1 flipped horizontally. The minus sign is tested because strtoull
            // accepts "-1" and wraps it round to a huge value.
            if (!*text || *end || errno != 0 || gid > UINT32_MAX || text[0] == '-') {
                error = "layer data holds something that is not a tile id";
                return false;
            }
            gids.push_back(static_cast<uint32_t>(gid));
        }
        if (gids.size() != cellCount) {
            error = "layer data holds fewer cells than the layer";
            return false;
        }
        return true;
    }
    TMXEncoding how = TMXEncoding::Csv;
    if (encoding == "base64")
        how = TMXEncoding::Base64;
    else if (encoding != "csv") {
        error = "the encoding '" + encoding + "' is not supported";
        return false;
    }
    TMXCompression packing = TMXCompression::None;
    if (compression == "zlib")
        packing = TMXCompression::Zlib;
    else if (compression == "gzip")
        packing = TMXCompression::Gzip;
    else if (!compression.empty()) {
        error = "the compression '" + compression + "' is not supported";
        return false;
    }
    auto decoded = decodeTileData(data.child_value(), how, packing, cellCount, error);
    if (!decoded)
        return false;
    gids = std::move(*decoded);
    return true;
}
} // namespace

TMXTiledMap* TMXTiledMap::create(const std::string& file)
{
    auto* map = make<TMXTiledMap>();
    return map->load(file) ? map : nullptr;
}

// Fills the map from the file. The members and children below are touched only once the whole file
// has been read without error.
bool TMXTiledMap::load(const std::string& file)
{
    fileName = file;
    auto bytes = FileUtils::instance().getData(file);
    if (!bytes)
        return false;
    pugi::xml_document document;
    pugi::xml_parse_result parsed = document.load_buffer(bytes->data(), bytes->size());
    if (!parsed) {
        logResourceError(file, std::string("not a map file: ") + parsed.description());
        return false;
    }
    pugi::xml_node root = document.child("map");
    if (!root) {
        logResourceError(file, "not a map file: it has no <map>");
        return false;
    }
    std::string error;
    MapReader reader(file, error);
    if (!reader.read(root)) {
        logResourceError(file, error);
        return false;
    }
    mapSize = reader.mapSize;
    tileSize = reader.tileSize;
    properties = std::move(reader.properties);
    tilesets = std::move(reader.tilesets);
    objectGroups = std::move(reader.groups);
    setContentSize({mapSize.width * tileSize.width, mapSize.height * tileSize.height});
    // The z order rises with file order, so the first layer in the file gets 0 and each later one
    // lies above it.
    int z = 0;
    for (LayerSpec& plan : reader.layers) {
        TMXLayer* layer = TMXLayer::create(std::move(plan.setup));
        // The file's y points down and the node's points up, hence the minus: an offsety of 32
        // puts the layer at y -32.
        layer->setPosition(plan.offset.x, -plan.offset.y);
        // Adding 0.5 rounds instead of cutting off: 0.25 gives 64.25 and so 64, and 1 gives 255.
        layer->setOpacity(static_cast<uint8_t>(plan.opacity * 255 + 0.5f));
        layer->setVisible(plan.visible);
        addChild(layer, z++);
    }
    return true;
}

TMXLayer* TMXTiledMap::getLayer(const std::string& layerName) const
{
    // Other nodes may be children of the map too, so each is tested for being a layer. With
    // duplicate names the first child wins.
    for (Node* child : getChildren())
        if (auto* layer = dynamic_cast<TMXLayer*>(child); layer && layer->getLayerName() == layerName)
            return layer;
    return nullptr;
}

TMXObjectGroup* TMXTiledMap::getObjectGroup(const std::string& groupName) const
{
    for (const auto& group : objectGroups)
        if (group->getGroupName() == groupName)
            return group.get();
    return nullptr;
}

Value TMXTiledMap::getPropertiesForGID(uint32_t gid) const
{
    uint32_t id = gid & kTMXGidMask;
    for (const auto& set : tilesets) {
        if (!set->containsGid(id))
            continue;
        // Tile properties are keyed by the id within the set: gid 0x80000005 loses its flag and
        // becomes 5, which in a set with firstGid 1 is tile 4. Sets never overlap, so the first
        // one that contains the id settles the answer.
        auto found = set->tileProperties.find(static_cast<int>(id - set->firstGid));
        return found == set->tileProperties.end() ? Value() : Value(found->second);
    }
    return {};
}

} // namespace engine
