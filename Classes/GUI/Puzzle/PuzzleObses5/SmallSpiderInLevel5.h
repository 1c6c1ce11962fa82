#pragma once

#include "GUI/Puzzle/Mechanisms/SmallSpider.h"

// The small spider of the fifth level, reached by overlap in the trigger list.
class SmallSpiderInLevel5ObsControl : public vuq::Creatable<SmallSpiderInLevel5ObsControl, SmallSpiderObsControl> { };
