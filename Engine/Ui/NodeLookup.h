#pragma once

#include "Scene/Node.h"

#include <string>

namespace engine {

// The node at a path of names below `root`, one level per name ("panel/list/row"); "." is the root
// itself. Null when a name along the way is missing. Scrolling views look into their inner container.
Node* findNodeByPath(Node* root, const std::string& path);
template <class T> T* findNodeByPath(Node* root, const std::string& path)
{
    return dynamic_cast<T*>(findNodeByPath(root, path));
}

// The first node of that name anywhere below `root`, depth first in child order; null when there is none.
Node* seekNodeByName(Node* root, const std::string& name);
template <class T> T* seekNodeByName(Node* root, const std::string& name)
{
    return dynamic_cast<T*>(seekNodeByName(root, name));
}

} // namespace engine
