/*
 * Keeps a wanted and a shown angle, whose difference at each show tells the optional creak whether
 * the dial moves.
 */
#include "GUI/Puzzle/Mechanisms/DialTurn.h"

#include "Scene/Node.h"

DialTurn::DialTurn(BaseObsControl* owner, SoundRoad road, std::string sound)
    : owner(owner)
{
    setCreak(road, std::move(sound));
}

void DialTurn::setCreak(SoundRoad road, std::string sound)
{
    stopCreak();
    creak.reset();
    if (!sound.empty())
        creak.emplace(owner, road, std::move(sound));
}

void DialTurn::startFrom(float degrees)
{
    shownDegrees = wantedDegrees = degrees;
}

void DialTurn::show(engine::Node* node)
{
    // Compared before shownDegrees is overwritten; in the other order no movement would ever be
    // seen.
    if (creak)
        creak->setMoving(wantedDegrees != shownDegrees);
    shownDegrees = wantedDegrees;
    if (node)
        node->setRotation(wantedDegrees);
}

void DialTurn::stopCreak()
{
    if (creak)
        creak->stop();
}
