/*
 * Builds the achievement list with one row for each member of the achievement table, and keeps it
 * sorted by claim state. The rows are held both by the list view and by counted references in
 * rows, which lets refreshData empty the list and fill it again with the same nodes. Leaving the
 * form first has the home screen refresh its achievement display, if that screen is open.
 */
#include "GUI/Menu/AchieveForm.h"

#include "Common/VuqString.h"
#include "Data/ConfigDataCenter.h"
#include "GUI/Menu/HomeForm.h"
#include "GUI/Menu/LanguagePicture.h"
#include "GUI/Menu/MenuButton.h"
#include "GUI/Menu/MenuPlacement.h"
#include "GUI/UIManager.h"
#include "Platform/SDKMgr.h"
#include "Ui/Button.h"
#include "Ui/ImageView.h"
#include "Ui/ListView.h"
#include "Ui/Panel.h"

namespace {
constexpr menu::LanguagePicture kTitle{
    "Home/achieve_title.png", "english/Home/achieve_title.png", "korean/Home/achieve_title.png"};
} // namespace

AchieveForm::AchieveForm()
    : Creatable(kWindowId)
{ }

bool AchieveForm::init()
{
    if (!Form::init())
        return false;
    if (!rootNode)
        return true;
    menu::stretchToScreen(widget<engine::ImageView>("Image_bg"), VUQ_ALIGN_CENTER);
    auto* back = widget<engine::Button>("Button_return");
    menu::placeAtOwn(back);
    menu::onRelease(
        back, [this] { onRetrunButtonClicked(); }, menu::Acting::Once);
    auto* panel = widget<engine::Panel>("Panel_bg");
    menu::placeAtOwn(panel);
    if (!panel)
        return true;
    list = findWidget<engine::ListView>(panel, "ListView_1");
    if (list) {
        list->setScrollBarEnabled(false);
        ConfigTable table = ConfigDataCenter::instance()->Achieve();
        if (const rapidjson::Document* document = table.document(); document && document->IsObject())
            for (auto member = document->MemberBegin(); member != document->MemberEnd(); ++member) {
                // The member's name is the achievement id as text. A row that cannot be created is
                // left out and the rest still load.
                AchieveNode* row = AchieveNode::createInst(vuq::VuqString::string2Int(member->name.GetString()));
                if (!row)
                    continue;
                list->pushBackCustomItem(row);
                rows.emplace_back(row);
            }
        refreshData();
    }

    auto* gameCentre = findWidget<engine::Button>(panel, "Button_GC");
    menu::onRelease(gameCentre, [] { SDKMgr::instance()->ShowGameCenter(); });
    if (gameCentre && SDKMgr::instance()->getPlatfrom() > kLastGameCentrePlatform)
        gameCentre->setVisible(false);
    menu::loadForLanguage(findWidget<engine::ImageView>(panel, "Image_title"), kTitle);
    return true;
}

// One pass per state gives a stable order: rows that are ahead, claimable, all claimed, claimable
// come out as second, fourth, first, third. A row in none of the three states would drop out of
// rows as well as the list.
void AchieveForm::refreshData()
{
    if (!list)
        return;
    std::vector<engine::RefPtr<AchieveNode>> ordered;
    for (EAchieveState state : {ACHIEVE_CLAIMABLE, ACHIEVE_AHEAD, ACHIEVE_ALL_CLAIMED})
        for (const auto& row : rows)
            if (row->getAchieveType() == state)
                ordered.push_back(row);
    // The references in rows keep the nodes alive while the list lets go of them.
    rows = std::move(ordered);
    list->removeAllItems();
    // front() must not be called on an empty vector.
    if (!rows.empty())
        list->setItemModel(rows.front().get());
    for (const auto& row : rows)
        list->pushBackCustomItem(row.get());
}

void AchieveForm::onRetrunButtonClicked()
{
    if (auto* home = UIManager::instance()->findForm<HomeForm>(WINDOW_ID_HOME))
        home->refreshAchieve();
    removeFromParent();
}
