#pragma once

#include "Core/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Texture;

// A picture cut out of an atlas page, in the page's pixels counted from its top-left corner.
struct AtlasRegion {
    std::string name;
    int page = 0;
    int x = 0;
    int y = 0;
    // The size as drawn. A rotated region covers height x width pixels of its page.
    int width = 0;
    int height = 0;
    // Stored a quarter turn clockwise, so that tall pieces pack beside wide ones.
    bool rotated = false;
    // A trimmed region: where it sits inside the untrimmed picture (from its top-left) and that picture's size.
    int offsetX = 0;
    int offsetY = 0;
    int originalWidth = 0;
    int originalHeight = 0;
};

// One picture of an atlas, as the file declares it, with the texture it loaded.
struct AtlasPage {
    std::string file; // The picture, relative to the resource root.
    int declaredWidth = 0;
    int declaredHeight = 0;
    RefPtr<Texture> texture; // Null when the picture could not be loaded; its regions then draw nothing.
};

// The pages and regions of an atlas file. Loaded once per skeleton data and shared by it.
class Atlas : public Ref {
public:
    // Returns the picture of a page, or null. Tests hand in their own; the default goes to the texture cache.
    using PictureLoader = std::function<Texture*(const std::string& file)>;

    // Reads an atlas file and its pictures. Null (logged with the file's name) when it is missing or malformed.
    static Atlas* load(const std::string& file);
    static Atlas* parse(const std::string& name, const std::string& text, const PictureLoader& loader);

    const std::string& getName() const { return name; }
    const AtlasRegion* findRegion(const std::string& regionName) const;
    const std::vector<AtlasPage>& getPages() const { return pages; }
    Texture* getTexture(const AtlasRegion& region) const;

    // The largest picture side a region may name, and the most regions one atlas may hold.
    static constexpr int kMaxCoordinate = 8192;
    static constexpr size_t kMaxRegions = 4096;

private:
    // Takes one line of the file; false (after logging) when it is malformed.
    bool readLine(const std::string& line, int number);
    void dropRegionsOutside(size_t page);

    std::string name;
    std::vector<AtlasPage> pages;
    std::vector<AtlasRegion> regions;
};

} // namespace engine
