#pragma once

#include <array>
#include <functional>

namespace engine {
class Node;
}

// The far, middle and near layers of a stage's scenery layout ("farLayer", "middleLayer", "nearLayer"), each
// continued to its right by a copy standing at the far layer's width. A slide moves every pair left by its
// own step and puts a piece that has gone far enough left behind its partner, so the scenery never ends.
class SceneryLayers {
public:
    static constexpr int kCount = 3;
    // A piece leaps once it is further left than the far width and this much more.
    static constexpr float kWrapMargin = 300;

    // Finds the three layers below the scenery root, which stays their owner, and adds their copies to it.
    // A layer the layout lacks is logged with the layout's file and left out.
    void build(engine::Node* root, const char* file);
    // One slide of every pair: the far one by 0.5, the middle one by 1, the near one by 2.
    void slide();

    engine::Node* layer(int index) const { return layers[index]; }

    // Fills an empty panel with copies of a layer's panels (recursively), widgets and sprites. `beforeCopying`,
    // when given, is first done to the source and to each panel of it that is copied.
    static void copyNode(
        engine::Node* destination, engine::Node* source, const std::function<void(engine::Node*)>& beforeCopying = {});

private:
    // Children of the scenery root.
    std::array<engine::Node*, kCount> layers{};
    std::array<engine::Node*, kCount> copies{};
    float farWidth = 0;
};
