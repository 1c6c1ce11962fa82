/*
 * Passes each obstacle's request on to the adventure form or to the game it plays, looking both up
 * anew for every call. With no live form, lookups give null, 0 or false and commands do nothing,
 * so callers need no check before a command but must check returned pointers. Sound requests go
 * straight to the sound manager and don't depend on the form. The one state kept between calls is
 * the count behind holdControls, which ties overlapping holds to the form they were taken from.
 */
#include "GUI/Puzzle/RunningStage.h"

#include "Common/SoundManage.h"
#include "GUI/Puzzle/Mechanisms/ControlsHold.h"
#include "GUI/Puzzle/PuzzleGame.h"
#include "GUI/Puzzle/PuzzleGameForm.h"
#include "GUI/Puzzle/PuzzleRole.h"
#include "GUI/UIManager.h"
#include "Ui/Button.h"

namespace {

// A form being destroyed still answers its weak handles while its children go; it takes no more calls.
PuzzleGameForm* alive(PuzzleGameForm* form)
{
    return form && form->getReferenceCount() > 0 ? form : nullptr;
}

// The button may be missing from the form, in which case there is nothing to switch.
void switchUpButton(PuzzleGameForm& form, bool on)
{
    if (engine::Button* up = form.getUpBtn())
        up->setTouchEnabled(on);
}

} // namespace

RunningStage& RunningStage::instance()
{
    static RunningStage stage;
    return stage;
}

PuzzleGameForm* RunningStage::form()
{
    // Asks whether the manager exists before reaching for it, so a call without one gets null like
    // a call without a form.
    if (!UIManager::exists())
        return nullptr;
    // The window slot can still name a form whose reference count has dropped to 0. Filtering it
    // here covers runner and everything built on it.
    return alive(UIManager::instance()->findForm<PuzzleGameForm>(WINDOW_ID_PUZZLE_GAME));
}

PuzzleBaseGame* RunningStage::runner()
{
    PuzzleGameForm* shown = form();
    // Null has two sources, no form or a form without a game yet, and callers treat both alike.
    return shown ? shown->getGameData() : nullptr;
}

PuzzleRole* RunningStage::heroine() const
{
    PuzzleBaseGame* game = runner();
    return game ? game->getRole() : nullptr;
}

BaseObsControl* RunningStage::solid(const std::string& name) const
{
    PuzzleBaseGame* game = runner();
    return game ? game->getObsInColArr(name) : nullptr;
}

BaseObsControl* RunningStage::trigger(const std::string& name) const
{
    PuzzleBaseGame* game = runner();
    return game ? game->getObsInPickArr(name) : nullptr;
}

void RunningStage::addTrigger(BaseObsControl* obstacle)
{
    if (PuzzleBaseGame* game = runner())
        game->addObsToPickArr(obstacle);
}

engine::Node* RunningStage::terrainEdge(const std::string& name) const
{
    PuzzleBaseGame* game = runner();
    return game ? game->getDiXingByName(name) : nullptr;
}

void RunningStage::setTerrainEdgeOn(engine::Node* edge, bool on)
{
    if (PuzzleBaseGame* game = runner())
        game->setDiXingEffect(edge, on);
}

// Gives 0 without a stage, which can't be told from a real height of 0; isOpen tells the two
// apart.
float RunningStage::groundHeightAt(float x) const
{
    PuzzleBaseGame* game = runner();
    return game ? game->getPosyByPosx(x) : 0;
}

engine::Node* RunningStage::world() const
{
    PuzzleBaseGame* game = runner();
    return game ? game->getWorldHolder() : nullptr;
}

// A tag of 0 is also the answer when no game runs.
int RunningStage::checkPointTag() const
{
    PuzzleBaseGame* game = runner();
    return game ? game->getCheckPointTag() : 0;
}

void RunningStage::setCheckPoint(int tag, const engine::Vec2& position, float range)
{
    if (PuzzleBaseGame* game = runner())
        game->setSaveNode(tag, position, range);
}

void RunningStage::setParallax(bool on)
{
    if (PuzzleBaseGame* game = runner())
        game->parallaxOn = on;
}

// Shared by the holds taken from one form. controls counts all of them, upButton only those that
// took the up button too, so upButton is never the larger.
struct RunningStage::Takings {
    engine::WeakPtr<PuzzleGameForm> form;
    int controls = 0;
    int upButton = 0;
};

