// Level 1's tutorial. Each guide step stops the heroine, plays its dialogue and then shows what to press or
// touch; the player's answer (an arrow, the up button, the taught mechanism) ends the step. A step is met
// until its saved key says it was seen, so a death or a restart replays only what is left.

#include "GUI/Puzzle/PuzzleGameLevels.h"

#include "Actions/Actions.h"
#include "Core/Director.h"
#include "Data/SaveManager.h"
#include "GUI/Controls/BlackEdgeControl.h"
#include "GUI/Controls/TouchTiShiControl.h"
#include "GUI/Puzzle/Mechanisms/Tutorial.h"
#include "GUI/Puzzle/Obstacles/GuideTrigger.h"
#include "GUI/Puzzle/PuzzleDialogueManager.h"
#include "GUI/Puzzle/PuzzleGameForm.h"
#include "GUI/Puzzle/PuzzlePublic.h"
#include "GUI/Puzzle/PuzzleRole.h"
#include "Ui/Button.h"
#include "Ui/ImageView.h"

namespace {

constexpr int kLetterboxZ = 1000;
constexpr int kFormHintZ = 100;
constexpr int kWorldHintZ = 1000;
constexpr float kLetterboxLeaveDelay = 0.1f;

// A step that teaches one mechanism: its key, its dialogue, the hint at the guide's hand and the mechanism
// whose touch the end of the dialogue switches on (none for the rolling rock, which needs no touch). A hint
// turned by some degrees shows its gesture along the mechanism's track.
struct MechanismStep {
    int tag;
    const char* key;
    const char* dialogue;
    TouchTiShiType hint;
    TouchTiShiPos hintText;
    const char* mechanism;
    bool solid;
    float hintTurn = 0;
};

// The swing's seat runs sideways along its rope: its swipe hint is turned from down to the right.
constexpr float kAlongTheRope = -90;
// Where the turned hint's text box stands from the hand's spot, read level, above her head on the near bank.
constexpr engine::Vec2 kTurnedBoxPlace{-40, 170};

constexpr MechanismStep kMechanismSteps[] = {
    {tutorial::STEP_TABLET, tutorial::kTabletFlag, "puzzle_103", TOUCH_TISHI_TAP, TOUCH_TISHI_POS_UP_LEFT,
        tutorial::kTabletName, true},
    {tutorial::STEP_BRIDGE, tutorial::kBridgeFlag, "puzzle_104", TOUCH_TISHI_TAP, TOUCH_TISHI_POS_LEFT,
        tutorial::kBridgeName, true},
    {tutorial::STEP_SWING, tutorial::kSwingFlag, "puzzle_105", TOUCH_TISHI_SWIPE_DOWN, TOUCH_TISHI_POS_UP_LEFT,
        tutorial::kSwingName, true, kAlongTheRope},
    {tutorial::STEP_WHEEL, tutorial::kWheelFlag, "puzzle_106", TOUCH_TISHI_CIRCLE, TOUCH_TISHI_POS_UP_LEFT,
        tutorial::kWheelName, true},
    {tutorial::STEP_ROLLING_ROCK, tutorial::kRollingRockFlag, "puzzle_107", TOUCH_TISHI_TAP, TOUCH_TISHI_POS_UP_LEFT,
        nullptr, true},
    {tutorial::STEP_LAMP, tutorial::kLampFlag, "puzzle_108", TOUCH_TISHI_TAP, TOUCH_TISHI_POS_UP_LEFT,
        tutorial::kLampName, false},
};

const MechanismStep* mechanismStep(int tag)
{
    for (const MechanismStep& step : kMechanismSteps)
        if (step.tag == tag)
            return &step;
    return nullptr;
}

bool saved(const std::string& key)
{
    return SaveManager::instance()->GetDataBoolForKey(key, false);
}

void save(const char* key)
{
    SaveManager::instance()->SaveDataBoolForKey(key, true);
}

// Turns a hint that already stands in its parent, and turns its text box back so that it reads level at
// `boxPlace` from the hint's spot, in the parent's units.
void turnHint(TouchTiShiControl* hint, float degrees, engine::Vec2 boxPlace)
{
    engine::Node* box = hint->getTextBox();
    engine::Node* parent = hint->getParent();
    if (!box || !parent)
        return;
    hint->setRotation(degrees);
    box->setRotation(-degrees);
    hint->setTextBoxPlace(hint->convertToNodeSpace(parent->convertToWorldSpace(hint->getPosition() + boxPlace)));
    hint->keepTextBoxOnScreen();
}

} // namespace

