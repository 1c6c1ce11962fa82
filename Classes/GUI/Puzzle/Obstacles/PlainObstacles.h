#pragma once

#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

// A plain piece of ground or wall ("Grond"): the heroine collides with it and nothing else happens.
class GrondObsControl : public vuq::Creatable<GrondObsControl, BaseObsControl> { };

// A collider only ("JustCol"): like ground, for the boxes that a look does not show.
class JustColObsControl : public vuq::Creatable<JustColObsControl, BaseObsControl> { };

// A picture only ("JustTuBiao"): never tested against the heroine.
class JustTuBiaoObsControl : public vuq::Creatable<JustTuBiaoObsControl, BaseObsControl> {
public:
    void initWithValueArr(engine::ValueMap& values) override;
};
