#pragma once

#include "Ui/Picture.h"
#include "Ui/Widget.h"

#include <string>

namespace engine {

class Label;

// A pressable picture with an optional title. It takes touches by default, shows its pressed picture
// while the finger is on it and its disabled picture while disabled or not bright (each falls back to
// the normal picture). With the pressed action on, the picture and title grow by the zoom scale while
// pressed. Its size follows the normal picture until a size is set.
class Button : public Widget {
public:
    Button();
    ~Button() override;
    static Button* create() { return make<Button>(); }
    static Button* create(const std::string& normal, const std::string& pressed = "", const std::string& disabled = "");

    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled);
    void loadTextureNormal(const std::string& picture);
    void loadTexturePressed(const std::string& picture);
    void loadTextureDisabled(const std::string& picture);
    const Picture& getNormalPicture() const { return normal; }
    // The picture shown now.
    const Picture& getShownPicture() const;

    void setScale9Enabled(bool on) { scale9 = on; }
    bool isScale9Enabled() const { return scale9; }
    void setCapInsets(const CapInsets& insets) { capInsets = insets; }
    const CapInsets& getCapInsets() const { return capInsets; }

    void setPressedActionEnabled(bool on) { zoomOnPress = on; }
    bool isPressedActionEnabled() const { return zoomOnPress; }
    void setZoomScale(float scale) { zoomScale = scale; }

    // The title, centred on the button.
    void setTitleText(const std::string& text);
    std::string getTitleText() const;
    void setTitleColor(const Color3B& color);
    void setTitleFontSize(float size);
    void setTitleFontName(const std::string& font);
    // The label of the title, made on first use.
    Label* getTitleRenderer();

    void draw(Renderer& renderer, const Transform& toWorld) override;

protected:
    Size getContentSizeOfRenderer() const override { return normal.getSize(); }
    Widget* createCloneInstance() const override { return Button::create(); }
    void copySpecialProperties(const Widget* model) override;

private:
    Picture normal;
    Picture pressed;
    Picture disabled;
    bool scale9 = false;
    CapInsets capInsets;
    bool zoomOnPress = false;
    float zoomScale = 0.1f;
    RefPtr<Label> title;
    std::string titleFont;
};

} // namespace engine
