/*
 * Turns a set of per-language files into one loaded picture: the language is read at the moment of
 * loading, the matching file is picked, and the widget gets it. Both loaders leave the widget as
 * it was when either the widget or the file is null.
 */
#include "GUI/Menu/LanguagePicture.h"

#include "Data/ConfigDataCenter.h"
#include "Ui/Button.h"
#include "Ui/ImageView.h"

namespace menu {

const char* pictureFor(const LanguagePicture& picture, EGameFontType language)
{
    switch (language) {
    case FONT_TYPE_CHINESE:
        return picture.chinese;
    case FONT_TYPE_ENGLISH:
        return picture.english;
    case FONT_TYPE_KOREAN:
        return picture.korean;
    }
    return nullptr;
}

EGameFontType currentLanguage()
{
    // The cast does no range check; a number outside the three languages falls through the switch
    // in pictureFor and ends as null.
    return static_cast<EGameFontType>(ConfigDataCenter::currentLanguage());
}

void loadForLanguage(engine::ImageView* image, const LanguagePicture& picture)
{
    const char* file = pictureFor(picture, currentLanguage());
    if (image && file)
        image->loadTexture(file);
}

void loadForLanguage(engine::Button* button, const LanguagePicture& picture)
{
    const char* file = pictureFor(picture, currentLanguage());
    if (button && file)
        button->loadTextures(file, file, file);
}

} // namespace menu
