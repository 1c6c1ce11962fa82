/*
 * Sets the picture's box before arming, since the contact rectangle is taken from it.
 */
#include "GUI/Puzzle/Mechanisms/PictureHazard.h"

#include "GUI/Puzzle/Mechanisms/Hazards.h"

void PictureHazardObsControl::armWith(engine::Node* picture, hitpicture::AnchoredBox::Hang hang)
{
    hitPicture = hitpicture::AnchoredBox(picture, hang, hitpicture::AnchoredBox::Scaling::Scaled);
    hazard::makeDeadly(this);
}
