#pragma once

#include "GUI/Puzzle/Mechanisms/OneShotHazard.h"

// Ground spikes of the fourth level.
class DiCiInLevel4ObsControl : public vuq::Creatable<DiCiInLevel4ObsControl, OneShotHazard> { };

// Stone spikes of the fourth level.
class UpStoneCiInLevel4ObsControl : public vuq::Creatable<UpStoneCiInLevel4ObsControl, OneShotHazard> { };
