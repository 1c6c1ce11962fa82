/*
 * Walks from the UI manager to the open adventure form, then to its runner and its heroine, each
 * lookup building on the one before, so a null at one link ends the walk as null.
 */
#include "GUI/Puzzle/Mechanisms/StageAccess.h"

#include "GUI/Puzzle/PuzzleGame.h"
#include "GUI/Puzzle/PuzzleGameForm.h"
#include "GUI/UIManager.h"

PuzzleGameForm* puzzleForm()
{
    if (!UIManager::exists())
        return nullptr;
    return UIManager::instance()->findForm<PuzzleGameForm>(WINDOW_ID_PUZZLE_GAME);
}

PuzzleBaseGame* puzzleRunner()
{
    PuzzleGameForm* form = puzzleForm();
    return form ? form->getGameData() : nullptr;
}

void shakeTheStage()
{
    if (PuzzleGameForm* form = puzzleForm())
        form->sceneShake(PuzzleGameForm::kStrongShake);
}

PuzzleRole* puzzleRole()
{
    PuzzleBaseGame* runner = puzzleRunner();
    return runner ? runner->getRole() : nullptr;
}
