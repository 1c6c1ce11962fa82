#pragma once

#include "Input/Touch.h"

namespace engine {

// The engine's key code for a window key (an SDL_Keycode), or None for keys the game does not know.
KeyCode keyCodeFromSdl(int sdlKey);

} // namespace engine
