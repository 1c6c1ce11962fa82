#pragma once

#include "Entity/PlayerTypes.h"
#include "GUI/Form.h"

#include <cstdint>

namespace engine {
class Button;
class LabelWidget;
} // namespace engine
class TouchTiShiControl;

// The end of every stage, won or lost: the gold and props of the run, and home, again and next. Next goes
// on to the next stage type of the level, or to the next level, when the player may play it, and otherwise
// back to the level selection.
class ResultForm : public vuq::Creatable<ResultForm, Form> {
public:
    static constexpr WINDOW_ID kWindowId = WINDOW_ID_RESULT;
    static constexpr float kTapHintDelay = 4;
    static constexpr float kFadeDelay = 1;
    static constexpr float kFadeSeconds = 1;
    static constexpr int kTapHintZOrder = 100;

    ResultForm();

    bool init() override;

    void onHomeClicked();
    void onAgainClicked();
    void onNextClicked();

    // The stage that follows a stage on the next button: the next type of the level, after the third type
    // the first type of the next level, after the last level of the ring the first.
    struct Stage {
        ELevelID level = LEVEL_ID_1;
        ELevelType type = LEVEL_TYPE_PUZZLE;
        bool operator==(const Stage&) const = default;
    };
    static Stage nextStage(Stage from);
    // Whether the player may enter a stage: its type opened by a prop of the type before, the level's
    // props owned and the level unlocked.
    static bool mayPlay(Stage stage);

    // The advertisement test of a lost stage: the local time as the number of its 14 digits, before the
    // saved time of the next video plus a minute.
    static bool beforeNextVideoTime(int64_t nowDigits, int64_t nextVideoDigits);

    TouchTiShiControl* getTapHint() const { return tapHint; }

private:
    void maybeShowAdvertisement(bool won);

    // A child of the next button.
    TouchTiShiControl* tapHint = nullptr;
};
