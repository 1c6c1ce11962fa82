/*
 * Gives menu buttons one shared touch behaviour, with the sound on the press and the action on the
 * release.
 */
#include "GUI/Menu/MenuButton.h"

#include "Common/SoundManage.h"
#include "Ui/Widget.h"

namespace menu {

void onRelease(engine::Widget* button, std::function<void()> action, Acting acting, PressSound sound)
{
    if (!button)
        return;
    button->addTouchEventListener(
        [action = std::move(action), acting, sound](engine::Widget* widget, engine::Widget::TouchEventType event) {
            switch (event) {
            case engine::Widget::TouchEventType::Began:
                if (sound == PressSound::Click)
                    SoundManage::instance()->playSound(kButtonSound);
                break;
            case engine::Widget::TouchEventType::Ended:
                // Touch goes off before the action runs, because the action may remove the form
                // and the button with it; nothing after the action uses the widget.
                if (acting == Acting::Once)
                    widget->setTouchEnabled(false);
                if (action)
                    action();
                break;
            default:
                break;
            }
        });
}

} // namespace menu
