#pragma once

#include "GUI/Puzzle/Mechanisms/SwingSeat.h"

// The third level's swing: it can be pushed from the start.
class QiuQianInLevel3ObsControl : public vuq::Creatable<QiuQianInLevel3ObsControl, SwingSeat> {
public:
    static constexpr const char* kPushSound = "pushQiuQianLevel3";

    QiuQianInLevel3ObsControl()
        : Creatable(kPushSound)
    { }
};
