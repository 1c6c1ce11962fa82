/*
 * Moves stone platforms between a start and a top height, and lets a screen button send a list of
 * them down. Contact from above on one platform sets the climbing speed of its partner, and
 * updateChange applies that speed frame by frame. One state value decides who moves the platform:
 * the frame update while it rises or falls, or a running action while it glides back to its start.
 */
#include "GUI/Puzzle/PuzzleObses4/RisingStonesInLevel4.h"

#include "Actions/Actions.h"
#include "Common/ES_PubFunc.h"
#include "GUI/Puzzle/Mechanisms/DragMath.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/Mechanisms/Platforms.h"
#include "GUI/Puzzle/PuzzlePublic.h"

#include <cmath>

namespace {

// The glide home of a platform not above its start.
constexpr float kShortReturn = 0.1f;

} // namespace

void UpDownShiTaiInLevel4ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    riseSpeed = mapvalue::readFloat(values, "moveUpSpeed");
    fallSpeed = mapvalue::readFloat(values, "fallDownSpeed");
    // This is compared with the platform's own position, so the box height comes off: a converted
    // height of 500 and a box 60 high give 440.
    topY = static_cast<float>(mapvalue::editorYToNodeY(mapvalue::readFloat(values, "upPosy"), getTmxMapSize().height)
        - getCollisionSize().height);
    partnerName = mapvalue::readText(values, "relativeShiTaiName");
    startPos = getNowPos();
    if (!std::isfinite(riseSpeed) || !std::isfinite(fallSpeed) || fallSpeed <= 0)
        logMapFault("needs a rise speed and a fall speed above 0");
    // Contact of another kind than the top switches the partner's climb off as well.
    setCollisionCallListener([this](int kind) { setRelativeMoveUpState(kind == COLLISION_TOP); });
    setOnCheckCallListener([this](int /*tag*/) { returnToStart(); });
}

ColStruct UpDownShiTaiInLevel4ObsControl::colWithRole(PuzzleRole* role, const engine::Vec2& next)
{
    return landingOnly(PuzzlePublic::roleColWithObs(role, next, this), next);
}

void UpDownShiTaiInLevel4ObsControl::notCollisionWithRoleCall(float /*dt*/)
{
    // The partner stops where it is; losing contact does not bring it down.
    setRelativeMoveUpState(false);
}

void UpDownShiTaiInLevel4ObsControl::setRelativeMoveUpState(bool on)
{
    if (partnerName.empty())
        return;
    if (auto* partner = findSolid<UpDownShiTaiInLevel4ObsControl>(partnerName))
        partner->startMoveUp(on);
}

void UpDownShiTaiInLevel4ObsControl::startMoveUp(bool on)
{
    // The speed is this platform's own, not that of the one she stands on. An unusable value
    // counts as 0, which keeps the position finite.
    currentRiseSpeed = on && std::isfinite(riseSpeed) ? riseSpeed : 0;
}

void UpDownShiTaiInLevel4ObsControl::fallDownAct()
{
    // During a glide only the intention is stored; the glide's end turns it into a real fall.
    state = isReturning() ? State::ReturningToFall : State::Falling;
}

void UpDownShiTaiInLevel4ObsControl::updateChange(float dt)
{
    if (isReturning())
        return;
    const engine::Vec2 p = getPosition();
    if (state == State::Falling) {
        // A fall that cannot go down ends where it is.
        const float y = fallSpeed > 0 && std::isfinite(fallSpeed) ? p.y - fallSpeed * dt : startPos.y;
        // The last step is cut short to land exactly on the start: from 103 with a start at 100, a
        // step of 5 would reach 98, so it is set to 100.
        if (y <= startPos.y) {
            state = State::Rising;
            setPosition(startPos);
        } else {
            setPosition({p.x, y});
        }
        return;
    }
    const float y = p.y + currentRiseSpeed * dt;
    // It stands up to one step above its top before it turns.
    if (y >= topY)
        state = State::Falling;
    setPosition({p.x, y});
}

void UpDownShiTaiInLevel4ObsControl::returnToStart()
{
    // isFalling also covers a fall already held by a glide, so a further call keeps it.
    state = isFalling() ? State::ReturningToFall : State::Returning;
    const float d = getPositionY() - startPos.y;
    // A platform 150 above its start with a fall speed of 300 takes half a second. A speed of 0
    // gives infinity and a negative one a negative time, and both are replaced below.
    float seconds = d > 0 ? d / fallSpeed : kShortReturn;
    if (!std::isfinite(seconds) || seconds < 0)
        seconds = kShortReturn;
    // The state is read when the glide ends, not when it starts, so a button press in between
    // still counts. A fall resumed at the start ends on the next update.
    runAction(engine::sequence(engine::moveTo(seconds, startPos),
        engine::call([this] { state = isFalling() ? State::Falling : State::Rising; })));
}

void upDownShiTaiControlInLevel4ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    platformNames = ES_PubFunc::split(mapvalue::readText(values, "upDownShiTaiNames"), "|", "");
    button = childByPath(getImageNode(), "bgImag");
    pressedPicture = childByPath(button, "touchShowImag");
    showPressed(false);
    setCanCol(false);
    setTheTouchEnabled(true);
}

bool upDownShiTaiControlInLevel4ObsControl::onButton(const engine::Touch* touch) const
{
    return drag::touchOnNode(button, touch);
}

void upDownShiTaiControlInLevel4ObsControl::showPressed(bool on)
{
    if (pressedPicture)
        pressedPicture->setVisible(on);
}

bool upDownShiTaiControlInLevel4ObsControl::onTouchBegan(engine::Touch* touch)
{
    if (!onButton(touch))
        return false;
    // The platforms go at touch down; lifting the finger only restores the look.
    fallDownAllShiTai();
    showPressed(true);
    pressed = true;
    return true;
}

void upDownShiTaiControlInLevel4ObsControl::onTouchMoved(engine::Touch* touch)
{
    // Sliding off ends the press for good: sliding back on shows nothing until a new touch begins.
    if (pressed && !onButton(touch)) {
        showPressed(false);
        pressed = false;
    }
}

void upDownShiTaiControlInLevel4ObsControl::onTouchEnded(engine::Touch* /*touch*/)
{
    showPressed(false);
    pressed = false;
}

void upDownShiTaiControlInLevel4ObsControl::onTouchCancelled(engine::Touch* touch)
{
    onTouchEnded(touch);
}

void upDownShiTaiControlInLevel4ObsControl::fallDownAllShiTai()
{
    playTheSound(kPressSound);
    for (const std::string& name : platformNames)
        if (auto* platform = findSolid<UpDownShiTaiInLevel4ObsControl>(name))
            platform->fallDownAct();
}
