#pragma once

// The showcase's colours: warm paper, ink for shadows and letters, teal, sage, moss and plum for the
// world, and the accent orange only on what can be touched.

#include "Core/Geometry.h"

namespace showcase {

inline constexpr engine::Color3B kPaper{0xf3, 0xe7, 0xcc};
inline constexpr engine::Color3B kCream{0xff, 0xf4, 0xdc};
inline constexpr engine::Color3B kSand{0xe9, 0xdc, 0xc0};
inline constexpr engine::Color3B kDun{0xd6, 0xc2, 0x9c};
inline constexpr engine::Color3B kInk{0x3b, 0x2a, 0x1f};
inline constexpr engine::Color3B kTeal{0x2f, 0x6f, 0x7a};
inline constexpr engine::Color3B kTealLight{0x5e, 0x9e, 0xa6};
inline constexpr engine::Color3B kSage{0x9b, 0xb5, 0x7e};
inline constexpr engine::Color3B kFarHill{0xc8, 0xd4, 0xb0};
inline constexpr engine::Color3B kMoss{0x5f, 0x7f, 0x4f};
inline constexpr engine::Color3B kPlum{0x7a, 0x4b, 0x6b};
inline constexpr engine::Color3B kPlumLight{0xa8, 0x73, 0x93};
inline constexpr engine::Color3B kSky{0xbc, 0xd9, 0xd6};
inline constexpr engine::Color3B kAccent{0xe8, 0x86, 0x2a};

inline engine::Color4B opaque(engine::Color3B c, uint8_t alpha = 255)
{
    return {c.r, c.g, c.b, alpha};
}
inline engine::Color4F fill(engine::Color3B c, float alpha = 1)
{
    return {c.r / 255.f, c.g / 255.f, c.b / 255.f, alpha};
}

// The game's font, copied into the built resources.
inline constexpr const char* kFont = "fonts/wqy-microhei.ttc";

} // namespace showcase
