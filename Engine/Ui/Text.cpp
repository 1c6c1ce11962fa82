/*
 * Wraps a label in widgets and keeps the sizes of the two in step. Setters change the label and
 * then call labelChanged(), which makes the widget follow the label's size; in the other
 * direction, onSizeChanged() hands a fixed widget size to the label as its wrapping box. The
 * subclasses differ in the font source they give the label and in what they must remember to set
 * it up again in a clone.
 */
#include "Ui/Text.h"

#include "Render/TrueTypeFont.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
const std::string& defaultFont()
{
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const std::string font = "fonts/wqy-microhei.ttc";
    return font;
}
} // namespace

LabelWidget::LabelWidget()
{
    // Created before any subclass constructor body runs; the setters use the label without
    // checking it.
    label = Label::create();
}

void LabelWidget::setString(const std::string& text)
{
    label->setString(text);
    labelChanged();
}

void LabelWidget::labelChanged()
{
    updateContentSizeToRenderer();
}

void LabelWidget::onSizeChanged()
{
    // A set size is the box the text wraps in.
    if (!isIgnoreContentAdaptWithSize()) {
        // Skipped while the size follows the text, since handing a measured size back would turn
        // it into a wrapping box for the next string.
        const Size& size = getContentSize();
        label->setDimensions(size.width, size.height);
    }
}

void LabelWidget::draw(Renderer& renderer, const Transform& toWorld)
{
    // The label is not a child, so nothing else passes on the widget's place, opacity and colour;
    // they are refreshed at each draw.
    const Size& size = getContentSize();
    label->setPosition(size.width / 2, size.height / 2);
    label->setOpacity(getDisplayedOpacity());
    label->setColor(getDisplayedColor());
    label->visit(renderer, toWorld);
}

void LabelWidget::copySpecialProperties(const Widget* model)
{
    if (auto* other = dynamic_cast<const LabelWidget*>(model)) {
        const Label* from = other->label.get();
        label->setTextColor(from->getTextColor());
        label->setAlignment(from->getHorizontalAlignment(), from->getVerticalAlignment());
        Size box = from->getDimensions();
        label->setDimensions(box.width, box.height);
        // Only a bitmap font is copied here; Text and TextAtlas set up their own. These calls go
        // straight to the label, so labelChanged() does not run.
        if (from->getKind() == Label::Kind::BitmapFont)
            label->setBMFontFilePath(from->getFontFile());
        label->setString(from->getString());
    }
}

Text::Text()
{
    fontName = defaultFont();
    reloadFont();
}

Text* Text::create(const std::string& text, const std::string& font, float size)
{
    auto* widget = create();
    // An empty name keeps the default font set by the constructor.
    if (!font.empty())
        widget->fontName = font;
    widget->fontSize = size;
    widget->reloadFont();
    widget->setString(text);
    return widget;
}

const std::string& Text::getDefaultFont()
{
    return defaultFont();
}

void Text::reloadFont()
{
    // The size is limited only on its way to the label, so getFontSize() still returns what was
    // asked for. NaN needs its own case because std::clamp would pass it through.
    label->setTTFFont(fontName,
        std::isnan(fontSize) ? kDefaultFontSize : std::clamp(fontSize, TrueTypeFont::kMinSize, TrueTypeFont::kMaxSize));
    labelChanged();
}

void Text::setFontName(const std::string& file)
{
    fontName = file.empty() ? defaultFont() : file;
    reloadFont();
}

void Text::setFontSize(float size)
{
    fontSize = size;
    reloadFont();
}

void Text::setTextHorizontalAlignment(TextHAlignment alignment)
{
    label->setHorizontalAlignment(alignment);
    labelChanged();
}

void Text::setTextVerticalAlignment(TextVAlignment alignment)
{
    label->setVerticalAlignment(alignment);
    labelChanged();
}

void Text::setTextAreaSize(const Size& size)
{
    label->setDimensions(size.width, size.height);
    // From here the widget takes its size from the label, and onSizeChanged() no longer overwrites
    // the box set above.
    ignoreContentAdaptWithSize(true);
}

void Text::copySpecialProperties(const Widget* model)
{
    if (auto* other = dynamic_cast<const Text*>(model)) {
        fontName = other->fontName;
        fontSize = other->fontSize;
        // The font is in place before the base class copies the box and the string.
        reloadFont();
    }
    LabelWidget::copySpecialProperties(model);
}

TextBMFont* TextBMFont::create(const std::string& text, const std::string& fontFile)
{
    auto* widget = create();
    widget->setFntFile(fontFile);
    widget->setString(text);
    return widget;
}

void TextBMFont::setFntFile(const std::string& fontFile)
{
    label->setBMFontFilePath(fontFile);
    labelChanged();
}

TextAtlas* TextAtlas::create(
    const std::string& text, const std::string& charMapFile, float itemWidth, float itemHeight, char startChar)
{
    auto* widget = create();
    widget->setProperty(text, charMapFile, itemWidth, itemHeight, startChar);
    return widget;
}

void TextAtlas::setProperty(
    const std::string& text, const std::string& charMapFile, float itemWidth, float itemHeight, char startChar)
{
    // The values are kept as given because a clone is built from them, while the label receives
    // whole pixels: a width of 14.5 becomes 14.
    charMap = charMapFile;
    cellWidth = itemWidth;
    cellHeight = itemHeight;
    firstChar = startChar;
    // The cast keeps a start character above 127 positive where char is signed: -56 becomes 200.
    label->setCharMap(
        charMapFile, static_cast<int>(itemWidth), static_cast<int>(itemHeight), static_cast<unsigned char>(startChar));
    // Also updates the widget's size, so no separate labelChanged() is needed.
    setString(text);
}

void TextAtlas::copySpecialProperties(const Widget* model)
{
    // Replaces the base class copy, which has no case for a character map, and sets the string as
    // well.
    if (auto* other = dynamic_cast<const TextAtlas*>(model))
        setProperty(other->getString(), other->charMap, other->cellWidth, other->cellHeight, other->firstChar);
}

} // namespace engine
