/*
 * Lets a valve wheel stop a column of water for good. A tap on the wheel starts its turn, and the
 * end of that turn finds the column by name and calls tieMenBeEffected(). That call clears
 * running, which the sound zone also watches through getOnShuiLiuState(), so picture, collision
 * and sound follow one flag.
 */
#include "GUI/Puzzle/PuzzleObses5/WaterCellarInLevel5.h"

#include "Actions/Actions.h"
#include "GUI/Puzzle/Mechanisms/DragMath.h"
#include "GUI/Puzzle/Mechanisms/Hazards.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/LookTimeline.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "Ui/TimelineAction.h"

void TieMenInLevel5ObsControl::initWithValueArr(engine::ValueMap& values)
{
    MoveObsControl::initWithValueArr(values);
    if (playLook(this, "normalAnim", true))
        getActionTimeLine()->setTimeSpeed(kFlowSpeed);
    water = childByPath(getImageNode(), "shuiliuNode");
    column = childByPath(water, "shuizhuImag");
}

engine::Vec2 TieMenInLevel5ObsControl::getNowPos()
{
    if (!getParent())
        return {0, 0};
    // The column hangs deeper in the look, so its position is brought into the parent's space, the
    // one getPosition() uses.
    return column ? positionIn(column, getParent()) : getPosition();
}

engine::Rect TieMenInLevel5ObsControl::getCollisionRectByPosition(const engine::Vec2& position)
{
    const engine::Size size = column ? column->getContentSize() : getCollisionSize();
    // The position is the middle of the bottom edge: at x 300 a column 100 wide spans 250 to 350
    // and rises from y.
    return {position.x - size.width / 2, position.y, size.width, size.height};
}

void TieMenInLevel5ObsControl::tieMenBeEffected()
{
    if (!running)
        return;
    running = false;
    if (engine::TimelineAction* timeline = getActionTimeLine())
        timeline->pause();
    setCanCol(false);
    if (water)
        water->setVisible(false);
}

void TieMenJiGaunInLevel5ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    gateName = mapvalue::readText(values, "tieMenName");
    wheel = childByPath(getImageNode(), "ControlNode/JiGaunImag");
    setCanCol(false);
    setTheTouchEnabled(true);
}

bool TieMenJiGaunInLevel5ObsControl::onWheel(const engine::Touch* touch) const
{
    if (!wheel)
        return false;
    const engine::Size size = wheel->getContentSize();
    // A wheel 100 wide is hit from -50 to 150, half its size beyond each edge.
    return drag::touchInRect(wheel, {-size.width / 2, -size.height / 2, 2 * size.width, 2 * size.height}, touch);
}

bool TieMenJiGaunInLevel5ObsControl::onTouchBegan(engine::Touch* touch)
{
    return !turned && onWheel(touch);
}

void TieMenJiGaunInLevel5ObsControl::onTouchEnded(engine::Touch* touch)
{
    if (turned || !onWheel(touch))
        return;
    // Set before the wheel starts to turn, so a second tap during the turn cannot start another.
    turned = true;
    setTheTouchEnabled(false);
    playTheSound(kSound);
    wheel->runAction(engine::sequence(engine::rotateBy(kTurnSeconds, kTurnDegrees), engine::call([this] {
        if (auto* gate = findSolid<TieMenInLevel5ObsControl>(gateName))
            gate->tieMenBeEffected();
    })));
}

void ShuiLiuSoundInLevel5ObsControl::initWithValueArr(engine::ValueMap& values)
{
    Creatable::initWithValueArr(values);
    // The number picks the loop: a shuiliuTag of 3 gives "dilaoshuiliiuLevel5_3".
    setSoundName(kSoundPrefix + std::to_string(mapvalue::readInt(values, "shuiliuTag")));
}

void DuShuiInLevel5ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    hazard::makeDeadly(this);
}
