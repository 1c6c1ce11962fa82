#pragma once

#include "GUI/Puzzle/Mechanisms/OneShotHazard.h"

// Floor spikes of the third level.
class DiCiInLevel3ObsControl : public vuq::Creatable<DiCiInLevel3ObsControl, OneShotHazard> { };

// A poisoned block of the third level.
class DownDuKuaiInLevel3ObsControl : public vuq::Creatable<DownDuKuaiInLevel3ObsControl, OneShotHazard> { };
