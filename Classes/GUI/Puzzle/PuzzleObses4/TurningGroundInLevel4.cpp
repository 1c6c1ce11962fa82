/*
 * Lets one tap on a lever spin its picture and turn a piece of ground at the same time. Both
 * movements run on the pictures, after their anchors are moved to the centre, and a flag on each
 * object makes them happen once. The lever stays solid until its spin is over.
 */
#include "GUI/Puzzle/PuzzleObses4/TurningGroundInLevel4.h"

#include "Actions/Actions.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"

namespace {

// Turns a look about its centre from now on, without moving it on screen.
void pivotOnCentre(engine::Node* picture)
{
    if (!picture)
        return;
    const engine::Size s = picture->getContentSize();
    const engine::Vec2 anchor = picture->getAnchorPoint();
    // A 200 by 100 picture anchored at its lower left corner at (10, 10) moves to (110, 60), which
    // is where its centre already was.
    picture->setPosition(
        picture->getPosition() + engine::Vec2{s.width * (0.5f - anchor.x), s.height * (0.5f - anchor.y)});
    picture->setAnchorPoint({0.5f, 0.5f});
}

} // namespace

void ChangDiMainInLevel4ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    setCanCol(false);
}

void ChangDiMainInLevel4ObsControl::startChangeDiXing()
{
    if (turned)
        return;
    turned = true;
    engine::Node* picture = getImageNode();
    if (!picture)
        return;
    // This comes before the actions so that the relative move starts from the corrected position.
    pivotOnCentre(picture);
    picture->runAction(
        engine::spawn(engine::rotateTo(kTurnSeconds, kTurnedAngle), engine::moveBy(kTurnSeconds, kTurnedShift)));
}

void ChangDiMianSwitchInLevel4ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    groundName = mapvalue::readText(values, "changeDiXingObsName");
    setTouchSize(getCollisionSize());
    setTheTouchEnabled(true);
    setTouchCallListener([this] { jiGuanTouchEffect(); });
}

void ChangDiMianSwitchInLevel4ObsControl::jiGuanTouchEffect()
{
    if (spun)
        return;
    spun = true;
    setTheTouchEnabled(false);
    playTheSound(kSpinSound);
    // Shared by both branches below, so the sound stops and the way opens with or without a
    // picture.
    auto done = engine::call([this] {
        stopTheSound(kSpinSound);
        setCanCol(false);
    });
    if (engine::Node* picture = getImageNode()) {
        pivotOnCentre(picture);
        // Ten steps of -20 degrees at 0.1 seconds each make -200 degrees in one second.
        picture->runAction(
            engine::sequence(engine::repeat(engine::rotateBy(kSpinStepSeconds, kSpinStepDegrees), kSpinSteps), done));
    } else {
        // Without a picture the same second passes as a plain delay.
        runAction(engine::sequence(engine::delayTime(kSpinSteps * kSpinStepSeconds), done));
    }
    if (auto* ground = findSolid<ChangDiMainInLevel4ObsControl>(groundName))
        ground->startChangeDiXing();
}
