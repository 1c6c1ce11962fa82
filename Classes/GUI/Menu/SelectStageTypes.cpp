// The stage-type buttons of the chosen level in the level selection.
#include "GUI/Menu/SelectForm.h"

#include "Actions/Actions.h"
#include "AppDelegate/SceneManager.h"
#include "Common/SoundManage.h"
#include "Entity/EntityMgr.h"
#include "Entity/Player.h"
#include "GUI/Menu/MenuButton.h"
#include "GUI/MessageBox.h"
#include "Platform/SDKMgr.h"
#include "Ui/ImageView.h"
#include "Ui/Text.h"

#include <cstdio>

namespace {
constexpr const char* kChipOwned = "res/Select/suipiantishi_1.png";
constexpr const char* kChipMissing = "res/Select/suipiantishi_2.png";
constexpr const char* kClosedType = "res/Select/s_guanka_3.png";
constexpr const char* kOpenType = "res/Select/select_type%d_01.png";
constexpr const char* kPressedType = "Select/select_type%d_02.png";
constexpr const char* kReleasedType = "Select/select_type%d_01.png";
constexpr const char* kClosedMessage = "Item6";
// Every stage type opens on the platform that tests the game.
constexpr int kTestPlatform = -1;
constexpr float kEntranceStagger = 0.3f;

// The format must hold exactly one %d; type 2 with kOpenType gives res/Select/select_type2_01.png.
// The result is cut at 63 characters, so longer paths need a larger buffer.
std::string typePicture(const char* format, int type)
{
    char name[64];
    std::snprintf(name, sizeof name, format, type);
    return name;
}

engine::LabelWidget* countLabelOf(engine::Node* button)
{
    return findWidget<engine::LabelWidget>(button, "AtlasLabel_type_num");
}
} // namespace

// Apart from the puzzle type, each type depends on the one numbered just below it: type 2 opens
// with the first prop of type 1. The early return also keeps type - 1 from being formed for the
// puzzle type.
bool SelectForm::typeAvailable(ELevelID level, int type)
{
    if (type == LEVEL_TYPE_PUZZLE || SDKMgr::instance()->getPlatfrom() == kTestPlatform)
        return true;
    Player* player = EntityMgr::instance()->pPlayer();
    return player && player->getLevelPropNum(level, static_cast<ELevelType>(type - 1)) > 0;
}

// Runs at the end of the animation in chooseLevel. The player gets the level first, then the type
// panel takes the place of the numbers and the buttons make their entrance.
void SelectForm::LevelSelectComplete()
{
    if (Player* player = EntityMgr::instance()->pPlayer())
        player->setCurrLevel(level);
    browsing = false;
    if (typePanel[UI_LEVEL_CURRENT])
        typePanel[UI_LEVEL_CURRENT]->setVisible(true);
    if (numberPanel[UI_LEVEL_CURRENT])
        numberPanel[UI_LEVEL_CURRENT]->setVisible(false);
    for (int type = 0; type < kLevelTypeCount; ++type)
        showTypeButton(type);
}

void SelectForm::showTypeButton(int type)
{
    auto* button = findWidget<engine::ImageView>(typePanel[UI_LEVEL_CURRENT], "Image_type_" + std::to_string(type));
    if (!button)
        return;
    button->setTouchEnabled(true);
    // The tag carries the stage type to onTypeButtonClicked, which reads it back from the sender.
    button->setTag(type);
    button->addTouchEventListener(
        [this](engine::Widget* sender, TouchEvent event) { onTypeButtonClicked(sender, event); });
    Player* player = EntityMgr::instance()->pPlayer();
    if (auto* chip = findWidget<engine::ImageView>(button, "TiShiImg")) {
        bool owned = player && player->getLevelChip(level, static_cast<ELevelType>(type));
        chip->setVisible(type != LEVEL_TYPE_DISPEL);
        chip->loadTexture(owned ? kChipOwned : kChipMissing);
    }
    engine::LabelWidget* count = countLabelOf(button);
    // The count label is more than decoration: onTypeButtonClicked treats a visible count as the
    // sign of an open type. Hiding it for another reason would close the button.
    if (typeAvailable(level, type)) {
        if (count && player) {
            auto kind = static_cast<ELevelType>(type);
            count->setString(std::to_string(player->getLevelPropNum(level, kind)) + "/"
                + std::to_string(player->getLevelPropTota(level, kind)));
            count->setVisible(true);
        }
        button->setEnabled(true);
        button->loadTexture(typePicture(kOpenType, type));
    } else {
        button->loadTexture(kClosedType);
        if (count)
            count->setVisible(false);
    }
    // Starts the button invisible, so it does not show before its turn in the staggered entrance.
    button->setScale(0);
    button->setOpacity(0);
    // Type 0 starts at once, type 1 after 0.3 s and type 2 after 0.6 s. Each entrance takes 0.53
    // s, so neighbours overlap; the scale swings past 1 and settles there.
    button->runAction(engine::sequence(engine::delayTime(static_cast<float>(type) * kEntranceStagger),
        engine::spawn(engine::scaleTo(0.2f, 1.2f), engine::fadeTo(0.2f, 255)), engine::scaleTo(0.1f, 0.8f),
        engine::scaleTo(0.1f, 1.1f), engine::scaleTo(0.08f, 0.9f), engine::scaleTo(0.05f, 1.0f)));
}

void SelectForm::onTypeButtonClicked(engine::Widget* sender, TouchEvent event)
{
    auto* button = dynamic_cast<engine::ImageView*>(sender);
    if (!button)
        return;
    int type = button->getTag();
    engine::LabelWidget* count = countLabelOf(button);
    bool available = count && count->isVisible();
    switch (event) {
    case TouchEvent::Began:
        if (available) {
            SoundManage::instance()->playSound(menu::kButtonSound);
            button->loadTexture(typePicture(kPressedType, type));
        }
        break;
    case TouchEvent::Ended:
        // A closed type still takes the touch, so that its release can explain why nothing starts.
        if (!available) {
            showMessageBoxID(kClosedMessage);
            break;
        }
        button->loadTexture(typePicture(kReleasedType, type));
        // Touch goes off before the scene changes, so a second release cannot start the stage
        // twice.
        button->setTouchEnabled(false);
        // Stored before the change of status, so the play scene finds the chosen type already set.
        if (Player* player = EntityMgr::instance()->pPlayer())
            player->setCurrLevelType(static_cast<ELevelType>(type));
        SceneManager::instance()->onStatusChanged(SCENE_PLAY);
        break;
    // A press that slides off gets its normal picture back and starts nothing.
    case TouchEvent::Canceled:
        if (available)
            button->loadTexture(typePicture(kReleasedType, type));
        break;
    default:
        break;
    }
}
