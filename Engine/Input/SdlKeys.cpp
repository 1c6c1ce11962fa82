/*
 * Translates SDL keycodes into the engine's own, letters by arithmetic and the rest by a switch.
 */
#include "Input/SdlKeys.h"

#include <SDL.h>

namespace engine {

KeyCode keyCodeFromSdl(int key)
{
    // Both sets number letters in a row: SDLK_d is 3 past SDLK_a, giving 124 + 3 = 127,
    // KeyCode::D.
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return KeyCode::Back;
    case SDLK_RETURN:
        return KeyCode::Enter;
    case SDLK_SPACE:
        return KeyCode::Space;
    case SDLK_LEFT:
        return KeyCode::LeftArrow;
    case SDLK_RIGHT:
        return KeyCode::RightArrow;
    case SDLK_UP:
        return KeyCode::UpArrow;
    case SDLK_DOWN:
        return KeyCode::DownArrow;
    default:
        return KeyCode::None;
    }
}

} // namespace engine
