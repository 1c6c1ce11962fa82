#pragma once

namespace engine {
class Node;
}

namespace menu {

// The layers of a small dialog that loads its own layout: the dimmed "grayLayer" stretched over the
// window from its corner, and the sheet "contentNode" at its own place. Answers the sheet, null (logged)
// when the layout lacks it.
engine::Node* placeDialogLayers(engine::Node* content);

} // namespace menu
