#pragma once

#include "GUI/Puzzle/Mechanisms/ShakingJourney.h"

// A clock face lying flat as a platform: a still solid until a clock puzzle sends it once along its path,
// the scene shaking until it arrives.
class ZhongBiaoLuDiInLevel12ObsControl
    : public vuq::Creatable<ZhongBiaoLuDiInLevel12ObsControl, ShakingJourneyObsControl> { };
