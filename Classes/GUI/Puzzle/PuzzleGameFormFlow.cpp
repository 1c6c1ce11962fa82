// The adventure form's hand-offs: the opening fade and start, death and revive, pause and resume, the scene
// shake, the hint layer, and the three ways out: the pass, giving up, and a new form for a restart or the
// next part.

#include "GUI/Puzzle/PuzzleGameForm.h"

#include "Actions/Actions.h"
#include "Animation/SkeletonAnimation.h"
#include "AppDelegate/SceneManager.h"
#include "Common/SoundManage.h"
#include "Core/Log.h"
#include "Data/SaveManager.h"
#include "Entity/EntityMgr.h"
#include "Entity/Player.h"
#include "GUI/Menu/ReviveForm.h"
#include "GUI/Play/PauseForm.h"
#include "GUI/Play/ResultForm.h"
#include "GUI/Puzzle/Mechanisms/Tutorial.h"
#include "GUI/Puzzle/PuzzleGame.h"
#include "GUI/Puzzle/PuzzlePublic.h"
#include "GUI/Puzzle/PuzzleRole.h"
#include "GUI/Puzzle/PuzzleTipLayer.h"
#include "GUI/UIFactory.h"
#include "Render/ParticleSystem.h"
#include "Ui/Button.h"
#include "Ui/Timeline.h"
#include "Ui/TimelineAction.h"

#include <string>

namespace {

// The names the form's timeline is driven by: `onEnter` plays the first animation, `showGrayThen`
// the second, and `onFrameCall` compares a frame's event with the two end names. An event spelled
// differently in the layout leaves its stored call unrun.
constexpr const char* kFadeGrayAnim = "fadeGrayAnim";
constexpr const char* kToMainSceneAnim = "ToMainSceneAnim";
constexpr const char* kEndFadeGray = "endFadeGray";
constexpr const char* kEndToMainScene = "endToMainSceneAnim";
constexpr int kWeatherZ = 1;
constexpr uint8_t kOpaque = 255;

// The weather of a level part, by level number: the file and where its emitter stands (fractions of the
// window, and a rise above the top).
struct Weather {
    const char* file;
    float x;
    float y;
    float rise;
};

// Null means no weather. The result points at static constants, so it stays valid after the
// return. Levels 6 to 8 also look at the part: level 6 has rain in part 1, dust in part 3 and
// nothing in part 2.
const Weather* weatherOf(int levelNumber, int part)
{
    static constexpr Weather kFireflies{"yinghuochong.plist", 0.5f, 1, 0};
    static constexpr Weather kRain{"xiayu.plist", 0.5f, 1, 0};
    static constexpr Weather kDust{"huichen.plist", 0.5f, 0, 0};
    static constexpr Weather kSnow{"xiaxue.plist", 0.5f, 1, 0};
    // With x 0, y 1 and rise 300, `addWeather` puts this emitter at the left edge, 300 units above
    // the top of the window.
    static constexpr Weather kBlossom{"yinghua.plist", 0, 1, 300};
    static constexpr Weather kBubbles{"paopao.plist", 0.5f, 0, 0};
    switch (levelNumber) {
    case 1:
    case 2:
        return &kFireflies;
    case 3:
    case 9:
        return &kRain;
    case 4:
        return &kDust;
    case 5:
        return &kSnow;
    case 6:
        return part == 1 ? &kRain : part == 3 ? &kDust : nullptr;
    case 7:
        return part == 1 ? &kBlossom : nullptr;
    case 8:
        return part == 2 ? &kBubbles : nullptr;
    default:
        return nullptr;
    }
}

bool savedBool(const std::string& key)
{
    return SaveManager::instance()->GetDataBoolForKey(key, false);
}

// Does nothing without a runner, a heroine or a skeleton, so the delayed calls can use it
// unchecked.
void setTimeScale(PuzzleBaseGame* game, float scale)
{
    PuzzleRole* heroine = game ? game->getRole() : nullptr;
    if (heroine && heroine->getSkeleton())
        heroine->getSkeleton()->setTimeScale(scale);
}

engine::Node* currentScene()
{
    return SceneManager::instance()->getCurrScene();
}

} // namespace

