#pragma once

#include "Ui/Picture.h"
#include "Ui/Widget.h"

namespace engine {

// A bar filled from 0 to 100 percent. Without scale-9 the picture is cut off at the fill; with scale-9
// it is squeezed into the filled part. It fills from the left or from the right.
class LoadingBar : public Widget {
public:
    enum class Direction { Left, Right };

    static LoadingBar* create() { return make<LoadingBar>(); }
    static LoadingBar* create(const std::string& picture, float percent = 0);

    void loadTexture(const std::string& picture);
    const Picture& getPicture() const { return picture; }
    // Clamped to 0..100; anything else (NaN) is 0.
    void setPercent(float percent);
    float getPercent() const { return percent; }
    void setDirection(Direction direction) { this->direction = direction; }
    Direction getDirection() const { return direction; }
    void setScale9Enabled(bool on) { scale9 = on; }
    bool isScale9Enabled() const { return scale9; }
    void setCapInsets(const CapInsets& insets) { capInsets = insets; }

    void draw(Renderer& renderer, const Transform& toWorld) override;

protected:
    Size getContentSizeOfRenderer() const override { return picture.getSize(); }
    Widget* createCloneInstance() const override { return LoadingBar::create(); }
    void copySpecialProperties(const Widget* model) override;

private:
    Picture picture;
    float percent = 0;
    Direction direction = Direction::Left;
    bool scale9 = false;
    CapInsets capInsets;
};

} // namespace engine
