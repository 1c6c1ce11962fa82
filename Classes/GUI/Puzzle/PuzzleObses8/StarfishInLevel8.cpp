/*
 * Spins a starfish whose arms and body kill on contact, and lets the player tap away its one
 * marked arm. Contact is tested against several box pictures hidden on the turning body rather
 * than one upright box, and the tap takes the marked arm's box out of that test.
 */
#include "GUI/Puzzle/PuzzleObses8/StarfishInLevel8.h"

#include "Actions/Actions.h"
#include "GUI/Puzzle/Mechanisms/ActionTags.h"
#include "GUI/Puzzle/Mechanisms/DragMath.h"
#include "GUI/Puzzle/Mechanisms/Hazards.h"
#include "GUI/Puzzle/Mechanisms/HitPictures.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/Mechanisms/Timing.h"
#include "GUI/Puzzle/PuzzleRole.h"

#include <string>

void WuJiaoJiGuanInLevel8ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    delayTime = mapvalue::readFloat(values, "delayTime");
    body = childByPath(getImageNode(), "bgImag");
    for (int arm = 1; arm <= kFixedArms; ++arm)
        deadly[arm - 1] = childByPath(body, "colJiaoImag" + std::to_string(arm));
    // The arms fill slots 0 to kFixedArms - 1, though their names count from 1, and colShenImag
    // takes the last slot.
    deadly[kFixedArms] = childByPath(body, "colShenImag");
    markedArmBox = childByPath(body, "touchColImag");
    markedArm = childByPath(body, "touchJiaoImag");
    for (engine::Node* box : deadly)
        if (box)
            box->setVisible(false);
    if (markedArmBox)
        markedArmBox->setVisible(false);
    armRemoved = false;
    hazard::makeDeadly(this);
    setTheTouchEnabled(true);
    if (body)
        callAfter(body, delayTime, ACTION_TAG_SEA_START, [this] {
            // Each repeat lasts one second, so the angle per repeat is also the speed in degrees
            // per second.
            engine::Action* turn = body->runAction(engine::repeatForever(engine::rotateBy(1, kTurnDegreesPerSecond)));
            turn->setTag(ACTION_TAG_SEA_SPIN);
        });
}

bool WuJiaoJiGuanInLevel8ObsControl::collisionWithColImag(PuzzleRole* role, engine::Node* picture) const
{
    return hitpicture::heroineTouchesTurned(picture, role);
}

ColStruct WuJiaoJiGuanInLevel8ObsControl::colWithRole(PuzzleRole* role, const engine::Vec2& next)
{
    // The flag decides here, not visibility, since the box is hidden from the start.
    bool hit = !armRemoved && collisionWithColImag(role, markedArmBox);
    for (engine::Node* picture : deadly)
        hit = hit || collisionWithColImag(role, picture);
    return hitpicture::contactOnly(next, getPosition(), hit);
}

bool WuJiaoJiGuanInLevel8ObsControl::onTouchBegan(engine::Touch* touch)
{
    if (!drag::touchOnNode(markedArm, touch))
        return false;
    playTheSound(kTapSound);
    return true;
}

void WuJiaoJiGuanInLevel8ObsControl::onTouchEnded(engine::Touch* touch)
{
    // The release must be on the arm as well; a finger that slid off leaves it in place, to be
    // tried again.
    if (!drag::touchOnNode(markedArm, touch))
        return;
    setTheTouchEnabled(false);
    markedArm->setVisible(false);
    armRemoved = true;
}
