#include "GUI/Puzzle/PuzzleDialogue.h"

#include "Actions/Actions.h"
#include "AppDelegate/SceneManager.h"
#include "Core/Director.h"
#include "GUI/Controls/TouchTiShiControl.h"
#include "GUI/Form.h"
#include "GUI/Puzzle/PuzzleGameForm.h"
#include "GUI/UIManager.h"
#include "Ui/Button.h"
#include "Ui/ImageView.h"
#include "Ui/LayoutLoader.h"
#include "Ui/Panel.h"
#include "Ui/Text.h"
#include "Ui/Timeline.h"
#include "Ui/TimelineAction.h"

#include <algorithm>

namespace {

constexpr const char* kLayouts[] = {"Dialogue/DialogueNode1.csb", "Dialogue/DialogueNode2.csb"};
constexpr uint8_t kShown = 255;
constexpr uint8_t kGone = 0;

} // namespace

PuzzleDialogue::PuzzleDialogue(int bubbleType)
    : bubbleType(bubbleType == DIALOGUE_BUBBLE_RIGHT ? DIALOGUE_BUBBLE_RIGHT : DIALOGUE_BUBBLE_LEFT)
{ }

PuzzleDialogue::~PuzzleDialogue()
{
    dropTouchLayerLater();
}

engine::Size PuzzleDialogue::textAreaFor(float oneLineWidth, float minWidth, float maxWidth, float lineHeight)
{
    int lines = maxWidth > 0 ? static_cast<int>(oneLineWidth / maxWidth) : 0;
    if (lines < 1)
        return {oneLineWidth > minWidth ? oneLineWidth : minWidth, lineHeight};
    if (oneLineWidth > maxWidth * lines)
        return {maxWidth, lineHeight * (lines + 1)};
    return {maxWidth, lineHeight * lines};
}

bool PuzzleDialogue::init()
{
    if (!BaseControl::init())
        return false;
    const char* file = kLayouts[bubbleType];
    layout = engine::loadLayout(file);
    timeline = engine::loadTimeline(file);
    if (!layout || !timeline)
        return false;
    addChild(layout);
    layout->runAction(timeline.get());
    timeline->setFrameEventCallFunc([this](engine::Frame* frame) { onFrameEvent(frame); });
    bgNode = findWidget<engine::Node>(layout, "bgnode");
    dialogueText = findWidget<engine::Text>(bgNode, "DialogueText");
    dialogueBG = findWidget<engine::ImageView>(bgNode, "DialogueBG");
    if (!dialogueText || !dialogueBG)
        return false;
    textDefaultSize = dialogueText->getContentSize();
    bgDefaultSize = dialogueBG->getContentSize();
    textHomePos = dialogueText->getPosition();
    setVisible(false);
    return true;
}

void PuzzleDialogue::onExit()
{
    // The catcher lies on the scene: a bubble that leaves, however it leaves, takes it along.
    dropTouchLayerLater();
    BaseControl::onExit();
}

void PuzzleDialogue::showDialogue(const std::string& text)
{
    // Without an area the text lies on one line, whose width decides the area it wraps in.
    dialogueText->setTextAreaSize({0, 0});
    dialogueText->setString(text);
    resetTheTextAndBgSizeAndPos();
    state = State::ShowingIn;
    timeline->play("showAnim", false);
    setVisible(true);
}

void PuzzleDialogue::makeTouchLayer()
{
    dropTouchLayer();
    engine::Node* scene = SceneManager::instance()->getCurrScene();
    if (!scene)
        return;
    engine::Panel* catcher = engine::Panel::create();
    catcher->setContentSize(engine::Director::instance().getWinSize());
    catcher->setBackGroundColor(engine::Color3B::BLACK);
    catcher->setBackGroundColorOpacity(0);
    catcher->setTouchEnabled(false);
    catcher->addTouchEventListener(
        [this](engine::Widget* sender, engine::Widget::TouchEventType event) { onLayoutClicked(sender, event); });
    scene->addChild(catcher, kTouchLayerZ);
    touchLayer = catcher;
}

void PuzzleDialogue::dropTouchLayer()
{
    if (engine::Panel* catcher = touchLayer.get())
        catcher->removeFromParentAndCleanup(true);
    touchLayer = nullptr;
}

void PuzzleDialogue::dropTouchLayerLater()
{
    engine::Panel* catcher = touchLayer.get();
    touchLayer = nullptr;
    if (!catcher)
        return;
    // The bubble may be leaving because the whole scene is: the scene is then walking its children, and the
    // catcher, one of them, must not go in the middle of that walk. It stops catching at once and goes next step.
    catcher->setTouchEnabled(false);
    catcher->setVisible(false);
    engine::WeakPtr<engine::Panel> weak(catcher);
    engine::Director::instance().runOnEngineThread([weak] {
        if (engine::Panel* left = weak.get())
            left->removeFromParentAndCleanup(true);
    });
}

