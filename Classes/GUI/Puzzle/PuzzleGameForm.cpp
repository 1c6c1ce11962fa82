// The adventure form's screen and its input: the layout, the counters, the arrows (one transparent button
// over both pictures), the up button and the keys.

#include "GUI/Puzzle/PuzzleGameForm.h"

#include "AppDelegate/SceneManager.h"
#include "Common/SoundManage.h"
#include "Common/VuqLayout.h"
#include "Core/Director.h"
#include "Core/Notifications.h"
#include "GUI/Controls/GoldControl.h"
#include "GUI/Controls/PropControl.h"
#include "GUI/Controls/ReviveControl.h"
#include "GUI/Controls/TipControl.h"
#include "GUI/Puzzle/PuzzleGame.h"
#include "Input/EventDispatcher.h"
#include "Ui/Button.h"
#include "Ui/ImageView.h"
#include "Ui/LayoutLoader.h"

#include <algorithm>

namespace {

// The play-flow broadcasts the form answers, and its answer to each.
struct Broadcast {
    const char* name;
    void (PuzzleGameForm::*answer)();
};
// The constructor subscribes and the destructor unsubscribes by walking this table, so a new
// broadcast needs just a new row here.
constexpr Broadcast kBroadcasts[] = {
    {"Not_Pause_Game", &PuzzleGameForm::pauseGame},
    {"Not_Resume_Game", &PuzzleGameForm::resumeGame},
    {"Not_again_Game", &PuzzleGameForm::restartGame},
    {"Not_Game_Result", &PuzzleGameForm::noticeCallGameFailure},
    {"Not_Game_Revive", &PuzzleGameForm::noticeCallRoleRelive},
};
// These are distances to the left of the gold counter, not screen positions: with gold at x 900
// the props stand at 750, the tips at 600 and the revives at 450.
constexpr float kPropCounterLeft = 150;
constexpr float kTipCounterLeft = 300;
constexpr float kReviveCounterLeft = 450;
constexpr int kPauseButtonZ = 100;

} // namespace

// The runner frees itself in removeSelf, so deleting it here as well would free it twice.
void PuzzleGameForm::RunnerRelease::operator()(PuzzleBaseGame* game) const
{
    game->removeSelf();
}

PuzzleGameForm::PuzzleGameForm()
    : Creatable(kWindowId)
{
    // The observers below capture this form as a plain pointer, so each must be removed before the
    // form is gone. The answer is copied into the callback and does not depend on the loop
    // variable.
    SceneManager::instance()->removeUnusedTextures();
    for (const Broadcast& broadcast : kBroadcasts)
        engine::Notifications::instance().addObserver(
            this, broadcast.name, [this, answer = broadcast.answer] { (this->*answer)(); });
}

PuzzleGameForm::~PuzzleGameForm()
{
    if (SoundManage::exists())
        SoundManage::instance()->stopAllSound();
    // Released by hand while the form's members and node tree are still intact, because the
    // runner's holders and obstacles live in that tree and removeSelf may still reach them.
    runner.reset();
    for (const Broadcast& broadcast : kBroadcasts)
        engine::Notifications::instance().removeObserver(this, broadcast.name);
}

// Takes ownership: a runner held before is let go through RunnerRelease.
void PuzzleGameForm::setGameData(PuzzleBaseGame* game)
{
    runner.reset(game);
}

void PuzzleGameForm::addToMidLayer(engine::Node* node, int z)
{
    if (midLayer && node)
        midLayer->addChild(node, z);
}

// Uses the runner's own formula, so the interface layers and the world agree on the margin of a
// tall window.
float PuzzleGameForm::tallWindowMargin() const
{
    return PuzzleBaseGame::tallWindowMargin(windowSize.height);
}

