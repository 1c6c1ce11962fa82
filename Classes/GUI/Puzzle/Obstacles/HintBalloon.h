#pragma once

#include "GUI/Puzzle/Obstacles/BaseObsControl.h"
#include "GUI/Puzzle/PuzzleTipLayer.h"

namespace engine {
class ImageView;
}
class TouchTiShiControl;

// The balloon that offers a hint ("TipShow"): it rises while the heroine is near and sinks when she leaves;
// a tap on the risen balloon opens the hint layer for "tipId". The first hint carries a tap hint beside it
// until the free first hint has been taken.
class TipShowObsControl : public vuq::Creatable<TipShowObsControl, BaseObsControl> {
public:
    static constexpr int kFirstTipId = PuzzleTipLayer::kFreeTipId;
    static constexpr float kRetouchSeconds = 0.1f;
    static constexpr int kTouchHintZ = 10;
    static constexpr engine::Vec2 kTouchHintOffset{40, -30};

    void initWithValueArr(engine::ValueMap& values) override;
    void otherRelationWithRoleInUpdate(float dt) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

    int getTipId() const { return tipId; }
    bool getIsShown() const { return isShown; }
    TouchTiShiControl* getTouchHint() const { return touchHint; }

private:
    bool inBalloon(engine::Touch* touch) const;
    bool showsTouchHint() const;
    void endShow();
    void endHide();

    int tipId = 0;
    bool isShown = false;
    engine::Node* qiqiuNode = nullptr;
    engine::ImageView* qiqiuImag = nullptr;
    TouchTiShiControl* touchHint = nullptr;
};
