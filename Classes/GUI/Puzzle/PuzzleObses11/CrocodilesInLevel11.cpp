/*
 * Runs spiked crocodiles whose spikes cycle through two animations, and one that must eat before
 * its taps count. Frame events of the animations switch spikesDown: a tap plays the lowering, its
 * event starts a timer, and the timer plays the raising. The fruit eater reuses that cycle and
 * adds an event through moreEvents, which sets the flag that takesTaps reads.
 */
#include "GUI/Puzzle/PuzzleObses11/CrocodilesInLevel11.h"

#include "Actions/Actions.h"
#include "GUI/Puzzle/Mechanisms/ActionTags.h"
#include "GUI/Puzzle/Mechanisms/DragMath.h"
#include "GUI/Puzzle/Mechanisms/FrameEvents.h"
#include "GUI/Puzzle/Mechanisms/Hazards.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/LookTimeline.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/Mechanisms/Timing.h"

#include <cmath>

void SpikedCrocodileObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    upDelay = mapvalue::readFloat(values, "UpDelayTime");
    spikesDown = false;
    mouth = childByPath(getImageNode(), "CiEYuNode/EYuZuiImage");
    if (mouth)
        setTouchSize(mouth->getContentSize());
    if (tappableAtLoad())
        setTheTouchEnabled(true);
    // Only a landing on raised spikes kills; the runner's own correction makes the rest a plain solid.
    setCollisionCallListener([this](int kind) {
        // The flag changes with the frame events, not when an animation starts, so after a tap a
        // landing still kills until the lowering's event comes.
        if (kind == COLLISION_TOP && !spikesDown)
            hazard::killHeroine(this);
    });
    std::map<std::string, std::function<void()>> events = moreEvents();
    events["cishangjieshu"] = [this] {
        spikesDown = false;
        // This also turns touches on for a crocodile that loads without them; takesTaps still
        // refuses its taps until it has eaten.
        setTheTouchEnabled(true);
    };
    events["cixiajieshu"] = [this] {
        spikesDown = true;
        callAfter(this, upDelay, ACTION_TAG_SPIKES_UP, [this] { CiMoveUp(); });
    };
    setActionTimeLineCallLinstener(byFrameEvent(std::move(events)));
    hazard::rearmOnEveryCheckPoint(this);
    playLook(this, "cishangAnim");
}

bool SpikedCrocodileObsControl::onTouchBegan(engine::Touch* touch)
{
    if (spikesDown || !takesTaps() || !mouth)
        return false;
    if (!drag::touchOnNode(mouth, touch))
        return false;
    CiMoveDown();
    // Touches stay off until the raising's event, so a second tap can't restart the lowering while
    // spikesDown is still false.
    setTheTouchEnabled(false);
    return true;
}

void SpikedCrocodileObsControl::CiMoveDown()
{
    playLook(this, "cixiaAnim");
}

void SpikedCrocodileObsControl::CiMoveUp()
{
    playLook(this, "cishangAnim");
}

void HuoYanGuoShiEYuInLevel11ObsControl::initWithValueArr(engine::ValueMap& values)
{
    SpikedCrocodileObsControl::initWithValueArr(values);
    moveSpeed = mapvalue::readFloat(values, "moveSpeed");
    eaten = false;
}

std::map<std::string, std::function<void()>> HuoYanGuoShiEYuInLevel11ObsControl::moreEvents()
{
    return {{"chiwanguoshi", [this] { eaten = true; }}};
}

void HuoYanGuoShiEYuInLevel11ObsControl::moveToPos(float y)
{
    // Without this an earlier swim would run on beside the new one and start the eating by itself.
    stopAllActionsByTag(ACTION_TAG_CROCODILE_SWIM);
    const float seconds = legSeconds(y - getPositionY(), moveSpeed);
    engine::Action* swim = runAction(engine::sequence(engine::moveTo(seconds, {getPositionX(), y}),
        engine::delayTime(kBeforeEating), engine::call([this] { EYuChiGuoShiAnim(); })));
    swim->setTag(ACTION_TAG_CROCODILE_SWIM);
}

void HuoYanGuoShiEYuInLevel11ObsControl::EYuChiGuoShiAnim()
{
    playLook(this, "chidongxiAnim");
}
