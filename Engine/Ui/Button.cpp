/*
 * Loads a button's three pictures, picks one from the widget's state at each draw, and paints it
 * with an optional title on top. No picture is chosen in advance: draw asks getShownPicture, so a
 * state change needs no further call here. The title label is made by the first title setter and
 * is not a child of the node, so draw places, tints and visits it itself.
 */
#include "Ui/Button.h"

#include "Render/Label.h"
#include "Render/TrueTypeFont.h"
#include "Ui/Text.h"

#include <algorithm>
#include <cmath>

namespace engine {

Button::Button()
{
    setTouchEnabled(true);
}

Button::~Button() = default;

Button* Button::create(
    const std::string& normalPicture, const std::string& pressedPicture, const std::string& disabledPicture)
{
    auto* button = create();
    button->loadTextures(normalPicture, pressedPicture, disabledPicture);
    return button;
}

void Button::loadTextures(
    const std::string& normalPicture, const std::string& pressedPicture, const std::string& disabledPicture)
{
    loadTextureNormal(normalPicture);
    loadTexturePressed(pressedPicture);
    loadTextureDisabled(disabledPicture);
}

void Button::loadTextureNormal(const std::string& picture)
{
    // Only the normal picture sets the size, and only when it loads; the pressed and disabled ones
    // are stretched to the same box.
    if (normal.load(picture))
        updateContentSizeToRenderer();
}

void Button::loadTexturePressed(const std::string& picture)
{
    pressed.load(picture);
}

void Button::loadTextureDisabled(const std::string& picture)
{
    disabled.load(picture);
}

const Picture& Button::getShownPicture() const
{
    // Tested before the highlight, so a disabled button under a finger still shows its disabled
    // picture.
    if (!isEnabled() || !isBright())
        return disabled.isEmpty() ? normal : disabled;
    if (isHighlighted())
        return pressed.isEmpty() ? normal : pressed;
    return normal;
}

Label* Button::getTitleRenderer()
{
    if (!title) {
        title = Label::create();
        // The name is kept beside the label because setTTFFont takes font and size together:
        // changing the size must pass the font again.
        titleFont = Text::getDefaultFont();
        title->setTTFFont(titleFont, Text::kDefaultFontSize);
    }
    return title.get();
}

void Button::setTitleText(const std::string& text)
{
    getTitleRenderer()->setString(text);
}

std::string Button::getTitleText() const
{
    return title ? title->getString() : std::string();
}

void Button::setTitleColor(const Color3B& color)
{
    getTitleRenderer()->setTextColor({color.r, color.g, color.b, 255});
}

void Button::setTitleFontSize(float size)
{
    Label* label = getTitleRenderer();
    // NaN is handled first because every comparison with it is false, so clamp would not bring it
    // into range.
    float clamped
        = std::isnan(size) ? Text::kDefaultFontSize : std::clamp(size, TrueTypeFont::kMinSize, TrueTypeFont::kMaxSize);
    label->setTTFFont(titleFont, clamped);
}

void Button::setTitleFontName(const std::string& font)
{
    Label* label = getTitleRenderer();
    titleFont = font.empty() ? Text::getDefaultFont() : font;
    label->setTTFFont(titleFont, label->getFontSize() > 0 ? label->getFontSize() : Text::kDefaultFontSize);
}

void Button::draw(Renderer& renderer, const Transform& toWorld)
{
    const Size& size = getContentSize();
    Transform at = toWorld;
    if (zoomOnPress && isHighlighted() && isEnabled() && isBright()) {
        // The picture and title grow about the middle; the node and its children keep their scale.
        double k = 1.0 + zoomScale;
        // The offset keeps the centre fixed. With a width of 100 and k = 1.1 it is 50 * -0.1 = -5,
        // so the edges 0 and 100 land on -5 and 105 while 50 stays at 50.
        Transform grow{k, 0, 0, k, size.width / 2 * (1 - k), size.height / 2 * (1 - k)};
        at = toWorld * grow;
    }
    Color3B c = getDisplayedColor();
    uint8_t opacity = getDisplayedOpacity();
    getShownPicture().draw(
        renderer, at, {0, 0, size.width, size.height}, {c.r, c.g, c.b, opacity}, scale9 ? &capInsets : nullptr);
    if (title && !title->getString().empty()) {
        // Having no parent, the title inherits nothing: the displayed values, cascade included,
        // are handed over at each draw.
        title->setPosition(size.width / 2, size.height / 2);
        title->setOpacity(opacity);
        title->setColor(c);
        title->visit(renderer, at);
    }
}

void Button::copySpecialProperties(const Widget* model)
{
    if (auto* other = dynamic_cast<const Button*>(model)) {
        normal = other->normal;
        pressed = other->pressed;
        disabled = other->disabled;
        scale9 = other->scale9;
        capInsets = other->capInsets;
        zoomOnPress = other->zoomOnPress;
        zoomScale = other->zoomScale;
        // A model without a title leaves this button's title as it is.
        if (other->title) {
            setTitleFontName(other->titleFont);
            setTitleFontSize(other->title->getFontSize());
            getTitleRenderer()->setTextColor(other->title->getTextColor());
            setTitleText(other->title->getString());
        }
    }
}

} // namespace engine
