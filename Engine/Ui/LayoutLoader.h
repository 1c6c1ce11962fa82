#pragma once

#include "Ui/LayoutRoot.h"
#include "Ui/TimelineAction.h"

#include <string>

namespace engine {

// Builds a new node tree from a layout file (see the resource formats document). The root is a
// LayoutRoot; every node made from the file cascades opacity and colour. Null, logged with the file's
// name, line and fault, when the file (or a file it includes) is missing, truncated or malformed.
LayoutRoot* loadLayout(const std::string& file);

// A new timeline of a layout file, independent of every other load of it. A file without a timeline
// section gives one with no animations. Null (logged) when the file is missing or malformed.
TimelineAction* loadTimeline(const std::string& file);

// Files are read once and kept; this forgets them (tests, memory warnings).
void purgeLayoutCache();

} // namespace engine
