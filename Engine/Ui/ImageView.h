#pragma once

#include "Ui/Picture.h"
#include "Ui/Widget.h"

namespace engine {

// A picture widget, also used outside layouts. Its size follows the picture until a size is set; a set
// size stretches the picture, nine-sliced when scale-9 is on. It takes touches only when told.
class ImageView : public Widget {
public:
    static ImageView* create() { return make<ImageView>(); }
    // A sprite frame of that name, or else a picture file; null (logged) when neither exists.
    static ImageView* create(const std::string& picture);

    // Changes the picture; an unknown name is logged and leaves the old one.
    void loadTexture(const std::string& picture);
    const std::string& getPictureName() const { return picture.getName(); }
    const Picture& getPicture() const { return picture; }

    void setScale9Enabled(bool on);
    bool isScale9Enabled() const { return scale9; }
    void setCapInsets(const CapInsets& insets);
    const CapInsets& getCapInsets() const { return insets; }

    void draw(Renderer& renderer, const Transform& toWorld) override;

protected:
    Size getContentSizeOfRenderer() const override { return picture.getSize(); }
    Widget* createCloneInstance() const override { return ImageView::create(); }
    void copySpecialProperties(const Widget* model) override;

private:
    Picture picture;
    bool scale9 = false;
    CapInsets insets;
};

} // namespace engine
