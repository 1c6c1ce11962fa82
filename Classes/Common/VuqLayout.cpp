/*
 * Fits a design area to the window's aspect and turns design offsets into window positions.
 * designFor does the arithmetic and VuqLayoutInit publishes its result in the shared VUQ_ globals,
 * from which the placement methods take the scales. The X and Y getters fill those globals on
 * first need, while the min and max methods read them as they stand and so need them computed
 * beforehand.
 */
#include "Common/VuqLayout.h"

#include "Core/Director.h"
#include "Core/Log.h"
#include "Scene/Node.h"

#include <algorithm>
#include <cmath>

namespace {
// Scales this close to 0 have not been computed yet.
constexpr float kUnsetScale = 0.01f;

engine::Size windowSize()
{
    return engine::Director::instance().getWinSize();
}
} // namespace

VuqLayout::Design VuqLayout::designFor(const engine::Size& window)
{
    float w = window.width;
    float h = window.height;
    Design design;
    // The test is negated so that NaN, which fails these comparisons, also ends in the reference
    // design. It keeps zero out of the divisions below as well.
    if (!(w > 0 && h > 0 && std::isfinite(w) && std::isfinite(h)))
        return design;
    float aspect = w / h;
    // A 2400 by 1080 window has aspect 2.22 and gives about 1422 by 640 with scaleX 1.25; 2048 by
    // 1536 gives 1136 by 852 with scaleY 1.33.
    if (aspect > kAspectThreshold) {
        design.width = aspect * kReferenceHeight;
        design.height = kReferenceHeight;
    } else {
        design.width = kReferenceWidth;
        design.height = h / w * kReferenceWidth;
    }
    design.scaleX = design.width / kReferenceWidth;
    design.scaleY = design.height / kReferenceHeight;
    return design;
}

float VuqLayout::VuqLayoutInit()
{
    Design design = designFor(windowSize());
    VUQ_DEFAULT_W = design.width;
    VUQ_DEFAULT_H = design.height;
    VUQ_SCALE_X = design.scaleX;
    VUQ_SCALE_Y = design.scaleY;
    return VUQ_SCALE_Y;
}

float VuqLayout::VuqGetScaleX()
{
    if (std::fabs(VUQ_SCALE_X) <= kUnsetScale)
        VuqLayoutInit();
    return VUQ_SCALE_X;
}

float VuqLayout::VuqGetScaleY()
{
    if (std::fabs(VUQ_SCALE_Y) <= kUnsetScale)
        VuqLayoutInit();
    return VUQ_SCALE_Y;
}

float VuqLayout::VuqGegMinScale()
{
    return std::min(VUQ_SCALE_X, VUQ_SCALE_Y);
}

float VuqLayout::VuqGegMaxScale()
{
    return std::max(VUQ_SCALE_X, VUQ_SCALE_Y);
}

float VuqLayout::VuqGetCenterX()
{
    return windowSize().width / 2;
}

float VuqLayout::VuqGetCenterY()
{
    return windowSize().height / 2;
}

engine::Vec2 VuqLayout::VuqGetCenterXY()
{
    engine::Size size = windowSize();
    return {size.width / 2, size.height / 2};
}

engine::Vec2 VuqLayout::VuqGetScreenPoint(float x, float y, VuqAlignment alignment)
{
    engine::Size size = windowSize();
    int a = alignment;
    float sx = x * VuqGetScaleX();
    float sy = y * VuqGetScaleY();
    // Alignment 5 is column 2 of the middle row: with a 1136 by 640 window and both scales 1, the
    // offset (-10, 20) lands at (1126, 340).
    int column = a % 3;
    if (column == 2)
        sx += size.width;
    else if (column != 0)
        sx += size.width / 2;
    if (a >= 6 && a <= 8)
        sy += size.height;
    else if (a < -2 || a > 2)
        sy += size.height / 2;
    engine::log("result.x:%f,result.y%f", sx, sy);
    return {sx, sy};
}

engine::Vec2 VuqLayout::VuqGetScreenPoint(const engine::Vec2& offset, VuqAlignment alignment)
{
    return VuqGetScreenPoint(offset.x, offset.y, alignment);
}

void VuqLayout::setRelativePos(engine::Node* node, float x, float y, VuqAlignment alignment, EVuqScale scale)
{
    if (!node)
        return;
    // Must come first: it computes scales that are still unset, and the lines below read the
    // globals directly.
    node->setPosition(VuqGetScreenPoint(x, y, alignment));
    if (scale == VUQ_SCALE_WIDTH || scale == VUQ_SCALE_BOTH)
        node->setScaleX(VUQ_SCALE_X);
    if (scale == VUQ_SCALE_HEIGHT || scale == VUQ_SCALE_BOTH)
        node->setScaleY(VUQ_SCALE_Y);
}

void VuqLayout::setRelativePos(engine::Node* node, const engine::Vec2& offset, VuqAlignment alignment, EVuqScale scale)
{
    setRelativePos(node, offset.x, offset.y, alignment, scale);
}
