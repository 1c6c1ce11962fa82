#pragma once

#include "GUI/Puzzle/Mechanisms/OneShotHazard.h"

// The abyss ("ShenYuan"): a contact kills the heroine; it is armed again at every check-point reset.
class ShenYuanObsControl : public vuq::Creatable<ShenYuanObsControl, OneShotHazard> {
public:
    void collisionDiedNode();
};

// Deadly water ("SiWangShuiMian"): kills and re-arms as the abyss does.
class SiWangShuiMianObsControl : public vuq::Creatable<SiWangShuiMianObsControl, OneShotHazard> { };