bool PuzzleGame1::init(int levelNumber, int part)
{
    if (!PuzzleLevelGame::init(levelNumber, part))
        return false;
    parallaxOn = false;
    return true;
}

void PuzzleGame1::onTouchUp()
{
    if (guideStep == tutorial::STEP_UP_BUTTON) {
        endGuideStep();
        guideTiaoYue();
        return;
    }
    PuzzleLevelGame::onTouchUp();
}

void PuzzleGame1::onTouchRight()
{
    if (guideStep == tutorial::STEP_RIGHT_ARROW)
        endGuideStep();
    PuzzleLevelGame::onTouchRight();
}

void PuzzleGame1::doGuide(int tag, GuideNodeObsControl* guide)
{
    switch (tag) {
    case tutorial::STEP_LETTERBOX:
        if (!saved(tutorial::kLetterboxFlag))
            showLetterbox();
        return;
    case tutorial::STEP_RIGHT_ARROW:
        if (!saved(tutorial::kLetterboxFlag))
            teachRightArrow(guide);
        return;
    case tutorial::STEP_UP_BUTTON:
        if (!saved(tutorial::kUpButtonFlag))
            teachUpButton(guide);
        return;
    case tutorial::STEP_ARROWS_BACK:
        if (!saved(tutorial::kUpButtonFlag))
            giveBackArrows();
        return;
    case tutorial::STEP_END:
        endTutorial(guide);
        return;
    default:
        if (const MechanismStep* step = mechanismStep(tag); step && !saved(step->key))
            teachMechanism(tag, guide);
        return;
    }
}

void PuzzleGame1::stopForStep(int tag)
{
    guideStep = tag;
    if (PuzzleRole* heroine = getRole())
        heroine->stopWalkAndBeControled();
}

void PuzzleGame1::releaseArrows()
{
    if (PuzzleGameForm* stage = getForm()) {
        stage->setLeftBtnTouchedState(false);
        stage->setRightBtnTouchedState(false);
    }
}

void PuzzleGame1::playStepDialogue(const char* dialogue, GuideNodeObsControl* guide, std::function<void()> then)
{
    engine::Vec2 girl = guide ? guide->getDreamPos() : engine::Vec2{};
    startDialogue(dialogue, girl, true);
    if (PuzzleDialogueManager* player = getDialogueManager())
        player->setEndDialogueCall(std::move(then));
}

void PuzzleGame1::showLetterbox()
{
    guideStep = tutorial::STEP_LETTERBOX;
    setTheWinTouchEnable(false);
    if (PuzzleRole* heroine = getRole())
        walkRightAlone(heroine->getBaseSpeed().y);
    PuzzleGameForm* stage = getForm();
    BlackEdgeControl* bars = BlackEdgeControl::createInst();
    if (stage && bars) {
        blackEdge = bars;
        stage->addChild(bars, kLetterboxZ);
        bars->setPosition(0, tallWindowMargin(engine::Director::instance().getWinSize().height));
        bars->showBlackEdge();
        bars->setEndCallLinstener([this, bars] {
            bars->runAction(engine::sequence(engine::delayTime(kLetterboxLeaveDelay), engine::removeSelf()));
            blackEdge = nullptr;
        });
    }
    guideStep = 0;
}