// The wait runs as an action of the form itself. The calls passed in capture `this`, so they rely
// on the wait not outliving the form.
void PuzzleGameForm::delay(float seconds, std::function<void()> call)
{
    runAction(engine::sequence(engine::delayTime(seconds), engine::call(std::move(call))));
}

void PuzzleGameForm::onEnter()
{
    Form::onEnter();
    // A form enters its stage once; the runner it built stays for its whole life.
    if (runner)
        return;
    if (grayLayer)
        grayLayer->setVisible(true);
    // Set before the animation starts, so that its end event finds the call and the gray layer is
    // hidden once the fade is over.
    setCallAfterFadeGrayLayer([this] {
        if (grayLayer)
            grayLayer->setVisible(false);
    });
    if (timeline)
        timeline->play(kFadeGrayAnim, false);
    Player* player = EntityMgr::instance()->pPlayer();
    if (!engine::logAssert(player != nullptr, "PuzzleGameForm::onEnter there is no player"))
        return;
    // The player's level counts from 0 and `playGame` takes it from 1, so a stored 0 plays level
    // 1. The part is passed as it is.
    playGame(player->getCurrLevel() + 1, player->getCurrLevelPart());
}

void PuzzleGameForm::onExit()
{
    Form::onExit();
}

void PuzzleGameForm::update(float dt)
{
    if (runner)
        runner->onUpdate(dt);
}

// Builds the stage but does not step it: the runner exists from here on, while input and the frame
// step wait for `startGame`. The order matters, because `hideArrowsForTutorial` reads the
// `gameLevel` set on the first line. Weather and runner take the unmapped level number.
void PuzzleGameForm::playGame(int levelNumber, int part)
{
    gameLevel = PuzzlePublic::getGameLevelByGuanQiaLevel(levelNumber);
    levelPart = part;
    addWeather(levelNumber, part, uiLayer);
    setGameData(PuzzleBaseGame::create(levelNumber, part));
    hideArrowsForTutorial();
    runner->showTheRectImage(false);
    if (part == 1) {
        // Part 1 waits 2.5 seconds and also sets the heroine's animation to normal speed; later
        // parts wait 1 second.
        delay(kFirstPartStartDelay, [this] {
            setTimeScale(runner.get(), 1);
            startGame();
        });
    } else {
        delay(kLaterPartStartDelay, [this] { startGame(); });
    }
}

void PuzzleGameForm::addWeather(int levelNumber, int part, engine::Node* layer)
{
    const Weather* weather = weatherOf(levelNumber, part);
    if (!weather || !layer)
        return;
    engine::ParticleSystem* particles = engine::ParticleSystem::create(std::string("Particle/") + weather->file);
    if (!particles)
        return;
    layer->addChild(particles, kWeatherZ);
    particles->setPosition(windowSize.width * weather->x, windowSize.height * weather->y + weather->rise);
}

void PuzzleGameForm::hideArrowsForTutorial()
{
    // The tutorial hides controls only until its level has been won once, when `showResult` saves
    // this key.
    if (gameLevel != tutorial::kTutorialLevel || savedBool(PuzzlePublic::passedGuideKey(gameLevel)))
        return;
    // The two flags are tested apart, and a missing one reads as false. A fresh save hides the
    // arrows and the up button; with only the letterbox flag saved, the arrows stay and the up
    // button is still hidden.
    if (!savedBool(tutorial::kLetterboxFlag)) {
        setLeftBtnVisible(false);
        setRightBtnVisible(false);
        setLeftBtnAble(false);
        setRightBtnAble(false);
    }
    if (!savedBool(tutorial::kUpButtonFlag))
        upBtn->setVisible(false);
}

// The frame step begins here, so `update` does not drive the runner during the opening.
void PuzzleGameForm::startGame()
{
    started = true;
    setWinTouchEnabel(true);
    scheduleUpdate();
}

// Both arrows are shown released because input goes off while a finger may still be on one.
// Unscheduling stops only the frame step; the wait before the revive dialog is an action and still
// runs out.
void PuzzleGameForm::roleDiedCall(float seconds)
{
    setWinTouchEnabel(false);
    unscheduleUpdate();
    setLeftBtnTouchedState(false);
    setRightBtnTouchedState(false);
    if (PuzzleRole* heroine = runner ? runner->getRole() : nullptr)
        heroine->roleDied();
    delay(seconds, [this] {
        setTimeScale(runner.get(), 1);
        if (ReviveForm* revive = UIFactory::instance()->showReviveForm())
            currentScene()->addChild(revive, kReviveFormZ);
    });
}

