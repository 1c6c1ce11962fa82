#pragma once

#include "GUI/Puzzle/Mechanisms/Platforms.h"
#include "GUI/Puzzle/PuzzlePublic.h"

#include "Core/Geometry.h"
#include "Scene/Node.h"

// A still or moving platform whose picture dips a few points under the heroine's feet while she stands on
// it, and is back at rest in every frame she is not on top. `LandingOnly` platforms hold her from above only
// and let her pass through their sides and bottom; the others are solid all round. A kind may hold the dip
// back (furniture that has not yet arrived) with `canDip`:
//
//     class Ledge : public vuq::Creatable<Ledge, DippingPlatform<BaseObsControl, true>> { };
template <class Base, bool LandingOnly> class DippingPlatform : public Base {
public:
    static constexpr float kDip = 5;

    void initWithValueArr(engine::ValueMap& values) override
    {
        Base::initWithValueArr(values);
        if (engine::Node* picture = this->getImageNode())
            restPos = picture->getPosition();
        this->setCollisionCallListener([this](int kind) { dip(kind == COLLISION_TOP && canDip()); });
    }
    ColStruct colWithRole(PuzzleRole* role, const engine::Vec2& next) override
    {
        const ColStruct swept = PuzzlePublic::roleColWithObs(role, next, this);
        return LandingOnly ? landingOnly(swept, next) : swept;
    }
    void notCollisionWithRoleCall(float /*dt*/) override { dip(false); }

    bool isDipped() const { return dipped; }
    const engine::Vec2& getPictureRestPos() const { return restPos; }

protected:
    virtual bool canDip() const { return true; }

private:
    void dip(bool down)
    {
        dipped = down;
        if (engine::Node* picture = this->getImageNode())
            picture->setPosition(down ? restPos - engine::Vec2(0, kDip) : restPos);
    }

    engine::Vec2 restPos;
    bool dipped = false;
};
