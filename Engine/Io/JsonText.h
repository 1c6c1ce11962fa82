#pragma once

#include <rapidjson/document.h>

#include <string>
#include <string_view>

namespace engine {

// Parses the whole text, of its length, into the document: without recursion, so that no nesting can exhaust
// the stack, and refusing a NUL, at which a parse would stop and take what comes before it for the whole.
// Gives what is wrong, or empty when the text is one JSON value.
std::string parseJson(rapidjson::Document& document, std::string_view text);

} // namespace engine
