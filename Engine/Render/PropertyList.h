#pragma once

#include "Core/Value.h"

#include <optional>
#include <string>

namespace engine {

// Reads an XML property list (<plist><dict><key>…</key><real>…</real>…</dict></plist>) into a value
// map: real, integer, string, true, false, dict and array values. Null with `error` set when the text
// is not one, or nests deeper than a few levels.
std::optional<ValueMap> parsePropertyList(const std::string& text, std::string& error);

} // namespace engine