// Fails when the layout or one of the widgets checked below is missing. The widgets must be found
// before the listeners are attached, and input is switched off last, when everything that the
// switch touches exists.
bool PuzzleGameForm::init()
{
    if (!Form::init())
        return false;
    rootNode = engine::loadLayout(kLayoutFile);
    if (!rootNode)
        return false;
    addChild(rootNode);
    timeline = engine::loadTimeline(kLayoutFile);
    if (timeline) {
        rootNode->runAction(timeline.get());
        timeline->setFrameEventCallFunc([this](engine::Frame* frame) { onFrameCall(frame); });
    }
    findWidgets();
    // Only these five are required. The arrow pictures, the gray layer, the touch blockers and the
    // pause and tip buttons may be absent, so code that uses them tests for null.
    if (!midLayer || !uiLayer || !arrowButton || !upBtn || !uiLayer2)
        return false;

    arrowButton->addTouchEventListener([this](engine::Widget* sender, engine::Widget::TouchEventType event) {
        onLeftAndRightBtnTouched(sender, event);
    });
    upBtn->addTouchEventListener(
        [this](engine::Widget* sender, engine::Widget::TouchEventType event) { onUpBtnTouched(sender, event); });

    // The listener is registered against this form, and setWinTouchEnabel turns it on and off
    // along with the touch input.
    keyboard = engine::EventListenerKeyboard::create();
    keyboard->onKeyPressed = [this](engine::KeyCode key) { onKeyPressed111(key); };
    keyboard->onKeyReleased = [this](engine::KeyCode key) { onKeyReleased111(key); };
    engine::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(keyboard.get(), this);

    addCounters(uiLayer);

    if (auto* pause = widget<engine::Button>("Button_pause")) {
        pause->setLocalZOrder(kPauseButtonZ);
        // The click sounds on the press, but the pause is posted on the release, so a press that
        // is canceled does not pause. The form hears its own broadcast through kBroadcasts and
        // answers with pauseGame.
        pause->addTouchEventListener([](engine::Widget*, engine::Widget::TouchEventType event) {
            if (event == engine::Widget::TouchEventType::Began)
                SoundManage::instance()->playSound("button");
            else if (event == engine::Widget::TouchEventType::Ended)
                engine::Notifications::instance().post("Not_Pause_Game");
        });
    }
    if (auto* tip = widget<engine::Button>("tipBtn")) {
        tip->setLocalZOrder(kPauseButtonZ);
        tip->addTouchEventListener(
            [this](engine::Widget* sender, engine::Widget::TouchEventType event) { onTipBtnTouched(sender, event); });
        tip->setVisible(false);
    }
    // The form starts deaf to arrows, up button and walk keys until setWinTouchEnabel(true) is
    // called.
    setWinTouchEnabel(false);
    return true;
}

void PuzzleGameForm::findWidgets()
{
    grayLayer = widget<engine::Node>("grayLayer");
    if (grayLayer)
        grayLayer->setVisible(false);
    midLayer = widget<engine::Node>("midLayer");
    uiLayer = widget<engine::Node>("uiLayer");
    if (uiLayer)
        uiLayer->setPosition(0, tallWindowMargin());
    arrowButton = widget<engine::Button>("uiLayer/lfetAndRightBtn");
    upBtn = widget<engine::Button>("uiLayer/upBtn");
    if (arrowButton)
        arrowButton->setOpacity(0);
    // The up button keeps its distance from the right edge, which a wide window moves out.
    if (upBtn)
        upBtn->setPositionX(windowSize.width - (VuqLayout::kReferenceWidth - upBtn->getPositionX()));
    leftImag1 = widget<engine::ImageView>("uiLayer/leftImag_1");
    leftImag2 = widget<engine::ImageView>("uiLayer/leftImag_2");
    rightImag1 = widget<engine::ImageView>("uiLayer/rightImag_1");
    rightImag2 = widget<engine::ImageView>("uiLayer/rightImag_2");
    // Both sides must be enabled before their pictures are reset, since the two calls that follow
    // return early for a disabled side and would leave the pictures as the layout has them.
    setLeftBtnAble(true);
    setRightBtnAble(true);
    setLeftBtnTouchedState(false);
    setRightBtnTouchedState(false);

    stopTouchLayer2 = widget<engine::Node>("stopTouchLayer2");
    if (stopTouchLayer2)
        stopTouchLayer2->setVisible(false);
    stopTouchLayer = widget<engine::Node>("stopTouchLayer");
    if (stopTouchLayer)
        stopTouchLayer->setLocalZOrder(kTouchBlockerZ);
    uiLayer2 = widget<engine::Node>("uiLayer2");
    if (uiLayer2)
        uiLayer2->setPosition(0, tallWindowMargin());
}

