#pragma once

#include <string>

class Form;
namespace engine {
class RenderTexture;
}

namespace menu {

enum class PictureFit { AsDrawn, StretchToWindow };

// The picture a form offers the share form: a render texture the size of the window with one picture drawn
// at its centre. The picture stands behind the form's layout just long enough to be drawn and is then taken
// away. Null when the picture cannot be loaded or the window has no size; the texture is autoreleased, so
// the share form keeps what it needs of it.
engine::RenderTexture* renderSharePicture(Form* form, const std::string& picture, PictureFit fit);

} // namespace menu
