#pragma once

#include "GUI/Puzzle/Mechanisms/Drip.h"

// A crack that drips poison; its splash is heard only inside the drip's sound zone.
class DuYeInLevel2ObsControl : public vuq::Creatable<DuYeInLevel2ObsControl, DripObsControl> {
public:
    using MapNeeds = mapneeds::Needs<DripObsControl::MapNeeds, mapneeds::Key<"duYeSourcePath">>;

    DuYeInLevel2ObsControl()
        : Creatable("duYeSourcePath", "duyeShuiDiLevel2")
    { }
};