void PuzzleGameForm::addCounters(engine::Node* layer)
{
    // The other counters are placed from the gold counter's position, so without it none is added.
    // Each of the others can be missing without moving its neighbours.
    GoldControl* gold = GoldControl::createInst(GOLD_CTR_RUN);
    if (!gold)
        return;
    layer->addChild(gold, kCounterZ);
    engine::Vec2 at = gold->getPosition();
    if (PropControl* props = PropControl::createInst(PROP_CTR_LEVEL)) {
        props->setPosition(at - engine::Vec2{kPropCounterLeft, 0});
        layer->addChild(props, kCounterZ);
    }
    if (TipControl* tips = TipControl::createInst()) {
        tips->setPosition(at - engine::Vec2{kTipCounterLeft, 0});
        layer->addChild(tips, kCounterZ);
    }
    if (ReviveControl* revives = ReviveControl::createInst()) {
        revives->setPosition(at - engine::Vec2{kReviveCounterLeft, 0});
        layer->addChild(revives, kCounterZ);
    }
}

engine::ImageView* PuzzleGameForm::getArrowPicture(bool left, bool pressed) const
{
    if (left)
        return pressed ? leftImag2 : leftImag1;
    return pressed ? rightImag2 : rightImag1;
}

// The single switch for touch and keys. Turning it off puts the arrow pictures back to unpressed
// but does not tell the runner to stop her; that is left to the caller, as startSceneShake does
// with stopWalkAndBeControled. Repeated calls with true do not start the walk again, because held
// keys are looked at only on the change from off to on.
void PuzzleGameForm::setWinTouchEnabel(bool on)
{
    const bool wasOn = winTouch;
    winTouch = on;
    if (keyboard)
        keyboard->setEnabled(on);
    if (stopTouchLayer)
        stopTouchLayer->setVisible(!on);
    if (!on) {
        setRightBtnTouchedState(false);
        setLeftBtnTouchedState(false);
    } else if (!wasOn) {
        walkByHeldKey();
    }
}

void PuzzleGameForm::walkByHeldKey()
{
    // A walk key pressed while input was off, or held through a death and its revive, went unheard: the one
    // held now, the later if both are, walks her as soon as input is back.
    const std::vector<engine::KeyCode>& held = engine::Director::instance().getEventDispatcher().getKeysDown();
    // Searched from the back, where the latest key is: A, W, D held in that order gives D, while
    // D, A, W passes over W and gives A.
    auto walkKey = std::find_if(held.rbegin(), held.rend(),
        [](engine::KeyCode key) { return key == engine::KeyCode::A || key == engine::KeyCode::D; });
    if (walkKey != held.rend())
        onKeyPressed111(*walkKey);
}

// Whichever way it is called, the pressed picture ends up hidden, so an arrow that is shown again
// comes back unpressed.
void PuzzleGameForm::setLeftBtnVisible(bool visible)
{
    if (leftImag1)
        leftImag1->setVisible(visible);
    if (leftImag2)
        leftImag2->setVisible(false);
}

// A disabled arrow is refused by inArrow and keeps whichever picture it has, as
// setLeftBtnTouchedState then returns early.
void PuzzleGameForm::setLeftBtnAble(bool able)
{
    leftAble = able;
}

void PuzzleGameForm::setLeftBtnTouchedState(bool pressed)
{
    if (!leftAble || !leftImag1 || !leftImag2)
        return;
    leftImag1->setVisible(!pressed);
    leftImag2->setVisible(pressed);
}

void PuzzleGameForm::setRightBtnVisible(bool visible)
{
    if (rightImag1)
        rightImag1->setVisible(visible);
    if (rightImag2)
        rightImag2->setVisible(false);
}

void PuzzleGameForm::setRightBtnAble(bool able)
{
    rightAble = able;
}

void PuzzleGameForm::setRightBtnTouchedState(bool pressed)
{
    if (!rightAble || !rightImag1 || !rightImag2)
        return;
    rightImag1->setVisible(!pressed);
    rightImag2->setVisible(pressed);
}

