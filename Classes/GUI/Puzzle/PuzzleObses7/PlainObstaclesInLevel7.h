#pragma once

#include "GUI/Puzzle/Mechanisms/DippingPlatform.h"
#include "GUI/Puzzle/Mechanisms/IslandStartNode.h"
#include "GUI/Puzzle/Mechanisms/NextPartTrigger.h"
#include "GUI/Puzzle/Mechanisms/SinkingPlatform.h"
#include "GUI/Puzzle/Mechanisms/SmallSpider.h"
#include "GUI/Puzzle/Obstacles/MoveObsControl.h"

// The area whose first touch sends the floating island ("autoIslandName") on its path; its own save point
// puts the island back and arms it again.
class StartAutoIslandNodeInLevel7ObsControl
    : public vuq::Creatable<StartAutoIslandNodeInLevel7ObsControl, IslandStartNode> { };

// A floating island that waits until its start area sends it, then runs its path carrying her; she stands on
// it from above only, and its picture dips under her.
class AutoIslandInLevel7ObsControl
    : public vuq::Creatable<AutoIslandInLevel7ObsControl, DippingPlatform<MoveObsControl, true>> { };

// A still piece of floating ground, stood on from above only; it dips under her.
class StaticAirLandInLevel7ObsControl
    : public vuq::Creatable<StaticAirLandInLevel7ObsControl, DippingPlatform<BaseObsControl, true>> { };

// A still piece of furniture, solid all round; its picture dips while she stands on it.
class StaticJiaJuInLevel7ObsControl
    : public vuq::Creatable<StaticJiaJuInLevel7ObsControl, DippingPlatform<BaseObsControl, false>> { };

// The small spider of the castle, a solid: in the frame she meets it she is held at its box, then dies.
class SmallSpiderInLevel7ObsControl : public vuq::Creatable<SmallSpiderInLevel7ObsControl, SmallSpiderObsControl> { };

// A platform that sinks down to its floor while she stands on it, silently, and starts rising at a revive.
class CaiDownPingTaiInLevel7ObsControl
    : public vuq::Creatable<CaiDownPingTaiInLevel7ObsControl, SinkingPlatformObsControl> {
public:
    using MapNeeds
        = mapneeds::Needs<mapneeds::Key<"moveDownSpeedy">, mapneeds::Key<"moveUpSpeedy">, mapneeds::Key<"downPosy">>;

    CaiDownPingTaiInLevel7ObsControl()
        : Creatable(Rule{"moveDownSpeedy", "moveUpSpeedy", "downPosy", nullptr, true})
    { }
};

// The castle's door at the end of the first part: her first touch takes the stage into the castle.
class CastalInStep1InLevel7ObsControl : public vuq::Creatable<CastalInStep1InLevel7ObsControl, NextPartTrigger> {
public:
    static constexpr int kNextPart = 2;

    CastalInStep1InLevel7ObsControl()
        : Creatable(kNextPart)
    { }
    void gotoStep2() { gotoNextPart(); }
};
