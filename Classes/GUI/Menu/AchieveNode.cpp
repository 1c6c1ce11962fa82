/*
 * Fills one achievement row from the player's records and the achievement table, and pays out a
 * step when its button is released. A refresh reads the player through track(), picks the step to
 * show and switches the row between its claimable, finished and under-way looks. It also stores
 * the gold and the state that the press handler relies on, so a payment goes through a refresh
 * first. The claim records stay with the player; the row holds just copies of what it last read.
 */
#include "GUI/Menu/AchieveNode.h"

#include "Common/VuqUtils.h"
#include "Core/Director.h"
#include "Data/ConfigDataCenter.h"
#include "Entity/EntityMgr.h"
#include "GUI/Form.h"
#include "GUI/Menu/LanguagePicture.h"
#include "GUI/Menu/MenuButton.h"
#include "GUI/MessageBox.h"
#include "GUI/UIFactory.h"
#include "Platform/SDKMgr.h"
#include "Scene/Scene.h"
#include "Ui/Button.h"
#include "Ui/ImageView.h"
#include "Ui/LayoutLoader.h"
#include "Ui/LoadingBar.h"
#include "Ui/Text.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
// The third language shares the first one's picture.
constexpr menu::LanguagePicture kReceiveLabel{
    "ExtensionImag3_14/lingqu.png", "english/ExtensionImag3_14/lingqu.png", "ExtensionImag3_14/lingqu.png"};

Player* player()
{
    return EntityMgr::instance()->pPlayer();
}

ELevelType modeOf(int track)
{
    // Two neighbouring tracks share a mode: 0 and 1 give mode 0, 2 and 3 give mode 1, 4 and 5 give
    // mode 2. Meant for ids below kStageTracks.
    return static_cast<ELevelType>(track / 2);
}

bool revivesFree(int track)
{
    return track % 2 == 1;
}

void show(engine::Node* node, bool on)
{
    if (node)
        node->setVisible(on);
}

void showButton(engine::Button* button, bool on)
{
    if (!button)
        return;
    // Touch follows visibility, so a row with nothing to claim has no live button.
    button->setVisible(on);
    button->setTouchEnabled(on);
}
} // namespace

int AchieveNode::percentOf(float progress, float target)
{
    // The negated comparisons also catch NaN, which gives 0 just as zero and negative values do,
    // and they keep the division below from a zero target.
    if (!(target > 0) || !(progress > 0))
        return 0;
    double percent = static_cast<double>(progress) / static_cast<double>(target) * 100.0;
    // The cast drops the fraction: 999 of 1000 is 99.9 and shows as 99, so a step just short of
    // its target does not read as complete. 1500 of 1000 is capped at 100.
    return static_cast<int>(std::min(percent, 100.0));
}

bool AchieveNode::init()
{
    content = engine::loadLayout(kLayoutFile);
    if (!content)
        return false;
    addChild(content);
    menu::onRelease(findWidget<engine::Button>(content, "Button_reward"), [this] { onReceiveButtonClicked(); });
    updateUI();
    return true;
}

// updateUI takes claimed as the index of the last claimed step, so the default of -1 makes the
// first step the next one. No player, or an id outside the known tracks, leaves the defaults: a
// row under way with no progress.
AchieveNode::Track AchieveNode::track() const
{
    Track t;
    Player* p = player();
    if (!p)
        return t;
    if (id < kStageTracks) {
        ELevelType mode = modeOf(id);
        t.claimed = revivesFree(id) ? p->getRewardRevivePass(mode) : p->getRewardPass(mode);
        t.state = revivesFree(id) ? p->isRewardRevivePass(mode) : p->isRewardPass(mode);
    } else if (id == kLifetimeGoldTrack) {
        t.claimed = p->getRewardTotalGold();
        t.state = p->isRewardTotalGold();
        t.progress = p->getTotalGold();
        t.lifetime = true;
    } else if (id == kLifetimeReviveTrack) {
        t.claimed = p->getRewardTotalRevive();
        t.state = p->isRewardTotalRevive();
        t.progress = p->getTotalRevive();
        t.lifetime = true;
    }
    return t;
}