// Brings back the frame step only. Input, switched off in `roleDiedCall`, stays off until
// `roleFuHuo` has waited its 2.5 seconds.
void PuzzleGameForm::noticeCallRoleRelive()
{
    scheduleUpdate();
    if (runner)
        runner->roleDiedColImmediatelyObs1(0);
}

void PuzzleGameForm::roleFuHuo()
{
    delay(kReviveHandBackDelay, [this] {
        setTimeScale(runner.get(), 1);
        if (PuzzleRole* heroine = runner ? runner->getRole() : nullptr) {
            // Her starting speed, the playing state and an empty ride are restored before input
            // comes back, so the player's first touch meets her in a normal state.
            heroine->setBaseSpeed(heroine->getInitBaseSpeed());
            heroine->setRoleState(PUZZLE_ROLE_PLAYING);
        }
        if (runner)
            runner->setRideObstacle(nullptr);
        setWinTouchEnabel(true);
    });
}

// Stops input and the frame step but not the form's actions, which `successGoToSelectLayer` needs
// for the wait that follows.
void PuzzleGameForm::stopStage()
{
    setWinTouchEnabel(false);
    unscheduleUpdate();
}

// The call does not run here: it is stored, and `onFrameCall` runs it when the animation reaches
// its end event. It is stored before the animation is played for that reason.
void PuzzleGameForm::showGrayThen(std::function<void()> call)
{
    if (grayLayer)
        grayLayer->setVisible(true);
    setCallAfterGrayLayerShow(std::move(call));
    if (timeline)
        timeline->play(kToMainSceneAnim, false);
}

void PuzzleGameForm::successGoToSelectLayer()
{
    stopStage();
    if (runner)
        runner->sucessSaveShiQuProp();
    // The steps run in a chain: 2 seconds on the stopped stage, the gray animation, 0.1 seconds
    // more, then the result form.
    delay(kPassToGrayDelay,
        [this] { showGrayThen([this] { delay(kGrayToResultDelay, [this] { showResult(true, kDialogZ); }); }); });
}

void PuzzleGameForm::noticeCallGameFailure()
{
    showGrayThen([this] { showResult(false, kLostResultZ); });
}

// The win flag is set before the result form is made, and it also makes `pauseGame` refuse from
// then on. If no form comes back, the rest is skipped, including the saved guide key.
void PuzzleGameForm::showResult(bool won, int z)
{
    if (Player* player = EntityMgr::instance()->pPlayer())
        player->setbGameWin(won);
    ResultForm* result = UIFactory::instance()->showResultForm();
    if (!result)
        return;
    if (runner)
        runner->showTheResultFormCall();
    currentScene()->addChild(result, z);
    if (won)
        SaveManager::instance()->SaveDataBoolForKey(PuzzlePublic::passedGuideKey(gameLevel), true);
}

// Static, with the scene passed in, because both callers have already removed the old form and its
// members must not be touched.
void PuzzleGameForm::replaceByNewForm(engine::Node* scene)
{
    if (Form* next = UIFactory::instance()->showPuzzleGameForm(); next && scene)
        scene->addChild(next);
}

void PuzzleGameForm::goToNextPart(int part)
{
    stopStage();
    showGrayThen([this, part] {
        // The part is stored before the new form is added, since that form reads it from the
        // player in `onEnter`.
        if (Player* player = EntityMgr::instance()->pPlayer())
            player->setCurrLevelPart(static_cast<ELevelPart>(part));
        // This form is gone after the removal; only the copied part and the singletons are used after it.
        removeFromParentAndCleanup(true);
        replaceByNewForm(currentScene());
    });
}

void PuzzleGameForm::restartGame()
{
    stopStage();
    if (grayLayer) {
        grayLayer->setVisible(true);
        grayLayer->setOpacity(kOpaque);
    }
    removeFromParentAndCleanup(true);
    // The player's data is reset before the new form is added, because its `onEnter` reads the
    // level and part from there.
    if (Player* player = EntityMgr::instance()->pPlayer())
        player->initCurrData();
    replaceByNewForm(currentScene());
}

