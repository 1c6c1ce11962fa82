/*
 * Fills in the version sheet and plays it in and out: init wires the close button and bulges the
 * sheet open, and closing runs the reverse before the form goes.
 */
#include "GUI/Menu/AboutForm.h"

#include "Actions/Actions.h"
#include "Common/VuqActions.h"
#include "GUI/Menu/MenuButton.h"
#include "GUI/Menu/MenuPlacement.h"
#include "Platform/SDKMgr.h"
#include "Ui/Button.h"
#include "Ui/ImageView.h"
#include "Ui/Panel.h"
#include "Ui/Text.h"

std::string AboutForm::versionText(const std::string& versionName)
{
    return "v " + versionName;
}

bool AboutForm::init()
{
    if (!Form::init())
        return false;
    if (!rootNode)
        return true;
    menu::stretchToScreen(widget<engine::Panel>("Panel_bg"), VUQ_ALIGN_BOTTOM_LEFT);
    sheet = widget<engine::ImageView>("Image_bg");
    menu::placeAtOwn(sheet);
    if (auto* version = findWidget<engine::Text>(sheet, "Text_version"))
        version->setString(versionText(SDKMgr::instance()->GetVersion()));
    menu::onRelease(
        findWidget<engine::Button>(sheet, "Button_close"), [this] { onCloseButtonClicked(); }, menu::Acting::Once);
    vuq::VuqActions::BulgeNode(sheet, 0, 1);
    return true;
}

void AboutForm::onCloseButtonClicked()
{
    // With no sheet there is nothing to animate, so the form leaves at once.
    if (!sheet) {
        removeFromParent();
        return;
    }
    // Removal is handed over as the closing action, because removing the form right here would cut
    // the animation off.
    vuq::VuqActions::BulgeNodeReverse(sheet, 0, 1, engine::call([this] { removeFromParent(); }));
}
