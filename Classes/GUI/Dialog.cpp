/*
 * Builds the message boxes from their layout and turns a finished touch on a button into a call of
 * the handler, followed by the removal of the box. The base init finds the background and fills in
 * the text, and each derived init runs it first, because wireButton looks its buttons up under
 * that background. A touch travels from the listener set in wireButton to the yes or no method and
 * from there to answer.
 */
#include "GUI/Dialog.h"

#include "Common/VuqLayout.h"
#include "Data/ConfigDataCenter.h"
#include "Ui/Button.h"
#include "Ui/ImageView.h"
#include "Ui/Panel.h"
#include "Ui/Text.h"

namespace {
constexpr const char* kTextColumn = "text";
constexpr const char* kYesTitle = "item13";
constexpr const char* kNoTitle = "item14";
} // namespace

// A box made without a window id goes by WINDOW_ID_MESSAGE, as Dialog_Yes does; Dialog_YesNo
// passes the id its creator chose.
DialogBase::DialogBase(std::string words, const AlertHandler& h)
    : DialogBase(std::move(words), h, WINDOW_ID_MESSAGE)
{ }

DialogBase::DialogBase(std::string words, const AlertHandler& h, WINDOW_ID id)
    : Form(id)
    , text(std::move(words))
    , handler(h)
{ }

bool DialogBase::init()
{
    if (!Form::init())
        return false;
    background = widget<engine::ImageView>("Image_bg");
    if (background)
        VuqLayout::setRelativePos(background, background->getPosition(), VUQ_ALIGN_BOTTOM_LEFT, VUQ_SCALE_NONE);
    // The dimming panel is scaled on both axes, while the picture of the box above keeps its own
    // scale.
    if (auto* dim = widget<engine::Panel>("Panel_bg"))
        VuqLayout::setRelativePos(dim, dim->getPosition(), VUQ_ALIGN_BOTTOM_LEFT, VUQ_SCALE_BOTH);
    if (auto* words = findWidget<engine::Text>(background, "Text_words"))
        words->setString(text);
    return true;
}

void DialogBase::wireButton(const std::string& name, Handler handler, const std::string& titleId)
{
    // A layout without this button is no failure: the button stays unwired and init goes on.
    auto* button = findWidget<engine::Button>(background, name);
    if (!button)
        return;
    button->setTitleText(ConfigDataCenter::instance()->Text().text(titleId, kTextColumn));
    // The handler is a member pointer, so one listener body serves both buttons. It holds a bare
    // this, which relies on the button not outliving the box it sits in.
    button->addTouchEventListener([this, handler](engine::Widget* sender, engine::Widget::TouchEventType event) {
        (this->*handler)(sender, event);
    });
}

void DialogBase::onYesButtonClicked(engine::Widget*, engine::Widget::TouchEventType event)
{
    if (event == engine::Widget::TouchEventType::Ended)
        answer(MBCLICK_YES);
}

void DialogBase::onNoButtonClicked(engine::Widget*, engine::Widget::TouchEventType event)
{
    if (event == engine::Widget::TouchEventType::Ended)
        answer(MBCLICK_NO);
}

void DialogBase::answer(MBCLICK_TYPE click)
{
    // Whatever the handler does, the box lives until it has taken itself away.
    engine::RefPtr<DialogBase> keep(this);
    handler.call(click);
    removeFromParent();
}

bool Dialog_Yes::init()
{
    if (!DialogBase::init())
        return false;
    wireButton("Button_yes", &DialogBase::onYesButtonClicked, kYesTitle);
    // The x is measured inside the background, so half its width is the middle: a background 400
    // wide puts the button at 200.
    if (auto* yes = findWidget<engine::Button>(background, "Button_yes"))
        yes->setPositionX(background->getContentSize().width / 2);
    // The layout may bring a no button as well; it is hidden and gets no listener here.
    if (auto* no = findWidget<engine::Button>(background, "Button_no"))
        no->setVisible(false);
    return true;
}

bool Dialog_YesNo::init()
{
    if (!DialogBase::init())
        return false;
    wireButton("Button_yes", &DialogBase::onYesButtonClicked, kYesTitle);
    wireButton("Button_no", &DialogBase::onNoButtonClicked, kNoTitle);
    return true;
}