void PuzzleGameForm::goToNextGame()
{
    SceneManager::instance()->onStatusChanged(SCENE_SELECT);
    removeFromParentAndCleanup(true);
}

void PuzzleGameForm::pauseGame()
{
    Player* player = EntityMgr::instance()->pPlayer();
    // No pause once the game is won or while the revive or result form is open.
    if ((player && player->getbGameWin()) || UIManager::instance()->findForm(WINDOW_ID_REVIVE)
        || UIManager::instance()->findForm(WINDOW_ID_RESULT))
        return;
    // The form and the mid layer's tree are held separately, and `resumeGame` must release the
    // same two. The dialog is added to the scene, outside both.
    pause();
    PuzzlePublic::pauseNodeAndChildren(midLayer);
    if (PauseForm* paused = UIFactory::instance()->showPauseForm())
        currentScene()->addChild(paused, kDialogZ);
}

void PuzzleGameForm::resumeGame()
{
    resume();
    PuzzlePublic::resumeNodeAndChildren(midLayer);
}

void PuzzleGameForm::sceneShake(int kind)
{
    // Each row of vertical moves adds up to zero, so the layer ends where it began: -5 + 10 - 8 +
    // 5 - 2 = 0 over 0.16 seconds, and -3 + 5 - 4 + 3 - 1 = 0 over 0.09. Keep that sum when
    // changing a row.
    static const std::vector<std::pair<float, float>> kMoves[2] = {
        {{-5, 0.02f}, {10, 0.05f}, {-8, 0.05f}, {5, 0.02f}, {-2, 0.02f}},
        {{-3, 0.01f}, {5, 0.03f}, {-4, 0.03f}, {3, 0.01f}, {-1, 0.01f}},
    };
    if ((kind != kStrongShake && kind != kLightShake) || !midLayer)
        return;
    // A shake cut short leaves the layer off its place, for example at -5 after the first strong
    // move. Without the reset, the next shake would start and end there.
    if (midLayer->getActionByTag(kShakeTag)) {
        midLayer->stopActionByTag(kShakeTag);
        midLayer->setPosition(0, 0);
    }
    std::vector<engine::FiniteTimeAction*> moves;
    for (auto [dy, seconds] : kMoves[kind - kStrongShake])
        moves.push_back(engine::moveBy(seconds, {0, dy}));
    engine::Action* shake = engine::sequence(moves);
    shake->setTag(kShakeTag);
    midLayer->runAction(shake);
}

void PuzzleGameForm::addTipLayer(int tipId)
{
    SoundManage::instance()->pauseSound();
    engine::Node* holder = engine::Node::create();
    if (PuzzleTipLayer* layer = PuzzleTipLayer::createInst(tipId))
        holder->addChild(layer, kTipLayerZ);
    addChild(holder, kTipLayerZ);
    pause();
    PuzzlePublic::pauseNodeAndChildren(midLayer);
}

void PuzzleGameForm::onFrameCall(engine::Frame* frame)
{
    auto* event = dynamic_cast<engine::EventFrame*>(frame);
    if (!event)
        return;
    // A callback may remove this form, and its members with it: the copy is what runs.
    std::function<void()> call;
    if (event->getEvent() == kEndToMainScene)
        call = grayShownCall;
    else if (event->getEvent() == kEndFadeGray)
        call = grayFadedCall;
    // An event with no stored call is ignored. A call stays stored after it has run, until it is
    // replaced or cleared.
    if (call)
        call();
}

void PuzzleGameForm::setCallAfterGrayLayerShow(std::function<void()> call)
{
    grayShownCall = std::move(call);
}

void PuzzleGameForm::clearCallAfterGrayLayerShow()
{
    grayShownCall = nullptr;
}

void PuzzleGameForm::setCallAfterFadeGrayLayer(std::function<void()> call)
{
    grayFadedCall = std::move(call);
}

void PuzzleGameForm::clearCallAfteFadeGrayLayer()
{
    grayFadedCall = nullptr;
}
