#pragma once

#include "Scene/Node.h"

#include <string>

namespace engine {

// The root of a tree loaded from a layout file. It remembers the file, so that a timeline of the same
// file finds it whether it runs on this node or on its parent, and stops at a layout nested inside.
class LayoutRoot : public Node {
public:
    explicit LayoutRoot(std::string file)
        : file(std::move(file))
    { }
    const std::string& getLayoutFile() const { return file; }

private:
    std::string file;
};

// Gives a node the picture that a layout or timeline names: a frame of the sprite-frame cache by that
// name, or else a picture file. Nodes without a picture are left alone. False when the picture cannot be found.
bool setNodePicture(Node* node, const std::string& picture);

} // namespace engine
