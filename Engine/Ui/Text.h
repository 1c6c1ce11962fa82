#pragma once

#include "Render/Label.h"
#include "Ui/Widget.h"

#include <string>

namespace engine {

// The widgets that show text. The label is the widget's own and is not a child. The size follows the
// text, and is valid as soon as the text is set, until a size is set: then the text wraps inside it.
class LabelWidget : public Widget {
public:
    LabelWidget();

    virtual void setString(const std::string& text);
    const std::string& getString() const { return label->getString(); }
    size_t getStringLength() const { return label->getStringLength(); }
    Label* getVirtualRenderer() const { return label.get(); }

    void draw(Renderer& renderer, const Transform& toWorld) override;

protected:
    Size getContentSizeOfRenderer() const override { return label->getContentSize(); }
    void onSizeChanged() override;
    void copySpecialProperties(const Widget* model) override;
    // The label changed its text or font: follow its size.
    void labelChanged();

    RefPtr<Label> label;
};

// Text in a TrueType font.
class Text : public LabelWidget {
public:
    Text();
    static Text* create() { return make<Text>(); }
    static Text* create(const std::string& text, const std::string& font, float size);

    // The font that texts use unless told otherwise.
    static const std::string& getDefaultFont();
    static constexpr float kDefaultFontSize = 24;

    void setFontName(const std::string& file);
    const std::string& getFontName() const { return fontName; }
    void setFontSize(float size);
    float getFontSize() const { return fontSize; }
    void setTextColor(Color4B color) { label->setTextColor(color); }
    Color4B getTextColor() const { return label->getTextColor(); }
    void setTextHorizontalAlignment(TextHAlignment alignment);
    void setTextVerticalAlignment(TextVAlignment alignment);
    // The box the text wraps in; the widget takes its size.
    void setTextAreaSize(const Size& size);
    void enableShadow(Color4B color = {0, 0, 0, 128}, Size offset = {2, -2}) { label->enableShadow(color, offset); }
    void disableShadow() { label->disableShadow(); }

protected:
    Widget* createCloneInstance() const override { return Text::create(); }
    void copySpecialProperties(const Widget* model) override;

private:
    void reloadFont();

    std::string fontName;
    float fontSize = kDefaultFontSize;
};

// Text in a bitmap font.
class TextBMFont : public LabelWidget {
public:
    static TextBMFont* create() { return make<TextBMFont>(); }
    static TextBMFont* create(const std::string& text, const std::string& fontFile);

    void setFntFile(const std::string& fontFile);

protected:
    Widget* createCloneInstance() const override { return TextBMFont::create(); }
};

// A number or short text drawn from a strip of equal cells of one picture, starting at `startChar`.
class TextAtlas : public LabelWidget {
public:
    static TextAtlas* create() { return make<TextAtlas>(); }
    static TextAtlas* create(
        const std::string& text, const std::string& charMapFile, float itemWidth, float itemHeight, char startChar);

    void setProperty(
        const std::string& text, const std::string& charMapFile, float itemWidth, float itemHeight, char startChar);

protected:
    Widget* createCloneInstance() const override { return TextAtlas::create(); }
    void copySpecialProperties(const Widget* model) override;

private:
    std::string charMap;
    float cellWidth = 0;
    float cellHeight = 0;
    char firstChar = '0';
};

} // namespace engine
