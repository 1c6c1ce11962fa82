#pragma once

#include "GUI/Form.h"
#include "GUI/MessageBox.h"
#include "Ui/Widget.h"

#include <string>

namespace engine {
class ImageView;
}

// A message box: a text over a dimmed screen and one or two buttons. A press reports its button to the
// handler and then closes the box, so the handler sees the box still open.
class DialogBase : public Form {
public:
    DialogBase(std::string text, const AlertHandler& handler);
    DialogBase(std::string text, const AlertHandler& handler, WINDOW_ID id);

    bool init() override;

    // The touch handlers of the two buttons: the end of a touch reports the button and closes the box.
    void onYesButtonClicked(engine::Widget* sender, engine::Widget::TouchEventType event);
    void onNoButtonClicked(engine::Widget* sender, engine::Widget::TouchEventType event);

protected:
    using Handler = void (DialogBase::*)(engine::Widget*, engine::Widget::TouchEventType);
    // Gives a button its handler and its title from the text table.
    void wireButton(const std::string& name, Handler handler, const std::string& titleId);
    void answer(MBCLICK_TYPE click);

    std::string text;
    AlertHandler handler;
    // A child of the layout.
    engine::ImageView* background = nullptr;
};

// One button, centred under the text.
class Dialog_Yes : public vuq::Creatable<Dialog_Yes, DialogBase> {
public:
    Dialog_Yes(std::string text, const AlertHandler& handler)
        : Creatable(std::move(text), handler)
    { }
    bool init() override;
};

// Yes and no, where the layout puts them.
class Dialog_YesNo : public vuq::Creatable<Dialog_YesNo, DialogBase> {
public:
    Dialog_YesNo(std::string text, const AlertHandler& handler, WINDOW_ID id)
        : Creatable(std::move(text), handler, id)
    { }
    bool init() override;
};
