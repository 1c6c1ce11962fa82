#pragma once

#include "Common/VuqLayout.h"

#include <string>

namespace engine {
class Node;
}

// Where the menus put the widgets of their layouts once the window is known. Layouts are drawn for the
// reference area of 1136 by 640; these move and stretch a widget for the window the game runs in. Each
// accepts a missing node and does nothing with it.
namespace menu {

// A full-screen background or blocker, stretched both ways: anchored at the window's centre for pictures
// (centred on themselves), at the bottom left for panels (which grow from their corner).
void stretchToScreen(engine::Node* node, VuqAlignment anchor);
// A dialog's panel, unscaled at the window's centre.
void centreOnScreen(engine::Node* node);
// Everything else: at its own layout position counted from the bottom left, grown with the window, the
// node itself unscaled.
void placeAtOwn(engine::Node* node);
// The same, with the node's scale following the window as the mode says.
void placeAtOwn(engine::Node* node, EVuqScale scale);

// A count as the menus show it: "x" and the number, with nothing between.
std::string countText(int count);
// Centres a group of a picture and its count label on the group's parent: the group moves to
// x = -(label x + label width) / 2, which puts the middle of the picture-to-label span on the parent.
void centreCountGroup(engine::Node* group, const engine::Node* label);

} // namespace menu
