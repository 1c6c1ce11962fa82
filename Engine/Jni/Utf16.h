#pragma once

#include <string>
#include <string_view>

namespace engine {

// Java strings are UTF-16, the game's texts UTF-8. Both directions go through real code points, so that
// Chinese, Korean and characters beyond the first plane survive; what is not valid becomes U+FFFD.
std::u16string utf8ToUtf16(std::string_view text);
std::string utf16ToUtf8(std::u16string_view text);

} // namespace engine
