#pragma once

#include "Common/VuqCreateInst.h"
#include "GUI/Controls/BaseControl.h"

#include <string>

namespace engine {
class ImageView;
class Label;
} // namespace engine

// A short message that floats up on the current scene and vanishes: a frame with one text of the text table.
// It puts itself on the scene, so its caller neither keeps nor places it.
class TipsControl : public vuq::Creatable<TipsControl, BaseControl> {
public:
    static constexpr float kRiseSeconds = 1;
    static constexpr float kStillSeconds = 2;
    static constexpr float kRise = 100;
    static constexpr int kSceneZ = 100;
    static constexpr int kSceneTag = 1001;

    explicit TipsControl(std::string textKey);

    bool init() override;

    // Null once the message has gone.
    engine::ImageView* getFrame() const { return frame.get(); }
    engine::Label* getTextLabel() const { return text.get(); }

private:
    std::string textKey;
    // The frame removes itself when its time is up, the text with it.
    engine::WeakPtr<engine::ImageView> frame;
    engine::WeakPtr<engine::Label> text;
};