void PuzzleDialogue::resetTheTextAndBgSizeAndPos()
{
    makeTouchLayer();
    float oneLine = dialogueText->getContentSize().width;
    dialogueText->setTextAreaSize(textAreaFor(oneLine, minWidth, maxWidth, rolHeight));
    engine::Size text = dialogueText->getContentSize();
    engine::Size background{bgDefaultSize.width + text.width - textDefaultSize.width,
        bgDefaultSize.height + text.height - textDefaultSize.height};
    dialogueBG->setContentSize(background);
    float dx = (background.width - bgDefaultSize.width) / 2;
    float dy = (background.height - bgDefaultSize.height) / 2;
    dialogueText->setPosition(textHomePos + engine::Vec2{bubbleType == DIALOGUE_BUBBLE_LEFT ? dx : -dx, dy});
    keepOnScreen();
}

void PuzzleDialogue::keepOnScreen()
{
    constexpr float kMargin = 8;
    if (!getParent())
        return;
    // The paper as the show leaves it, at its full size, whatever the show's first frames have scaled it to.
    const engine::Rect paper = dialogueBG->getBoundingBox();
    const engine::Vec2 home = bgNode->getPosition();
    const engine::Vec2 low = layout->convertToWorldSpace(home + paper.origin);
    const engine::Vec2 high
        = layout->convertToWorldSpace(home + paper.origin + engine::Vec2{paper.size.width, paper.size.height});
    const engine::Size screen = engine::Director::instance().getWinSize();
    auto shiftInto = [](float from, float to, float lowest, float highest) {
        if (from < lowest)
            return lowest - from;
        if (to > highest)
            return std::max(highest - to, lowest - from);
        return 0.f;
    };
    // The pause button, and the counters in its row, are drawn over a bubble: it stays under them.
    float top = screen.height - kMargin;
    auto* form = UIManager::instance()->findForm<PuzzleGameForm>(WINDOW_ID_PUZZLE_GAME);
    if (auto* pause = form ? findWidget<engine::Button>(form, "Button_pause") : nullptr)
        top = std::min(top, pause->convertToWorldSpace({0, 0}).y - kMargin);
    const engine::Vec2 shift{
        shiftInto(std::min(low.x, high.x), std::max(low.x, high.x), kMargin, screen.width - kMargin),
        shiftInto(std::min(low.y, high.y), std::max(low.y, high.y), kMargin, top)};
    if (shift.x == 0 && shift.y == 0)
        return;
    // The shift is in the window's units; the paper moves in the bubble's, at the scale the show ends at.
    const engine::Vec2 moved = layout->convertToNodeSpace(low + shift) - layout->convertToNodeSpace(low);
    dialogueBG->setPosition(dialogueBG->getPosition() + moved);
    dialogueText->setPosition(dialogueText->getPosition() + moved);
}

void PuzzleDialogue::onFrameEvent(engine::Frame* frame)
{
    auto* event = dynamic_cast<engine::EventFrame*>(frame);
    if (!event)
        return;
    if (event->getEvent() == "endShow" && state == State::ShowingIn) {
        state = State::Waiting;
        bgNode->setOpacity(kShown);
        runAction(engine::sequence(engine::delayTime(kTouchDelay), engine::call([this] {
            if (engine::Panel* catcher = touchLayer.get())
                catcher->setTouchEnabled(true);
        }),
            engine::delayTime(kHintDelay), engine::call([this] {
                touchHint = TouchTiShiControl::createInst(TOUCH_TISHI_TAP, TOUCH_TISHI_POS_NONE);
                if (touchHint)
                    addChild(touchHint, kHintZ);
            })));
    } else if (event->getEvent() == "endHide" && state == State::ShowingOut) {
        state = State::Done;
        bgNode->setOpacity(kGone);
        endDialogue();
    }
}

void PuzzleDialogue::onLayoutClicked(engine::Widget*, engine::Widget::TouchEventType event)
{
    if (event != engine::Widget::TouchEventType::Ended || state != State::Waiting)
        return;
    state = State::ShowingOut;
    stopAllActions();
    timeline->play("hideAnim", false);
    if (engine::Panel* catcher = touchLayer.get())
        catcher->setTouchEnabled(false);
}

void PuzzleDialogue::endDialogue()
{
    // The next line's bubble comes from this call; a copy runs in case the callback is replaced meanwhile.
    std::function<void()> next = endShowDialogueCall;
    if (next)
        next();
    dropTouchLayer();
    removeFromParentAndCleanup(true);
}
