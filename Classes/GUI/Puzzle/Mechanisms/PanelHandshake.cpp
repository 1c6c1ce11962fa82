#include "GUI/Puzzle/Mechanisms/PanelHandshake.h"

#include "GUI/Puzzle/Mechanisms/StageAccess.h"
#include "GUI/Puzzle/PuzzleGameForm.h"

namespace panel {

bool open(engine::Node* panel)
{
    PuzzleGameForm* form = puzzleForm();
    if (!panel || !form || !form->getUiLayer2())
        return false;
    if (engine::Node* backdrop = form->getStopTouchLayer2())
        backdrop->setVisible(true);
    form->getUiLayer2()->addChild(panel, kPanelZ);
    return true;
}

void closed()
{
    PuzzleGameForm* form = puzzleForm();
    if (form && form->getStopTouchLayer2())
        form->getStopTouchLayer2()->setVisible(false);
}

} // namespace panel
