#pragma once

#include "Core/Geometry.h"

namespace engine {
class Node;
}

// The design size and its scales against the reference area of 1136 by 640, one set per process. They are
// computed at start-up, before the design resolution is set, and never change afterwards on a device.
inline float VUQ_DEFAULT_W = 960;
inline float VUQ_DEFAULT_H = 640;
inline float VUQ_SCALE_X = 0;
inline float VUQ_SCALE_Y = 0;

// The anchor of a position: the column is the value modulo 3 (left, centre, right), the row the value
// divided by 3 (bottom, middle, top).
enum VuqAlignment : int {
    VUQ_ALIGN_BOTTOM_LEFT = 0,
    VUQ_ALIGN_BOTTOM_CENTER = 1,
    VUQ_ALIGN_BOTTOM_RIGHT = 2,
    VUQ_ALIGN_MIDDLE_LEFT = 3,
    VUQ_ALIGN_CENTER = 4,
    VUQ_ALIGN_MIDDLE_RIGHT = 5,
    VUQ_ALIGN_TOP_LEFT = 6,
    VUQ_ALIGN_TOP_CENTER = 7,
    VUQ_ALIGN_TOP_RIGHT = 8,
};

// Which of a node's scales follow the screen; any other value leaves the node's scale alone.
enum EVuqScale : int {
    VUQ_SCALE_NONE = 0,
    VUQ_SCALE_WIDTH = 1,
    VUQ_SCALE_HEIGHT = 2,
    VUQ_SCALE_BOTH = 3,
};

// Placement in design units relative to the window's edges and centre. The design area always holds the
// reference area: a screen wider than it keeps the height 640 and grows in width, any other keeps the
// width 1136 and grows in height.
class VuqLayout {
public:
    static constexpr float kReferenceWidth = 1136;
    static constexpr float kReferenceHeight = 640;
    // 1136 / 640: a window of exactly the reference aspect keeps the reference width.
    static constexpr float kAspectThreshold = 1.775f;

    struct Design {
        float width = kReferenceWidth;
        float height = kReferenceHeight;
        float scaleX = 1;
        float scaleY = 1;
    };
    // The design size and scales for a window; one without a usable size is laid out as the reference.
    static Design designFor(const engine::Size& window);
    // Sets the design globals for the engine's window size; returns VUQ_SCALE_Y.
    static float VuqLayoutInit();
    // Computed on the spot while they still read as unset.
    static float VuqGetScaleX();
    static float VuqGetScaleY();
    static float VuqGegMinScale();
    static float VuqGegMaxScale();

    // Half the engine's window size.
    static float VuqGetCenterX();
    static float VuqGetCenterY();
    static engine::Vec2 VuqGetCenterXY();

    // The screen point of a design offset from the anchor: the offset grows with the scales.
    static engine::Vec2 VuqGetScreenPoint(float x, float y, VuqAlignment alignment);
    static engine::Vec2 VuqGetScreenPoint(const engine::Vec2& offset, VuqAlignment alignment);

    // Puts the node at the screen point of the offset, then scales it by the mode.
    static void setRelativePos(engine::Node* node, float x, float y, VuqAlignment alignment, EVuqScale scale);
    static void setRelativePos(engine::Node* node, const engine::Vec2& offset, VuqAlignment alignment, EVuqScale scale);
};
