#pragma once

#include <functional>

namespace engine {
class Widget;
}

namespace menu {

// The sound every menu button makes when a finger comes down on it.
inline constexpr const char* kButtonSound = "button";

enum class PressSound { Click, Silent };
// A button that closes its form or leaves the screen switches its own touch off before it acts, so that a
// second tap while the form goes cannot act again.
enum class Acting { EveryRelease, Once };

// A menu button: it clicks when a touch begins on it and acts when the touch ends on it; a moved or
// cancelled touch does nothing. Whether the widget takes touches at all stays as the layout or the caller
// set it. A missing widget wires nothing.
void onRelease(engine::Widget* button, std::function<void()> action, Acting acting = Acting::EveryRelease,
    PressSound sound = PressSound::Click);

} // namespace menu
