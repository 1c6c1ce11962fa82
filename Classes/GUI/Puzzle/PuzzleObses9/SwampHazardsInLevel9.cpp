/*
 * Runs two hazards that repeat by themselves, driven by timers and animation frame events, and
 * kill the heroine on contact. The hive goes from startMoveDown through fall and burst to rest,
 * which schedules startMoveDown again; the swamp plays one puff, and that puff's end event
 * schedules the next. For both, initWithValueArr finds the parts, then connects the frame events
 * and the collision listener, and starts the first delay last. The deadly boxes are measured on
 * the moving pictures, not on the obstacle's own position.
 */
#include "GUI/Puzzle/PuzzleObses9/SwampHazardsInLevel9.h"

#include "Actions/Actions.h"
#include "GUI/Puzzle/Mechanisms/Earshot.h"
#include "GUI/Puzzle/Mechanisms/FrameEvents.h"
#include "GUI/Puzzle/Mechanisms/Hazards.h"
#include "GUI/Puzzle/Mechanisms/HitPictures.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/LookTimeline.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/Mechanisms/Timing.h"
#include "GUI/Puzzle/PuzzleRole.h"

#include <cmath>

void FengChaoInLevel9ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    moveDis = mapvalue::readFloat(values, "moveDis");
    moveSpeedy = mapvalue::readFloat(values, "moveSpeedy");
    soundDis = mapvalue::readFloat(values, "soundDis");
    betweenDelayTime = mapvalue::readFloat(values, "betweenDelayTime");
    startDelayTime = mapvalue::readFloat(values, "startDelayTime");
    // The negated comparison also catches NaN. The hive is only reported here, not switched off,
    // so its cycle still runs.
    if (!(moveSpeedy > 0))
        logMapFault("its drop speed \"moveSpeedy\" is not above 0: the body drops at once");
    body = childByPath(getImageNode(), "FengMiNode");
    bodyPicture = childByPath(getImageNode(), "FengMiNode/FengMiImag");
    if (body) {
        bodyStart = body->getPosition();
        body->setVisible(false);
    }
    // These events carry the cycle out of its two animated stages, so the names must equal the
    // ones startMoveDown and burst pass to playLookUntil.
    frameEvents = byFrameEvent({
        {"enddiXiaAnim", [this] { fall(); }},
        {"endPoSuiAnim", [this] { rest(); }},
    });
    setActionTimeLineCallLinstener([this](engine::Frame* frame) { animFrameCall(frame); });
    setCollisionCallListener([this](int kind) {
        if (kind == COLLISION_NONE)
            return;
        if (body)
            body->setVisible(false);
        stopTheSound(kCreakBelow);
        hazard::killHeroine(this);
    });
    callAfter(this, startDelayTime, [this] { startMoveDown(); });
}

void FengChaoInLevel9ObsControl::animFrameCall(engine::Frame* frame)
{
    frameEvents(frame);
}

void FengChaoInLevel9ObsControl::startMoveDown()
{
    state = State::Releasing;
    setCanCol(true);
    if (body)
        body->setVisible(true);
    // If the shake cannot be played, its end event would not come either, so the fall starts at
    // once and the cycle does not stall.
    if (!playLookUntil(this, "dixiaAnim", "enddiXiaAnim"))
        fall();
}

// The fall is timed by the drop alone; the body carries on down while hidden after a kill.
void FengChaoInLevel9ObsControl::fall()
{
    state = State::Falling;
    // With no body there is nothing to move, so the hive skips to the burst and the cycle keeps
    // going.
    if (!body) {
        burst();
        return;
    }
    // The move is relative: a body at y 500 with a moveDis of 300 ends at 200. The burst follows
    // the end of the move, so the ground itself is not tested.
    body->runAction(engine::sequence(
        engine::moveBy(legSeconds(moveDis, moveSpeedy), {0, -moveDis}), engine::call([this] { burst(); })));
}

void FengChaoInLevel9ObsControl::burst()
{
    state = State::Bursting;
    playPoSuiSound();
    if (!playLookUntil(this, "posuiAnim", "endPoSuiAnim"))
        rest();
}

