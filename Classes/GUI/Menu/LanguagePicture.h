#pragma once

#include "Entity/PlayerTypes.h"

namespace engine {
class Button;
class ImageView;
} // namespace engine

namespace menu {

// A picture that carries words, one file per text language. The files follow no single rule (a language
// may share another's file, or have a name of its own), so each screen lists its three in full.
struct LanguagePicture {
    const char* chinese = nullptr;
    const char* english = nullptr;
    const char* korean = nullptr;
};

// The file for a language; null for a value outside the three, which leaves the layout's picture.
const char* pictureFor(const LanguagePicture& picture, EGameFontType language);
// The language of the player, or the saved one before there is a player.
EGameFontType currentLanguage();

void loadForLanguage(engine::ImageView* image, const LanguagePicture& picture);
// The normal, pressed and disabled pictures alike.
void loadForLanguage(engine::Button* button, const LanguagePicture& picture);

} // namespace menu