ControlsHold RunningStage::holdControls(Held held)
{
    PuzzleGameForm* shown = form();
    // The empty hold has nothing to give back, and no count was raised for it.
    if (!shown)
        return {};
    // A different form starts from fresh counts. Holds on the earlier form keep their own Takings
    // alive through the shared pointer, so ending them can't lower the new form's counts.
    if (!takings || takings->form.get() != shown)
        takings = std::make_shared<Takings>(Takings{shown});
    const bool upButton = held == Held::ControlsAndUpButton;
    // Only the step from 0 to 1 switches the controls off. If A and then B take them, the count
    // goes 1, 2; ending A leaves 1 and changes nothing, and ending B reaches 0 and gives them
    // back.
    if (takings->controls++ == 0)
        shown->setWinTouchEnabel(false);
    // The test of upButton comes first, so a hold on the controls alone leaves this count
    // untouched.
    if (upButton && takings->upButton++ == 0)
        switchUpButton(*shown, false);
    // The controls go back to this form only: a form that has gone (a restart, a part change) takes nothing back.
    return ControlsHold([taken = takings, upButton] {
        // Looked up when the hold ends, not when it is taken, since the form may have closed in
        // between.
        PuzzleGameForm* still = alive(taken->form.get());
        // The decrement stands before the test of the form, so the count falls even when the form
        // is gone.
        if (--taken->controls == 0 && still)
            still->setWinTouchEnabel(true);
        if (upButton && --taken->upButton == 0 && still)
            switchUpButton(*still, true);
    });
}

void RunningStage::setTouchBlockerShown(bool shown)
{
    if (PuzzleGameForm* screenForm = form())
        if (engine::Node* blocker = screenForm->getStopTouchLayer())
            blocker->setVisible(shown);
}

int RunningStage::playSound(const std::string& name, SoundFinish finish)
{
    return SoundManage::instance()->playSound(name, std::move(finish));
}

void RunningStage::stopSound(const std::string& name)
{
    // Without a sound manager nothing can be playing, so the stop is simply dropped.
    if (SoundManage::exists())
        SoundManage::instance()->stopSound(name);
}

bool RunningStage::isSoundPlaying(const std::string& name) const
{
    return SoundManage::exists() && SoundManage::instance()->findPlaySound(name);
}

void RunningStage::talk(int id, const engine::Vec2& at)
{
    if (PuzzleBaseGame* game = runner())
        game->talk(id, at);
}

void RunningStage::goToNextPart(int part)
{
    if (PuzzleGameForm* shown = form())
        shown->goToNextPart(part);
}

void RunningStage::passGame()
{
    if (PuzzleBaseGame* game = runner())
        game->passGameCall();
}

void RunningStage::killHeroine(float reviveDelay)
{
    if (PuzzleBaseGame* game = runner())
        game->roleDiedColImmediatelyObs(reviveDelay);
}

// A single shake asked of the form itself, unlike startShaking and stopShaking, which go as a pair
// through the game.
void RunningStage::jolt()
{
    if (PuzzleGameForm* shown = form())
        shown->sceneShake(PuzzleGameForm::kStrongShake);
}

void RunningStage::startShaking(bool midLayer)
{
    if (PuzzleBaseGame* game = runner())
        game->startSceneShake(midLayer);
}

void RunningStage::stopShaking()
{
    if (PuzzleBaseGame* game = runner())
        game->stopSceneShake();
}

int RunningStage::guideStep() const
{
    PuzzleBaseGame* game = runner();
    return game ? game->guideStep : 0;
}

void RunningStage::endGuideStep()
{
    if (PuzzleBaseGame* game = runner())
        game->endGuideStep();
}

void RunningStage::reachGuide(int tag, GuideNodeObsControl* guide)
{
    if (PuzzleBaseGame* game = runner())
        game->doGuide(tag, guide);
}

void RunningStage::showTip(int tipId)
{
    if (PuzzleGameForm* shown = form())
        shown->addTipLayer(tipId);
}

engine::Node* RunningStage::screen() const
{
    return form();
}

// False means the panel was not added and is still the caller's to deal with; on true it is a
// child of the form's second UI layer.
bool RunningStage::openPanel(engine::Node* panel, int z)
{
    PuzzleGameForm* shown = form();
    if (!panel || !shown || !shown->getUiLayer2())
        return false;
    // The backdrop is optional: a form without one still opens the panel.
    if (engine::Node* backdrop = shown->getStopTouchLayer2())
        backdrop->setVisible(true);
    shown->getUiLayer2()->addChild(panel, z);
    return true;
}

// Hides the backdrop only. The panel stays in the layer until its owner removes it.
void RunningStage::closePanel()
{
    PuzzleGameForm* shown = form();
    if (shown && shown->getStopTouchLayer2())
        shown->getStopTouchLayer2()->setVisible(false);
}
