#pragma once

#include "Common/VuqCreateInst.h"
#include "Core/Geometry.h"
#include "Core/Ref.h"
#include "GUI/Controls/BaseControl.h"
#include "Ui/Widget.h"

#include <functional>
#include <string>

namespace engine {
class Frame;
class ImageView;
class Panel;
class Text;
class TimelineAction;
} // namespace engine

class TouchTiShiControl;

// Which bubble a line is shown in; the text shifts the other way in the second.
enum EDialogueBubble : int {
    DIALOGUE_BUBBLE_LEFT = 0,
    DIALOGUE_BUBBLE_RIGHT = 1,
};

// One speech bubble: it grows to its text, plays in, waits for a touch anywhere on the screen and plays out,
// then hands over to the next line. The screen-wide catcher of that touch lies on the scene, and goes with
// the bubble however the bubble goes.
class PuzzleDialogue : public vuq::Creatable<PuzzleDialogue, BaseControl> {
public:
    static constexpr float kMinWidth = 100;
    static constexpr float kMaxWidth = 250;
    static constexpr float kLineHeight = 40;
    // After the bubble has played in, touches wait this long, and the tap hint this much longer.
    static constexpr float kTouchDelay = 0.5f;
    static constexpr float kHintDelay = 3;
    static constexpr int kTouchLayerZ = 100;
    static constexpr int kHintZ = 100;

    explicit PuzzleDialogue(int bubbleType);
    ~PuzzleDialogue() override;

    bool init() override;
    void onExit() override;

    // Puts the text in, sizes the bubble and plays it in.
    void showDialogue(const std::string& text);
    void resetTheTextAndBgSizeAndPos();
    void onFrameEvent(engine::Frame* frame);
    void onLayoutClicked(engine::Widget* sender, engine::Widget::TouchEventType event);
    void endDialogue();

    // The area the text wraps in for a text of this width on one line.
    static engine::Size textAreaFor(float oneLineWidth, float minWidth, float maxWidth, float lineHeight);

    float getMinWidth() const { return minWidth; }
    void setMinWidth(float width) { minWidth = width; }
    float getMaxWidth() const { return maxWidth; }
    void setMaxWidth(float width) { maxWidth = width; }
    float getRolHeight() const { return rolHeight; }
    void setRolHeight(float height) { rolHeight = height; }
    const engine::Size& getTextDefaultSize() const { return textDefaultSize; }
    void setTextDefaultSize(const engine::Size& size) { textDefaultSize = size; }
    const engine::Size& getBGDefaultSize() const { return bgDefaultSize; }
    void setBGDefaultSize(const engine::Size& size) { bgDefaultSize = size; }
    engine::Text* getDialogueText() const { return dialogueText; }
    void setDialogueText(engine::Text* text) { dialogueText = text; }
    engine::ImageView* getDialogueBG() const { return dialogueBG; }
    void setDialogueBG(engine::ImageView* background) { dialogueBG = background; }
    void setEndShowDialogueCall(std::function<void()> call) { endShowDialogueCall = std::move(call); }
    void clearEndShowDialogueCall() { endShowDialogueCall = nullptr; }

    int getBubbleType() const { return bubbleType; }
    engine::Panel* getTouchLayer() const { return touchLayer.get(); }
    TouchTiShiControl* getTouchHint() const { return touchHint; }

private:
    enum class State { Hidden, ShowingIn, Waiting, ShowingOut, Done };

    // Moves the paper and its text, not the tail, until the bubble is read whole inside the screen.
    void keepOnScreen();
    void makeTouchLayer();
    void dropTouchLayer();
    void dropTouchLayerLater();

    int bubbleType = DIALOGUE_BUBBLE_LEFT;
    State state = State::Hidden;
    engine::RefPtr<engine::TimelineAction> timeline;
    engine::Node* layout = nullptr;
    engine::Node* bgNode = nullptr;
    engine::Text* dialogueText = nullptr;
    engine::ImageView* dialogueBG = nullptr;
    float minWidth = kMinWidth;
    float maxWidth = kMaxWidth;
    float rolHeight = kLineHeight;
    engine::Size textDefaultSize;
    engine::Size bgDefaultSize;
    engine::Vec2 textHomePos;
    // On the scene, not under the bubble, so that it covers the whole screen.
    engine::WeakPtr<engine::Panel> touchLayer;
    TouchTiShiControl* touchHint = nullptr;
    std::function<void()> endShowDialogueCall;
};
