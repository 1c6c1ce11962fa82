/*
 * Shakes a node by placing it at a random offset from one remembered place on each update.
 * startWithTarget records that place, update scales the offset by the progress t, and stop
 * restores the place before the base class ends the action.
 */
#include "Common/VuqShake.h"

#include "Core/Clock.h"
#include "Scene/Node.h"

namespace {
// Anywhere from -strength to +strength, from the engine's dice so that a seeded run shakes the same.
float jitter(float strength)
{
    return -strength + 2 * strength * engine::Random::instance().uniform();
}
} // namespace

VuqShake* VuqShake::create(float duration, float strength)
{
    return createWithStrength(duration, strength, strength);
}

VuqShake* VuqShake::createWithStrength(float duration, float strengthX, float strengthY)
{
    auto* shake = new VuqShake();
    if (!shake->initWithDuration(duration, strengthX, strengthY)) {
        // Not yet handed to autorelease, so it is deleted directly.
        delete shake;
        return nullptr;
    }
    shake->autorelease();
    return shake;
}

bool VuqShake::initWithDuration(float duration, float x, float y)
{
    if (!ActionInterval::initWithDuration(duration))
        return false;
    strengthX = x;
    strengthY = y;
    return true;
}

void VuqShake::startWithTarget(engine::Node* node)
{
    ActionInterval::startWithTarget(node);
    startX = node->getPositionX();
    startY = node->getPositionY();
}

void VuqShake::update(float t)
{
    if (!target)
        return;
    // With strength 10, a roll of 0.75 and t at 0.5 this is (-10 + 15) * 0.5 = 2.5. Offsets count
    // from the recorded place, so they do not add up over updates.
    float dx = jitter(strengthX) * t;
    float dy = jitter(strengthY) * t;
    target->setPosition(startX + dx, startY + dy);
}

void VuqShake::stop()
{
    if (target)
        target->setPosition(startX, startY);
    ActionInterval::stop();
}

VuqShake* VuqShake::clone() const
{
    return createWithStrength(getDuration(), strengthX, strengthY);
}
