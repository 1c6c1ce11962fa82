/*
 * Parses JSON text into a document; an empty return means success.
 */
#include "Io/JsonText.h"

#include <rapidjson/error/en.h>

namespace engine {

std::string parseJson(rapidjson::Document& document, std::string_view text)
{
    // RapidJSON takes a NUL for the end, so text after it would go unnoticed.
    if (size_t nul = text.find('\0'); nul != std::string_view::npos) {
        document.SetNull();
        return "not valid JSON: a NUL at byte " + std::to_string(nul);
    }
    // Iterative parsing keeps deep nesting off the call stack.
    if (document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size()).HasParseError())
        return std::string("not valid JSON: ") + rapidjson::GetParseError_En(document.GetParseError()) + " at byte "
            + std::to_string(document.GetErrorOffset());
    return {};
}

} // namespace engine
