/*
 * Moves a piece up in proportion to a crank's steps and stops it at a height read from the map.
 */
#include "GUI/Puzzle/Mechanisms/CrankRaised.h"

#include "GUI/Puzzle/Mechanisms/MapValues.h"

#include <cmath>

void CrankRaisedObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    topPosY = static_cast<float>(mapvalue::editorYToNodeY(mapvalue::readFloat(values, "upPosy"), getTmxMapSize().height)
        - getCollisionSize().height);
}

bool CrankRaisedObsControl::raiseBy(float step)
{
    if (!std::isfinite(step))
        return false;
    // Steps are 0 or negative, so subtracting raises the piece: -15 adds 1.5 points.
    float y = getPositionY() - step / kDegreesPerPoint;
    const bool top = y >= topPosY;
    if (top)
        y = topPosY;
    setPosition({getPositionX(), y});
    return top;
}
