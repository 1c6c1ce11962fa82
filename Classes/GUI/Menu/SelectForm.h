#pragma once

#include "Entity/PlayerTypes.h"
#include "GUI/Form.h"
#include "GUI/Menu/RewardedVideo.h"
#include "Ui/Widget.h"

#include <array>

namespace engine {
class Button;
class ImageView;
} // namespace engine

// One card of the ring: its picture in the layout and the place where it rests between turns.
struct LevelWidget {
    engine::ImageView* widget = nullptr;
    engine::Vec2 initialPosition;
};

// The level selection: the ten levels on a ring of three cards (the level in the centre, the one before
// and the one after at the sides), turned by swipes. A press on the centre card explains a locked level,
// unlocks an unlockable one, or chooses an unlocked one, whose three stage-type buttons then come up; an
// open stage type starts the stage.
class SelectForm : public vuq::Creatable<SelectForm, Form> {
public:
    static constexpr WINDOW_ID kWindowId = WINDOW_ID_SELECT;

    enum EUILevelIndexType : int { UI_LEVEL_FRONT = 0, UI_LEVEL_CURRENT = 1, UI_LEVEL_NEXT = 2 };
    static constexpr int kCards = 3;
    // What a card's level allows: play, an unlock (free or for gold), or only an explanation.
    enum class CardState { Unlocked, Unlockable, Locked };

    static constexpr float kSwipeDistance = 200;
    static constexpr float kCardSwipeDistance = 100;
    static constexpr float kTurnSeconds = 0.5f;
    static constexpr float kSideScale = 0.7f;
    static constexpr float kPressedScale = 0.9f;
    static constexpr uint8_t kSideShade = 128;
    static constexpr int kParticleTag = 100015;
    static constexpr int kDialogZOrder = 100;
    static constexpr const char* kMusic = "m_level_7";

    SelectForm();
    ~SelectForm() override;

    bool init() override;
    // The music starts once the scene before has gone, so that its leaving cannot stop it.
    void onEnter() override;

    void RefreshData();
    void RefreshLevels();
    void TurnLeft(ELevelID& level);
    void TurnRight(ELevelID& level);
    ELevelID getPreLevelType() const;
    ELevelID getNextLevelType() const;
    void HandleArrowLeft();
    void HandleArrowRight();
    void WidgetTurnEffect(const EUILevelIndexType& card, bool toNext, bool toCentre);
    void LevelSelectComplete();

    using TouchEvent = engine::Widget::TouchEventType;
    void onPanelBtnClick(engine::Widget* sender, TouchEvent event);
    void onLevelSelectBtnClick(engine::Widget* sender, TouchEvent event);
    void onTypeButtonClicked(engine::Widget* sender, TouchEvent event);
    void onReturnButtonClicked();

    // What a card of the level shows.
    static CardState cardState(ELevelID level);
    // The share of a level's props collected, rounded to whole percent; 0 for a level that holds none.
    static int propPercent(int collected, int total);
    static int propPercent(ELevelID level);
    // Whether a stage type of a level is open: the adventure always, the others after a prop of the type
    // before (all of them on the test platform).
    static bool typeAvailable(ELevelID level, int type);

    ELevelID getLevel() const { return level; }
    bool isBrowsing() const { return browsing; }
    bool isTurning() const { return turning; }
    const LevelWidget& card(EUILevelIndexType index) const { return cards[index]; }

private:
    void initUI();
    void refreshCard(EUILevelIndexType index, ELevelID shown);
    void chooseLevel();
    void sparkle(engine::Node* card);
    void showTypeButton(int type);

    // Children of the layout.
    engine::Button* returnButton = nullptr;
    bool browsing = true;
    ELevelID level = LEVEL_ID_1;
    std::array<LevelWidget, kCards> cards;
    std::array<engine::ImageView*, kCards> lockImage{};
    std::array<engine::ImageView*, kCards> unlockTag{};
    std::array<engine::ImageView*, kCards> nameImage{};
    std::array<engine::Widget*, kCards> typePanel{};
    std::array<engine::Widget*, kCards> numberPanel{};
    bool turning = true;
    engine::Vec2 touchStart;
    menu::RewardedVideo video{PLAY_VIDEO_SELECT};
};
