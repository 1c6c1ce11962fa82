#include "GUI/Puzzle/PuzzleObses8/StarfishInLevel8.h"

#include "Actions/Actions.h"
#include "GUI/Puzzle/Mechanisms/ActionTags.h"
#include "GUI/Puzzle/Mechanisms/DragMath.h"
#include "GUI/Puzzle/Mechanisms/Hazards.h"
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
            engine::Action* turn = body->runAction(engine::repeatForever(engine::rotateBy(1, kTurnDegreesPerSecond)));
            turn->setTag(ACTION_TAG_SEA_SPIN);
        });
}

bool WuJiaoJiGuanInLevel8ObsControl::collisionWithColImag(PuzzleRole* role, engine::Node* picture) const
{
    if (!picture || !role->getParent())
        return false;
    const engine::Size her = role->getCollisionSize();
    const engine::Vec2 p = role->getNowPos();
    const engine::Rect box{{0, 0}, picture->getContentSize()};
    const engine::Vec2 points[] = {p, p + engine::Vec2{0, her.height}, p + engine::Vec2{-her.width / 2, her.height / 2},
        p + engine::Vec2{her.width / 2, her.height / 2}};
    for (const engine::Vec2& point : points)
        if (box.containsPoint(pointIn(role->getParent(), point, picture)))
            return true;
    return false;
}

ColStruct WuJiaoJiGuanInLevel8ObsControl::colWithRole(PuzzleRole* role, const engine::Vec2& next)
{
    ColStruct result;
    result.rolePos = next;
    result.obsPos = getPosition();
    bool hit = !armRemoved && collisionWithColImag(role, markedArmBox);
    for (engine::Node* picture : deadly)
        hit = hit || collisionWithColImag(role, picture);
    if (hit)
        result.colType = COLLISION_CONTACT;
    return result;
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
    if (!drag::touchOnNode(markedArm, touch))
        return;
    setTheTouchEnabled(false);
    markedArm->setVisible(false);
    armRemoved = true;
}
