/*
 * A tapped rock turns its nozzle and, on the third turn, makes a hanging fruit fall to a
 * crocodile. The rock finds the fruit by name and starts its fall; a frame event of the fruit's
 * look then signals the landing, which sends the crocodile to it. Touch on the rock is off while
 * the nozzle turns, so taps cannot make turns overlap.
 */
#include "GUI/Puzzle/PuzzleObses11/FireFruitInLevel11.h"

#include "Actions/Actions.h"
#include "GUI/Puzzle/Mechanisms/FrameEvents.h"
#include "GUI/Puzzle/Mechanisms/Hazards.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/LookTimeline.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/Mechanisms/Timing.h"

void HuoYanGuoShiInLevel11ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    crocodileName = mapvalue::readText(values, "eyuObsName");
    fruit = childByPath(getImageNode(), "GuoShiYeZiImage");
    setActionTimeLineCallLinstener(byFrameEvent({
        {"startFallDown", [this] { playSound(SoundRoad::Straight, kFallSound); }},
        {"endMoveDown", [this] { landed(); }},
    }));
    // Tags of other check points are ignored. For its own, the picture that landed() hid must be
    // shown again as the hanging animation restarts.
    setOnCheckCallListener([this](int tag) {
        if (tag != getEffectCheckTag())
            return;
        if (fruit)
            fruit->setVisible(true);
        shuiGuoNormalAnim();
    });
    shuiGuoNormalAnim();
    setCanCol(false);
}

void HuoYanGuoShiInLevel11ObsControl::shuiGuoNormalAnim()
{
    playLook(this, "normalAnim", true);
}

// The tremble loops until the drop replaces it after 0.7 seconds; the fall sound and landed()
// follow from frame events.
void HuoYanGuoShiInLevel11ObsControl::shuiGuoFallDownAnim()
{
    playLook(this, "zhunbeixialuoAnim", true);
    callAfter(this, kTrembleSeconds, [this] { playLook(this, "xialuoAnim"); });
}

void HuoYanGuoShiInLevel11ObsControl::landed()
{
    if (auto* crocodile = findSolid<HuoYanGuoShiEYuInLevel11ObsControl>(crocodileName)) {
        // getNowPos() gives the picture's place, so at y 300 with a picture 80 high the crocodile
        // is sent to 220.
        const float height = fruit ? fruit->getContentSize().height : 0;
        crocodile->moveToPos(getNowPos().y - height);
    }
    callAfter(this, kEatenAfter, [this] {
        if (fruit)
            fruit->setVisible(false);
    });
}

engine::Vec2 HuoYanGuoShiInLevel11ObsControl::getNowPos()
{
    if (!fruit || !getParent())
        return {};
    return positionIn(fruit, getParent());
}

// The position is the middle of the lower edge: at 100,200 a picture of 60 by 80 gives a box from
// 70,200 to 130,280.
engine::Rect HuoYanGuoShiInLevel11ObsControl::getCollisionRectByPosition(const engine::Vec2& position)
{
    const engine::Size size = fruit ? fruit->getContentSize() : engine::Size();
    return {position.x - size.width / 2, position.y, size.width, size.height};
}

void DianJiGuoShiPenHuoShiInLevel11ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    fruitName = mapvalue::readText(values, "huoyanguoshiObsName");
    boxName = mapvalue::readText(values, "needFindName");
    nozzle = childByPath(getImageNode(), "PenHuoShiNode");
    turns = 0;
    setTouchSize(getCollisionSize());
    setTheTouchEnabled(true);
    setTouchCallListener([this] {
        setTheTouchEnabled(false);
        PenHuoKouRotaAct();
    });
    hazard::makeDeadly(this);
    playLook(this, "chixuAnim", true);
}

void DianJiGuoShiPenHuoShiInLevel11ObsControl::PenHuoKouRotaAct()
{
    playLook(this, "xiaoshiAnim");
    engine::FiniteTimeAction* turn = engine::rotateBy(kTurnSeconds, kQuarterTurn);
    // Either way turned() comes after 0.5 seconds, so a look without its nozzle still counts its
    // turns.
    if (nozzle)
        nozzle->runAction(engine::sequence(turn, engine::call([this] { turned(); })));
    else
        callAfter(this, kTurnSeconds, [this] { turned(); });
}

void DianJiGuoShiPenHuoShiInLevel11ObsControl::turned()
{
    constexpr int kTurnsAround = 4;
    turns = (turns + 1) % kTurnsAround;
    // The box lies where the nozzle points before its first turn.
    if (auto* box = findTrigger<HuoYanPengZhuangInLevel11ObsControl>(boxName))
        box->SetHide(turns == 0);
    playLook(this, "chuxianAnim");
    // turned() is what gives touch back, so leaving it off at the third turn ends the tapping.
    if (turns == kLastTurn)
        guoshistartdown();
    else
        setTheTouchEnabled(true);
}

void DianJiGuoShiPenHuoShiInLevel11ObsControl::guoshistartdown()
{
    callAfter(this, 0, [this] {
        if (auto* fruit = findSolid<HuoYanGuoShiInLevel11ObsControl>(fruitName))
            fruit->shuiGuoFallDownAnim();
    });
}
