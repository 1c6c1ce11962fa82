/*
 * Lets a loose hook be dragged to its slot and then sets a lift going. Each release ends in
 * drop(), which either snaps the hook in and calls liftStartEffect() on the lift found by name, or
 * sends the hook home. The lift glides to its first path point before startMove() takes over.
 */
#include "GUI/Puzzle/PuzzleObses4/HookLiftInLevel4.h"

#include "Actions/Actions.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "Input/Touch.h"

void GouTouLiftInLevel4ObsControl::liftStartEffect()
{
    if (started)
        return;
    // Set before the path is checked, so a lift without a path logs its fault only once.
    started = true;
    playTheSound(kStartSound);
    if (points.empty()) {
        logMapFault("has no path to lift along");
        return;
    }
    runAction(engine::sequence(engine::moveTo(kGlideSeconds, points.front()), engine::call([this] { startMove(); })));
}

void GouTouInLevel4ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    hookType = mapvalue::readInt(values, "gouTouType");
    if (hookType == HOOK_FIXED) {
        setCanCol(false);
    } else if (hookType == HOOK_LOOSE) {
        slot = mapvalue::editorTopLeftToNode(
            mapvalue::readPoint(values, "correctPosx", "correctPosy"), getCollisionSize(), getTmxMapSize().height);
        liftName = mapvalue::readText(values, "gouTouLiftName");
        home = getPosition();
        setCanCol(false);
        setTouchSize(getCollisionSize());
        setTheTouchEnabled(true);
    }
}

bool GouTouInLevel4ObsControl::onTouchBegan(engine::Touch* touch)
{
    return hookType == HOOK_LOOSE && !placed && getTouchRect().containsPoint(convertToNodeSpace(touch->getLocation()));
}

void GouTouInLevel4ObsControl::onTouchMoved(engine::Touch* touch)
{
    setPosition(getPosition() + touch->getDelta());
}

void GouTouInLevel4ObsControl::onTouchEnded(engine::Touch* /*touch*/)
{
    drop();
}

void GouTouInLevel4ObsControl::onTouchCancelled(engine::Touch* /*touch*/)
{
    drop();
}

void GouTouInLevel4ObsControl::drop()
{
    // With the slot at (300, 200) the box runs from 280 to 320 across and from 180 to 220 up; the
    // hook's own position is tested, not the finger's.
    const engine::Rect box{slot.x - kSlotReach, slot.y - kSlotReach, 2 * kSlotReach, 2 * kSlotReach};
    // Touch stays off for good once the hook is placed; otherwise it returns only after the glide
    // home, so the hook cannot be caught midway.
    setTheTouchEnabled(false);
    if (box.containsPoint(getPosition())) {
        placed = true;
        playTheSound(kPlacedSound);
        runAction(engine::sequence(engine::moveTo(kSnapSeconds, slot), engine::call([this] {
            if (auto* lift = findSolid<GouTouLiftInLevel4ObsControl>(liftName))
                lift->liftStartEffect();
        })));
        return;
    }
    runAction(
        engine::sequence(engine::moveTo(kReturnSeconds, home), engine::call([this] { setTheTouchEnabled(true); })));
}
