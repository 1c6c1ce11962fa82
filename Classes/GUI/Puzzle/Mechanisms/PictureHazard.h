#pragma once

#include "GUI/Puzzle/Mechanisms/HitPictures.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

// A hazard whose deadly box is the hidden picture bitiColImag of its look, wherever the look's animations
// carry it: any contact the runner reports kills, and every check point arms it again.
class PictureHazardObsControl : public BaseObsControl {
public:
    engine::Vec2 getNowPos() override { return hitPicture.nowPos(this); }
    engine::Rect getCollisionRectByPosition(const engine::Vec2& position) override
    {
        return hitPicture.rectAt(position);
    }

    const hitpicture::AnchoredBox& getHitPicture() const { return hitPicture; }

protected:
    // Takes `picture` as the deadly box (hidden from then on) and makes the hazard deadly.
    void armWith(engine::Node* picture, hitpicture::AnchoredBox::Hang hang);

private:
    hitpicture::AnchoredBox hitPicture;
};
