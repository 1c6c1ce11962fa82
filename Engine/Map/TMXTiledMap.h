#pragma once

#include "Core/Value.h"
#include "Map/TMXLayer.h"
#include "Map/TMXObjectGroup.h"
#include "Map/TMXTileset.h"
#include "Scene/Node.h"

#include <string>
#include <vector>

namespace engine {

// An orthogonal map from a TMX file. Its tile layers are its children, in file order and named after
// themselves; they may be taken out and put elsewhere. Its object groups and properties are data.
// The map's node space begins at its lower left corner, and its content size is the whole map.
class TMXTiledMap : public Node {
public:
    // Null, after logging the file's name and what is wrong, when the file is missing or malformed.
    static TMXTiledMap* create(const std::string& file);

    // The tile layer of that name among the map's children; null once it has been taken out.
    TMXLayer* getLayer(const std::string& layerName) const;
    TMXObjectGroup* getObjectGroup(const std::string& groupName) const;
    const std::vector<RefPtr<TMXObjectGroup>>& getObjectGroups() const { return objectGroups; }

    // In cells.
    Size getMapSize() const { return mapSize; }
    Size getTileSize() const { return tileSize; }

    const ValueMap& getProperties() const { return properties; }
    // A null value when the map has no such property.
    Value getProperty(const std::string& propertyName) const { return valueAt(properties, propertyName); }
    // The properties of one tile (flip flags allowed); a null value when it has none.
    Value getPropertiesForGID(uint32_t gid) const;

    const std::string& getFileName() const { return fileName; }

private:
    bool load(const std::string& file);

    std::string fileName;
    Size mapSize;
    Size tileSize;
    ValueMap properties;
    std::vector<RefPtr<TMXTilesetInfo>> tilesets;
    std::vector<RefPtr<TMXObjectGroup>> objectGroups;
};

} // namespace engine
