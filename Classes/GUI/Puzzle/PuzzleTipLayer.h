#pragma once

#include "Common/VuqCreateInst.h"
#include "GUI/Controls/BaseControl.h"
#include "GUI/Form.h"
#include "GUI/MessageBox.h"
#include "Ui/Widget.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class ImageView;
class ScrollView;
class LabelWidget;
} // namespace engine

// One page of a hint: a question mark until the hint is revealed, then its picture.
class PuzzleTipItemNode : public vuq::Creatable<PuzzleTipItemNode, BaseControl> {
public:
    static constexpr const char* kLayoutFile = "Puzzle/PuzzleTipItemNode.csb";

    explicit PuzzleTipItemNode(std::string picture);

    bool init() override;
    virtual void setTheTipShowState(bool shown);

    bool getTipShowState() const { return tipShowState; }
    engine::ImageView* getPicture() const { return tipImag; }

private:
    std::string tipImagePath;
    engine::ImageView* wenhaoImag = nullptr;
    engine::ImageView* tipImag = nullptr;
    bool tipShowState = false;
};

// The hint layer (window 14): the picture hints of one hint id on a strip of pages, hidden behind question
// marks until the player spends hint items to reveal them for good.
class PuzzleTipLayer : public vuq::Creatable<PuzzleTipLayer, Form> {
public:
    static constexpr WINDOW_ID kWindowId = WINDOW_ID_PUZZLE_TIP;
    static constexpr const char* kLayoutFile = "Puzzle/PuzzleTipLayer.csb";
    // The one hint that is free the first time.
    static constexpr int kFreeTipId = 2001;
    static constexpr int kTapHintTag = 99;

    explicit PuzzleTipLayer(int tipId);
    ~PuzzleTipLayer() override;

    bool init() override;

    virtual void onExitBtnTouchCall(engine::Widget* sender, engine::Widget::TouchEventType event);
    virtual void onTipBtnTouchCall(engine::Widget* sender, engine::Widget::TouchEventType event);
    // Spends the items, or offers the shop when there are too few.
    virtual void showTipBtnCall();
    virtual void showTipCall();
    virtual void tipPropChangeCall();
    void onMessageCallBack(MBCLICK_TYPE click, void* data);

    // Where the pages of a hint of `count` pictures stand in the strip, and how wide the strip is (0: as
    // wide as the view).
    static std::vector<engine::Vec2> pagePositions(size_t count);
    static float stripWidth(size_t count);
    static std::string shownKey(int tipId);

    int getTipId() const { return tipId; }
    bool isTipShown() const { return tipShown; }
    int getCostTips() const { return costTips; }
    const std::vector<PuzzleTipItemNode*>& getTipPages() const { return tipPages; }
    engine::Button* getTipBtn() const { return tipBtn; }

private:
    void showCount();

    int tipId = 0;
    bool tipShown = false;
    int costTips = 0;
    engine::LabelWidget* tipCountLabel = nullptr;
    // Children of the scroll view.
    std::vector<PuzzleTipItemNode*> tipPages;
    engine::Button* tipBtn = nullptr;
    engine::ImageView* tipTagImag = nullptr;
    engine::LabelWidget* costTipLabel = nullptr;
    engine::ScrollView* scroll = nullptr;
};
