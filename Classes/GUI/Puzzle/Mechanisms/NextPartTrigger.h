#pragma once

#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

// An unseen area at the end of a map part: her first touch takes the stage on to the next part, and it never
// fires again in this part.
class NextPartTrigger : public BaseObsControl {
public:
    explicit NextPartTrigger(int nextPart)
        : nextPart(nextPart)
    { }

    void initWithValueArr(engine::ValueMap& values) override;
    void gotoNextPart();

    int getNextPart() const { return nextPart; }

private:
    int nextPart = 0;
};
