/*
 * Spins a wheel's body for ever after a delay and reports a hit when the heroine touches one of
 * the boxes carried on it. The turning moves the boxes, and colWithRole tests them afresh on each
 * call.
 */
#include "GUI/Puzzle/PuzzleObses11/FireWheelInLevel11.h"

#include "Actions/Actions.h"
#include "GUI/Puzzle/Mechanisms/Hazards.h"
#include "GUI/Puzzle/Mechanisms/HitPictures.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/Mechanisms/Timing.h"

#include <string>

void HuoYanZhuanLunInLevel11ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    delayTime = mapvalue::readFloat(values, "delayTime");
    rotationSpeed = mapvalue::readFloat(values, "rotationSpeed");
    body = childByPath(getImageNode(), "ShenTiImage");
    for (int number = 1; number <= kBoxes; ++number) {
        engine::Node* box = childByPath(body, "colJiaoImag" + std::to_string(number));
        if (box)
            box->setVisible(false);
        boxes[number - 1] = box;
    }
    hazard::makeDeadly(this);
    // One second per rotateBy makes rotationSpeed a number of degrees a second: 90 gives a full
    // turn every four seconds.
    if (body)
        callAfter(
            this, delayTime, [this] { body->runAction(engine::repeatForever(engine::rotateBy(1, rotationSpeed))); });
}

bool HuoYanZhuanLunInLevel11ObsControl::collisionWithColImag(PuzzleRole* role, engine::Node* box) const
{
    // Where she stands now, not where the runner is about to put her.
    return hitpicture::heroineTouchesTurned(box, role);
}

ColStruct HuoYanZhuanLunInLevel11ObsControl::colWithRole(PuzzleRole* role, const engine::Vec2& next)
{
    // The first box touched ends the search, and a null role never counts as a hit.
    bool hit = false;
    for (engine::Node* box : boxes)
        hit = hit || (role && collisionWithColImag(role, box));
    return hitpicture::contactOnly(next, getPosition(), hit);
}
