#pragma once

#include "GUI/Puzzle/Mechanisms/LookNeeds.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"
#include "GUI/Puzzle/Obstacles/Prop.h"

#include <string>

// The altar at the end of the fifth level. It opens as the part loads; the stage is passed when the heroine
// reaches its middle holding the prop of the prop object "passPropName", once.
class JiTanInLevel5ObsControl : public vuq::Creatable<JiTanInLevel5ObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Trigger<"passPropName", PropObsControl>>;
    using LookNeeds = lookneeds::Needs<lookneeds::Animation<"kaiqijitan">>;
    // She must reach this wide a strip about the altar's middle.
    static constexpr float kMiddleWidth = 20;

    void initWithValueArr(engine::ValueMap& values) override;
    void passLevelCall(int kind);

private:
    bool onMiddle() const;

    std::string propName;
};

// A solid block that she stands on and is stopped by.
class YouLingInLevel5ObsControl : public vuq::Creatable<YouLingInLevel5ObsControl, BaseObsControl> { };

// A hint picture she passes through.
class TiShiTuInLevel5ObsControl : public vuq::Creatable<TiShiTuInLevel5ObsControl, BaseObsControl> {
public:
    void initWithValueArr(engine::ValueMap& values) override
    {
        BaseObsControl::initWithValueArr(values);
        setCanCol(false);
    }
};

// A picture among the triggers; meeting it does nothing.
class ColorHuaKuangInLevel5ObsControl : public vuq::Creatable<ColorHuaKuangInLevel5ObsControl, BaseObsControl> { };

// The lift of the third part, a picture among the triggers; meeting it does nothing.
class LiftInStep3InLevel5ObsControl : public vuq::Creatable<LiftInStep3InLevel5ObsControl, BaseObsControl> { };
