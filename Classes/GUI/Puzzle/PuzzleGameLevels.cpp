/*
 * Carries out what the level runners add to the base game: passing the stage, the altar step, the
 * moving layers of level 8 and the talks of level 12. The runners act on the heroine and on the
 * form, which takes over once a stage is passed. In level 12 a mechanism asks for a talk by
 * number, and the function attached to the end of that talk finds the mechanism again and lets it
 * continue.
 */
#include "GUI/Puzzle/PuzzleGameLevels.h"

#include "GUI/Puzzle/Obstacles/GuideTrigger.h"
#include "GUI/Puzzle/PuzzleDialogueManager.h"
#include "GUI/Puzzle/PuzzleGameForm.h"
#include "GUI/Puzzle/PuzzleObses12/FinaleInLevel12.h"
#include "GUI/Puzzle/PuzzleObses12/TimeGateInLevel12.h"
#include "GUI/Puzzle/PuzzleRole.h"

#include <string>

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
    // The step reads 2 only while `makeJiTanEffected` runs; it is back at 0 before she starts to
    // walk.
    guideStep = kAltarGuideTag;
    PuzzleRole* heroine = getRole();
    if (heroine)
        heroine->stopWalkAndBeControled();
    setTheWinTouchEnable(false);
    if (PuzzleGameForm* stage = getForm()) {
        // Input is already off, so the arrows are shown released here in case one was held.
        stage->setLeftBtnTouchedState(false);
        stage->setRightBtnTouchedState(false);
    }
    if (guide)
        guide->makeJiTanEffected();
    guideStep = 0;
    if (heroine)
        walkRightAlone(heroine->getInitBaseSpeed().y);
}

// The caller chooses only the vertical speed; the horizontal one is her own walking speed.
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

// Returns true only when the sea was started: in part 1, with a child named "haiNode" in the
// layer.
bool PuzzleGame8::animateFarLayer4(engine::Node* layer)
{
    engine::Node* sea = layer->getChildByName("haiNode");
    if (getGameLevelPart() != 1 || !sea)
        return false;
    startSeaInLevel8(sea);
    return true;
}

void PuzzleGame12::talk(int id, const engine::Vec2& position)
{
    if (id < kFirstTalk || id > kLastTalk)
        return;
    // Sections follow the talk number: talk 3 gives 830 + 3 - 1, so "puzzle_832".
    const std::string section = "puzzle_" + std::to_string(kFirstSection + id - kFirstTalk);
    startDialogue(section.c_str(), position, id == kLastTalk);
    if (PuzzleDialogueManager* player = getDialogueManager())
        player->setEndDialogueCall(endOfTalk(id));
}

// The end of a talk whose mechanism is missing from the map, or of another kind, is reported and does nothing.
template <class T> T* PuzzleGame12::storyMechanism(const char* name)
{
    auto* found = dynamic_cast<T*>(getObsInPickArr(name));
    if (!found)
        reportMapFault(name, "", "no story mechanism of that name among the triggers for the end of its talk");
    return found;
}

// The mechanism is looked up when the talk ends, not when it starts. The returned functions
// capture this runner, so it must still exist by then.
std::function<void()> PuzzleGame12::endOfTalk(int id)
{
    const auto gate = [this] { return storyMechanism<ShiKongMenInLevel12ObsControl>(kGateName); };
    const auto finale = [this] { return storyMechanism<TheEndInLevel12ObsControl>(kFinaleName); };
    switch (id) {
    case 1:
    case 2:
        return [gate] {
            if (auto* found = gate())
                found->setTheTouchEnabled(true);
        };
    case 3:
        return [finale] {
            if (auto* found = finale())
                found->setTheTouchEnabled(true);
        };
    case 4:
        return [finale] {
            if (auto* found = finale()) {
                found->yinji12ChuXian();
                found->setTheTouchEnabled(true);
            }
        };
    case 5:
        return [finale] {
            if (auto* found = finale()) {
                found->yinji6ChuXian();
                found->setTheTouchEnabled(true);
            }
        };
    case 6:
        return [finale] {
            if (auto* found = finale()) {
                found->setTheTouchEnabled(true);
                found->NvWuZaiCiChuXian();
            }
        };
    case 7:
        // Talks 7 and 8 start the finale's next scene without turning its touch on, unlike talks 3
        // to 6.
        return [finale] {
            if (auto* found = finale())
                found->longzizhakai();
        };
    case 8:
        return [finale] {
            if (auto* found = finale())
                found->NvWuTaoPao();
        };
    case 9:
        // The last talk has an end that does nothing, which differs from the empty function
        // returned for an id that is no talk.
        return [] {};
    default:
        return nullptr;
    }
}
