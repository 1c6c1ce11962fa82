#include "GUI/Puzzle/PuzzleGameLevels.h"

#include "GUI/Puzzle/Obstacles/GuideTrigger.h"
#include "GUI/Puzzle/PuzzleGameForm.h"
#include "GUI/Puzzle/PuzzleRole.h"

void PuzzleLevelGame::passGameCall()
{
    setTheWinTouchEnable(false);
    if (PuzzleRole* heroine = getRole())
        heroine->stopWalkAndBeControled();
    if (PuzzleGameForm* stage = getForm())
        stage->successGoToSelectLayer();
}

void PuzzleLevelGame::doGuide(int tag, GuideNodeObsControl* guide)
{
    if (tag != kAltarGuideTag)
        return;
    guideStep = kAltarGuideTag;
    PuzzleRole* heroine = getRole();
    if (heroine)
        heroine->stopWalkAndBeControled();
    setTheWinTouchEnable(false);
    if (PuzzleGameForm* stage = getForm()) {
        stage->setLeftBtnTouchedState(false);
        stage->setRightBtnTouchedState(false);
    }
    if (guide)
        guide->makeJiTanEffected();
    guideStep = 0;
    if (heroine)
        walkRightAlone(heroine->getInitBaseSpeed().y);
}

void PuzzleLevelGame::walkRightAlone(float speedY)
{
    PuzzleRole* heroine = getRole();
    if (!heroine)
        return;
    heroine->SetDirection(DIRECTION_RIGHT);
    heroine->setBaseSpeed({heroine->getZouSpeedx(), speedY});
}

void PuzzleGame8::addToFarLayer2(engine::Node* layer)
{
    if (getGameLevelPart() == 2)
        addFishInLevel8(layer);
}

bool PuzzleGame8::animateFarLayer4(engine::Node* layer)
{
    engine::Node* sea = layer->getChildByName("haiNode");
    if (getGameLevelPart() != 1 || !sea)
        return false;
    startSeaInLevel8(sea);
    return true;
}
