/*
 * Fits the waiting cover to the screen and starts its looping animation. The timeline comes from
 * the layout file that the UI table names for this window.
 */
#include "GUI/Menu/WaitForm.h"

#include "Common/VuqLayout.h"
#include "Data/ConfigDataCenter.h"
#include "Render/Sprite.h"
#include "Ui/LayoutLoader.h"
#include "Ui/Panel.h"

namespace {
constexpr const char* kLayoutColumn = "File";
constexpr const char* kLoopAnimation = "wait";
} // namespace

bool WaitForm::init()
{
    if (!Form::init())
        return false;
    if (auto* cover = widget<engine::Panel>("Panel_bg"))
        VuqLayout::setRelativePos(cover, 0, 0, VUQ_ALIGN_BOTTOM_LEFT, VUQ_SCALE_BOTH);
    // Unlike the cover, the spinner is not scaled, so it is not stretched out of shape.
    if (auto* spinner = widget<engine::Sprite>("Sprite_1"))
        VuqLayout::setRelativePos(spinner, spinner->getPosition(), VUQ_ALIGN_BOTTOM_LEFT, VUQ_SCALE_NONE);

    ConfigTable layouts = ConfigDataCenter::instance()->UI();
    const char* window = WindowNames[kWindowId];
    // A missing row or timeline costs only the animation; the form still opens.
    if (rootNode && layouts.hasRow(window)) {
        if (auto* timeline = engine::loadTimeline(layouts.text(window, kLayoutColumn))) {
            rootNode->runAction(timeline);
            timeline->play(kLoopAnimation, true);
        }
    }
    return true;
}
