#pragma once

#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

// The abyss ("ShenYuan"): a contact kills the heroine; it is armed again at every check-point reset.
class ShenYuanObsControl : public vuq::Creatable<ShenYuanObsControl, BaseObsControl> {
public:
    void initWithValueArr(engine::ValueMap& values) override;
    void collisionDiedNode();
};

// Deadly water ("SiWangShuiMian"): kills and re-arms as the abyss does.
class SiWangShuiMianObsControl : public vuq::Creatable<SiWangShuiMianObsControl, BaseObsControl> {
public:
    void initWithValueArr(engine::ValueMap& values) override;
};