void AchieveNode::updateUI()
{
    // The other widgets are looked up beneath the background, so without it nothing is filled, and
    // reward and achieveType keep their earlier values.
    auto* background = findWidget<engine::ImageView>(content, "Image_bk");
    if (!background)
        return;
    engine::Size size = background->getContentSize();
    setContentSize({size.width, size.height + kRowGap});
    content->setPosition(getContentSize().width / 2, getContentSize().height / 2);

    ConfigTable table = ConfigDataCenter::instance()->Achieve();
    if (auto* icon = findWidget<engine::ImageView>(background, "Image_icon"))
        icon->loadTexture(table.text(id, "image"));
    std::string description = ConfigDataCenter::instance()->Text().text(table.text(id, "desId"), "text");
    std::vector<int> steps = vuq::VuqUtils::SplitStringToInt(table.text(id, "replace"), ",");
    std::vector<int> golds = vuq::VuqUtils::SplitStringToInt(table.text(id, "reward"), ",");

    Track t = track();
    achieveType = t.state;
    int n = static_cast<int>(steps.size());
    // A completed track keeps showing its last step.
    int index = t.claimed;
    // With 5 steps, claimed 2 shows step index 3, while claimed 4 is pulled back to 3 and shows
    // index 4, the last.
    if (index + 1 >= n)
        index = n - 2;
    // An empty step list makes index -2; the clamp turns that into 0 before the unsigned cast, and
    // the size checks below then give 0 for value and gold. They also cover a gold list shorter
    // than the step list.
    size_t shown = static_cast<size_t>(std::max(index + 1, 0));
    int value = shown < steps.size() ? steps[shown] : 0;
    reward = shown < golds.size() ? golds[shown] : 0;
    // A stage track has no measured progress: it counts as 0 of 100, so its bar stands at 0% until
    // the step can be claimed.
    float target = t.lifetime ? static_cast<float>(value) : 100;
    float progress = t.lifetime ? t.progress : 0;
    std::string placeholder = t.lifetime
        ? std::to_string(value)
        : ConfigDataCenter::instance()->Text().text("Level" + std::to_string(value), "text");

    if (auto* words = findWidget<engine::Text>(background, "Text_content"))
        words->setString(getMessageString(description, {{"Item1", FontStyle{placeholder}}}));
    if (auto* gold = findWidget<engine::LabelWidget>(background, "BitmapFontLabel_num"))
        gold->setString(std::to_string(reward));
    auto* button = findWidget<engine::Button>(background, "Button_reward");
    if (button)
        menu::loadForLanguage(findWidget<engine::ImageView>(button, "Image_6"), kReceiveLabel);

    auto* cover = findWidget<engine::ImageView>(background, "Image_cover");
    auto* done = findWidget<engine::ImageView>(background, "Image_receive");
    auto* bar = findWidget<engine::ImageView>(background, "Image_bar");
    switch (achieveType) {
    case ACHIEVE_CLAIMABLE:
        show(cover, false);
        show(done, false);
        show(bar, false);
        showButton(button, true);
        break;
    case ACHIEVE_ALL_CLAIMED:
        show(cover, true);
        show(done, true);
        show(bar, false);
        showButton(button, false);
        break;
    default: {
        show(cover, false);
        show(done, false);
        show(bar, true);
        showButton(button, false);
        int percent = percentOf(progress, target);
        if (bar) {
            if (auto* loading = findWidget<engine::LoadingBar>(bar, "LoadingBar"))
                loading->setPercent(static_cast<float>(percent));
            if (auto* label = findWidget<engine::Text>(bar, "Text_bar"))
                label->setString(std::to_string(percent) + "%");
        }
        break;
    }
    }
}

void AchieveNode::claim() const
{
    // The player is not checked here; the press handler has done so before it calls this.
    Player* p = player();
    if (id < kStageTracks) {
        if (revivesFree(id))
            p->addRewardRevivePassLevel(modeOf(id));
        else
            p->addRewardPassLevel(modeOf(id));
    } else if (id == kLifetimeGoldTrack) {
        p->addRewardTotalGameGold();
    } else if (id == kLifetimeReviveTrack) {
        p->addRewardTotalGameRevive();
    }
}

// The row is filled from the player again at the press, so a step is never claimed twice or ahead of time
// and pays the gold of the step it claims, whatever the row showed before.
void AchieveNode::onReceiveButtonClicked()
{
    Player* p = player();
    updateUI();
    if (!p || achieveType != ACHIEVE_CLAIMABLE)
        return;
    p->setGameGold(reward);
    if (Form* popup = UIFactory::instance()->showGetRewardShowForm(kRewardPicture, reward))
        if (engine::Scene* scene = engine::Director::instance().getRunningScene())
            scene->addChild(popup, kRewardPopupZOrder);
    // The second refresh must come last, since it replaces reward with the next step's gold. With
    // steps worth 50 and 100, the payment and the popup above use 50, and the row then shows 100.
    claim();
    updateUI();
    SDKMgr::instance()->ReportScore(p->getTheCJ_FirstPassLevelScore());
}
