#pragma once

namespace engine {
class Node;
}

class Stage;

// How a mechanism opens its mini-game panel over the stage: the stage's backdrop "stopTouchLayer2" shows and
// the panel goes into the form's panel layer "uiLayer2" above it; when the panel reports back, the backdrop
// hides again. The owner turns its own touch off before and on again after, as its rules say.
namespace panel {

// The panel's place in the panel layer.
constexpr int kPanelZ = 10;

// Shows the backdrop and adds the panel; false, the panel left alone, while no stage with a panel layer is
// open.
bool open(Stage& stage, engine::Node* panel);
// Hides the backdrop.
void closed(Stage& stage);

} // namespace panel