void FengChaoInLevel9ObsControl::playPoSuiSound()
{
    if (earshot::hears(*this, soundDis, earshot::AtTheLimit::Heard, earshot::WhileDown::Silent))
        playSound(SoundRoad::Straight, kBurstSound);
}

void FengChaoInLevel9ObsControl::rest()
{
    state = State::Resting;
    setCanCol(false);
    if (body) {
        body->setVisible(false);
        // The next drop starts from wherever the body stands, so without this reset each one would
        // begin moveDis lower than the last.
        body->setPosition(bodyStart);
    }
    callAfter(this, betweenDelayTime, [this] { startMoveDown(); });
}

engine::Vec2 FengChaoInLevel9ObsControl::getNowPos()
{
    // Gives the place of the body's picture in the parent's space, so the collision box falls with
    // the body while the hive stays put.
    if (!getParent() || !bodyPicture)
        return {0, 0};
    return positionIn(bodyPicture, getParent());
}

engine::Rect FengChaoInLevel9ObsControl::getCollisionRectByPosition(const engine::Vec2& position)
{
    // The box is centred on the position: a 40 by 60 picture at (100, 200) gives left 80, bottom
    // 170. Without a picture the box has no size.
    const engine::Size size = bodyPicture ? bodyPicture->getContentSize() : engine::Size{};
    return {position.x - size.width / 2, position.y - size.height / 2, size.width, size.height};
}

void DuzhaozeInLevel9ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    startDelayTime = mapvalue::readFloat(values, "StartDelayTime");
    betweenDelayTime = mapvalue::readFloat(values, "BetweenDeLayTime");
    gas = childByPath(getImageNode(), "duqiImage1");
    gasBoxPicture = childByPath(getImageNode(), "duqiImage1/duqiColImag");
    // Made transparent because the picture only serves gasBox as a measure of the cloud.
    if (gasBoxPicture)
        gasBoxPicture->setOpacity(0);
    // The wait counts from the end of a puff, so one round lasts the puff's length plus
    // betweenDelayTime.
    frameEvents = byFrameEvent({{"endShow", [this] { callAfter(this, betweenDelayTime, [this] { startMoveUp(); }); }}});
    setActionTimeLineCallLinstener([this](engine::Frame* frame) { frameCallDuqi(frame); });
    setCollisionCallListener([this](int kind) {
        if (kind == COLLISION_NONE)
            return;
        for (const char* creak : {"xiangjiaoXieLevel9_1", "xiangjiaoXieLevel9_2", "xiangjiaoXieLevel9_3"})
            stopTheSound(creak);
        hazard::killHeroine(this);
    });
    hazard::rearmOnEveryCheckPoint(this);
    setCanCol(true);
    callAfter(this, startDelayTime, [this] { startMoveUp(); });
}

void DuzhaozeInLevel9ObsControl::frameCallDuqi(engine::Frame* frame)
{
    frameEvents(frame);
}

void DuzhaozeInLevel9ObsControl::startMoveUp()
{
    // Without its puff the swamp stands still rather than puffing every frame.
    playLookUntil(this, "startShow", "endShow");
}

// The hit picture's own scale is left out: the cloud grows by the gas sprite's scale alone.
engine::Rect DuzhaozeInLevel9ObsControl::gasBox() const
{
    if (!gas || !gasBoxPicture || !getParent())
        return kNoBox;
    const engine::Vec2 centre = positionIn(gasBoxPicture, getParent());
    const engine::Size size = gasBoxPicture->getContentSize();
    // A 100 by 50 picture centred at (300, 80), with gas scales of 1.5 and 2, gives a box of 150
    // by 100 from (225, 30).
    const float w = size.width * gas->getScaleX();
    const float h = size.height * gas->getScaleY();
    return {centre.x - w / 2, centre.y - h / 2, w, h};
}

// She is taken where she stands, not where she is about to go, and nothing corrects her.
ColStruct DuzhaozeInLevel9ObsControl::colWithRole(PuzzleRole* role, const engine::Vec2& next)
{
    const engine::Rect cloud = gasBox();
    const bool touching = cloud.intersectsRect(role->getCollisionRectByPos(role->getNowPos()));
    return hitpicture::contactOnly(next, getPosition(), touching);
}