void PuzzleGame1::teachRightArrow(GuideNodeObsControl* guide)
{
    stopForStep(tutorial::STEP_RIGHT_ARROW);
    setTheWinTouchEnable(false);
    playStepDialogue("puzzle_101", guide, [this] {
        if (BlackEdgeControl* bars = blackEdge.get())
            bars->hideBlackEdge();
        PuzzleGameForm* stage = getForm();
        if (stage && !saved(PuzzlePublic::passedGuideKey(getGameLevel()))) {
            stage->setRightBtnVisible(true);
            stage->setRightBtnAble(true);
            addHintToForm(stage->getArrowPicture(false, false));
        }
        setTheWinTouchEnable(true);
        save(tutorial::kLetterboxFlag);
    });
}

void PuzzleGame1::teachUpButton(GuideNodeObsControl* guide)
{
    stopForStep(tutorial::STEP_UP_BUTTON);
    if (PuzzleGameForm* stage = getForm()) {
        stage->setRightBtnTouchedState(false);
        stage->setDirectionState(ArrowHold::None);
    }
    setTheWinTouchEnable(false);
    playStepDialogue("puzzle_102", guide, [this] {
        if (PuzzleGameForm* stage = getForm()) {
            stage->getUpBtn()->setVisible(true);
            stage->setRightBtnAble(false);
            addHintToForm(stage->getUpBtn());
        }
        setTheWinTouchEnable(true);
    });
}

void PuzzleGame1::giveBackArrows()
{
    stopForStep(tutorial::STEP_ARROWS_BACK);
    if (PuzzleGameForm* stage = getForm()) {
        stage->setRightBtnAble(true);
        stage->setLeftBtnVisible(true);
        stage->setLeftBtnAble(true);
    }
    setTheWinTouchEnable(true);
    save(tutorial::kUpButtonFlag);
    guideStep = 0;
}

void PuzzleGame1::teachMechanism(int tag, GuideNodeObsControl* guide)
{
    const MechanismStep& step = *mechanismStep(tag);
    stopForStep(step.tag);
    setTheWinTouchEnable(false);
    releaseArrows();
    engine::Vec2 hand = guide ? guide->getHandPos() : engine::Vec2{};
    playStepDialogue(step.dialogue, guide, [this, &step, hand] {
        if (!step.mechanism) {
            guideStep = 0;
            setTheWinTouchEnable(true);
            save(step.key);
            return;
        }
        if (TouchTiShiControl* hint = TouchTiShiControl::createInst(step.hint, step.hintText)) {
            hint->setPosition(hand);
            getWorldHolder()->addChild(hint, kWorldHintZ);
            if (step.hintTurn != 0)
                turnHint(hint, step.hintTurn, kTurnedBoxPlace);
            touchHint = hint;
        }
        setTheWinTouchEnable(true);
        BaseObsControl* mechanism = step.solid ? getObsInColArr(step.mechanism) : getObsInPickArr(step.mechanism);
        if (mechanism)
            mechanism->setTheTouchEnabled(true);
        save(step.key);
    });
}

void PuzzleGame1::endTutorial(GuideNodeObsControl* guide)
{
    stopForStep(tutorial::STEP_END);
    setTheWinTouchEnable(false);
    releaseArrows();
    if (guide)
        guide->makeJiTanEffected();
    auto walkToAltar = [this](bool saveKey) {
        guideStep = 0;
        if (PuzzleRole* heroine = getRole())
            walkRightAlone(heroine->getInitBaseSpeed().y);
        if (saveKey)
            save(tutorial::kEndFlag);
    };
    if (saved(tutorial::kEndFlag)) {
        walkToAltar(false);
        return;
    }
    playStepDialogue("puzzle_109", guide, [walkToAltar] { walkToAltar(true); });
}

void PuzzleGame1::addHintToForm(engine::Node* target)
{
    PuzzleGameForm* stage = getForm();
    if (!stage || !target || !target->getParent())
        return;
    TouchTiShiControl* hint = TouchTiShiControl::createInst(TOUCH_TISHI_TAP, TOUCH_TISHI_POS_UP_LEFT);
    if (!hint)
        return;
    hint->setPosition(stage->convertToNodeSpace(target->getParent()->convertToWorldSpace(target->getPosition())));
    stage->addChild(hint, kFormHintZ);
    // The hints of the arrows and the up button stand by the screen's edges.
    hint->keepTextBoxOnScreen();
    touchHint = hint;
}
