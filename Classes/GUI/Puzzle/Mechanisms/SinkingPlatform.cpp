/*
 * Contact callbacks choose a signed speed, and `updateChange` turns it into a vertical move held
 * between the floor, if there is one, and the starting height. The speed stays in force until
 * another callback replaces it.
 */
#include "GUI/Puzzle/Mechanisms/SinkingPlatform.h"

#include "GUI/Puzzle/Mechanisms/MapValues.h"

#include <cmath>

SinkingPlatformObsControl::SinkingPlatformObsControl(Rule rule)
    : rule(rule)
{
    if (rule.creak)
        creak.emplace(this, SoundRoad::Stage, rule.creak);
}

void SinkingPlatformObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    sinkSpeed = mapvalue::readFloat(values, rule.sinkKey);
    riseSpeed = mapvalue::readFloat(values, rule.riseKey);
    // Flips the map's downward y into node y, then goes one collision height lower.
    if (rule.floorKey)
        floorY = static_cast<float>(
            mapvalue::editorYToNodeY(mapvalue::readFloat(values, rule.floorKey), getTmxMapSize().height)
            - getCollisionSize().height);
    startPos = getPosition();
    // Contact on any side but the top makes it rise, just as no contact does.
    setCollisionCallListener([this](int kind) { setUpdateSpeedy(kind == COLLISION_TOP ? -sinkSpeed : riseSpeed); });
    setOnCheckCallListener([this](int /*tag*/) {
        if (this->rule.risesAtCheckPoint)
            setUpdateSpeedy(riseSpeed);
    });
}

void SinkingPlatformObsControl::notCollisionWithRoleCall(float /*dt*/)
{
    setUpdateSpeedy(riseSpeed);
}

void SinkingPlatformObsControl::updateChange(float dt)
{
    const engine::Vec2 now = getPosition();
    float y = now.y + speedY * dt;
    // A speed or dt that yields NaN or infinity leaves the platform where it is for this frame.
    if (!std::isfinite(y))
        y = now.y;
    if (y > startPos.y)
        y = startPos.y;
    else if (floorY && y < *floorY)
        y = *floorY;
    // Measured after the clamp, so a platform held at its top or floor counts as still although
    // `speedY` is not 0.
    if (creak)
        creak->setMoving(std::fabs(y - now.y) > kCreakStep);
    setPosition({now.x, y});
}