// Tests the unpressed picture's area even while that picture is hidden behind a press, so the
// touch area stays the same in both states. The point is brought into the picture's own space,
// which is why the plain content size is the right box.
bool PuzzleGameForm::inArrow(bool left, const engine::Vec2& world) const
{
    engine::ImageView* picture = left ? leftImag1 : rightImag1;
    if (!picture || !(left ? leftAble : rightAble))
        return false;
    engine::Vec2 local = picture->convertToNodeSpace(world);
    engine::Size size = picture->getContentSize();
    return engine::Rect{0, 0, size.width, size.height}.containsPoint(local);
}

// Expects Left or Right; any other value would be taken as Right. Sliding straight from one arrow
// to the other comes here without a release in between, so the runner hears only the new
// direction, and setting both pictures clears the old side.
void PuzzleGameForm::holdArrow(ArrowHold hold)
{
    directionState = hold;
    bool left = hold == ArrowHold::Left;
    if (runner) {
        if (left)
            runner->onTouchLeft();
        else
            runner->onTouchRight();
    }
    setLeftBtnTouchedState(left);
    setRightBtnTouchedState(!left);
}

// Leaves directionState alone: the callers set it first, since sliding off and lifting the finger
// end in different states.
void PuzzleGameForm::releaseArrows()
{
    if (runner)
        runner->onUnTouchLeftOrRight();
    setLeftBtnTouchedState(false);
    setRightBtnTouchedState(false);
}

// One finger drives both arrows. Pressing the left one gives Left; sliding into the gap gives
// SlidOff and stops her; sliding on to the right one gives Right and she walks again. A press that
// begins outside both stays None, and its moves are ignored until the finger lifts.
void PuzzleGameForm::onLeftAndRightBtnTouched(engine::Widget* sender, engine::Widget::TouchEventType event)
{
    if (!winTouch)
        return;
    using Event = engine::Widget::TouchEventType;
    switch (event) {
    case Event::Began: {
        engine::Vec2 at = sender->getTouchBeganPosition();
        if (inArrow(true, at))
            holdArrow(ArrowHold::Left);
        else if (inArrow(false, at))
            holdArrow(ArrowHold::Right);
        else
            directionState = ArrowHold::None;
        return;
    }
    case Event::Moved: {
        if (directionState == ArrowHold::None)
            return;
        engine::Vec2 at = sender->getTouchMovePosition();
        if (inArrow(true, at)) {
            if (directionState != ArrowHold::Left)
                holdArrow(ArrowHold::Left);
        } else if (inArrow(false, at)) {
            if (directionState != ArrowHold::Right)
                holdArrow(ArrowHold::Right);
        } else {
            // Kept apart from None so that the same touch can still take up an arrow when it
            // slides back onto one.
            directionState = ArrowHold::SlidOff;
            releaseArrows();
        }
        return;
    }
    case Event::Ended:
    case Event::Canceled:
        directionState = ArrowHold::None;
        releaseArrows();
        return;
    }
}

// She jumps on the press, not on the release. The input switch is tested here, while for the keys
// it is the disabled listener that holds them back.
void PuzzleGameForm::onUpBtnTouched(engine::Widget*, engine::Widget::TouchEventType event)
{
    if (event == engine::Widget::TouchEventType::Began && winTouch && runner)
        runner->onTouchUp();
}

void PuzzleGameForm::onTipBtnTouched(engine::Widget*, engine::Widget::TouchEventType event)
{
    if (event == engine::Widget::TouchEventType::Ended)
        addTipLayer(kTipButtonTipId);
}

// No test of winTouch is needed, as the listener is disabled with it and walkByHeldKey calls this
// only after input is on. Keys go straight to the runner, so the arrow pictures and directionState
// do not change with them.
void PuzzleGameForm::onKeyPressed111(engine::KeyCode key)
{
    if (!runner)
        return;
    switch (key) {
    case engine::KeyCode::W:
        runner->onTouchUp();
        return;
    case engine::KeyCode::A:
        runner->onTouchLeft();
        return;
    case engine::KeyCode::D:
        runner->onTouchRight();
        return;
    default:
        return;
    }
}

// W has no release to pass on, because a jump is a single call made on the press.
void PuzzleGameForm::onKeyReleased111(engine::KeyCode key)
{
    if (runner && (key == engine::KeyCode::A || key == engine::KeyCode::D))
        runner->onUnTouchLeftOrRight();
}
