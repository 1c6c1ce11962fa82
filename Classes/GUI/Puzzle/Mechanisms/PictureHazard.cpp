#include "GUI/Puzzle/Mechanisms/PictureHazard.h"

#include "GUI/Puzzle/Mechanisms/Hazards.h"

void PictureHazardObsControl::armWith(engine::Node* picture, CollisionPicture::Hang hang)
{
    hitPicture = CollisionPicture(picture, hang, CollisionPicture::Scaling::Scaled);
    hazard::makeDeadly(this);
}
