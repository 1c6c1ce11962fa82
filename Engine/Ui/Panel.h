#pragma once

#include "Ui/Picture.h"
#include "Ui/Widget.h"

namespace engine {

// A container widget: an optional background colour and picture under its children, and optional
// clipping of them to its box. It takes touches only when told; then it blocks what lies below it.
class Panel : public Widget {
public:
    Panel();
    static Panel* create() { return make<Panel>(); }

    // A solid colour over the whole box; off until a colour is set.
    void setBackGroundColor(const Color3B& color);
    void setBackGroundColorOpacity(uint8_t opacity) { backgroundOpacity = opacity; }
    const Color3B& getBackGroundColor() const { return backgroundColor; }
    uint8_t getBackGroundColorOpacity() const { return backgroundOpacity; }

    // A picture stretched over the box (nine-sliced when scale-9 is on). An empty name removes it.
    void setBackGroundImage(const std::string& picture);
    const std::string& getBackGroundImageName() const { return background.getName(); }
    void setBackGroundImageScale9Enabled(bool on) { scale9 = on; }
    void setBackGroundImageCapInsets(const CapInsets& insets) { capInsets = insets; }

    // Children are cut off at the box, and so are touches on them.
    void setClippingEnabled(bool on) { clipping = on; }

    void visit(Renderer& renderer, const Transform& parentToWorld) override;
    void draw(Renderer& renderer, const Transform& toWorld) override;

protected:
    bool clipsChildren() const override { return clipping; }
    Widget* createCloneInstance() const override { return Panel::create(); }
    void copySpecialProperties(const Widget* model) override;

private:
    bool hasBackgroundColor = false;
    Color3B backgroundColor;
    uint8_t backgroundOpacity = 255;
    Picture background;
    bool scale9 = false;
    CapInsets capInsets;
    bool clipping = false;
};

} // namespace engine
