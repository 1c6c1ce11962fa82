#include "GUI/Puzzle/Mechanisms/DialTurn.h"

#include "Scene/Node.h"

DialTurn::DialTurn(BaseObsControl* owner, std::string sound)
    : owner(owner)
{
    setCreak(std::move(sound));
}

void DialTurn::setCreak(std::string sound)
{
    stopCreak();
    creak.reset();
    if (!sound.empty())
        creak.emplace(owner, std::move(sound));
}

void DialTurn::startFrom(float degrees)
{
    shownDegrees = wantedDegrees = degrees;
}

void DialTurn::show(engine::Node* node)
{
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
