/*
 * Turns collision off for a picture-only obstacle, after the base set-up.
 */
#include "GUI/Puzzle/Obstacles/PlainObstacles.h"

void JustTuBiaoObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    setCanCol(false);
}
