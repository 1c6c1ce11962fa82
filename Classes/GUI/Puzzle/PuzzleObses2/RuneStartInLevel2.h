#pragma once

#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

#include <string>

class ZiFuGameInLevel2;

// The trigger that drops the rune panel's stones when the heroine first walks into it. It fires once, and
// nothing arms it again.
class ZiFuGameStartNodeInLevel2ObsControl : public vuq::Creatable<ZiFuGameStartNodeInLevel2ObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Trigger<"zifuGameName", ZiFuGameInLevel2>;
    void initWithValueArr(engine::ValueMap& values) override;
    void colRoleCall();

private:
    std::string zifuGameName;
};
