/*
 * Finds nodes by walking the scene tree, either step by step along a path or by searching all
 * descendants.
 */
#include "Ui/NodeLookup.h"

namespace engine {

Node* findNodeByPath(Node* root, const std::string& path)
{
    if (!root || path.empty())
        return nullptr;
    if (path == ".")
        return root;
    Node* node = root;
    size_t begin = 0;
    while (node) {
        size_t slash = path.find('/', begin);
        // In "panel/row" the first pass takes "panel" and the second takes the rest; a missing
        // child ends the loop with null.
        node = node->getChildByName(path.substr(begin, slash == std::string::npos ? slash : slash - begin));
        if (slash == std::string::npos)
            return node;
        begin = slash + 1;
    }
    return nullptr;
}

Node* seekNodeByName(Node* root, const std::string& name)
{
    if (!root || name.empty())
        return nullptr;
    // A child's whole subtree is searched before its next sibling, and root itself is never
    // compared.
    for (Node* child : root->getChildren()) {
        if (child->getName() == name)
            return child;
        if (Node* found = seekNodeByName(child, name))
            return found;
    }
    return nullptr;
}

} // namespace engine
