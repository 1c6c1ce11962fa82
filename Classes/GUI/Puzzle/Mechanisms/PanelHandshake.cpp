/*
 * Passes a panel's opening and closing on to the stage, at one fixed depth.
 */
#include "GUI/Puzzle/Mechanisms/PanelHandshake.h"

#include "GUI/Puzzle/Mechanisms/Stage.h"

namespace panel {

bool open(Stage& stage, engine::Node* panel)
{
    return stage.openPanel(panel, kPanelZ);
}

void closed(Stage& stage)
{
    stage.closePanel();
}

} // namespace panel
