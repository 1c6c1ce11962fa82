/*
 * Checks the order in which four horns are blown and sends a boat on a round trip when it is
 * right. The two objects find each other by names from the map. A full order leaves the horns deaf
 * to touch while the boat sails out, waits and returns; the boat arms them again on reaching home.
 * Each object keeps its own progress and changes it mostly in callbacks at the end of actions.
 */
#include "GUI/Puzzle/PuzzleObses6/HornsAndBoatInLevel6.h"

#include "Actions/Actions.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/Mechanisms/Timing.h"
#include "Input/Touch.h"

#include <cmath>

namespace {

struct HornLook {
    const char* name;
    // How many heights of the horn above its foot still take the tap.
    float reach;
};
// The order matters: entry i is horn i + 1 in the Horn enum, and the horns must be blown in that
// same order.
constexpr HornLook kHornLooks[] = {
    {"huanglabaImag", 1.5f},
    {"honglabaImag", 1.2f},
    {"lanlabaImag", 1.5f},
    {"lvlabaImag", 1.2f},
};

} // namespace

void CallChuanJiGuanInLevel6ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    boatName = mapvalue::readText(values, "chuanName");
    for (int i = 0; i < kHornCount; ++i) {
        engine::Node* horn = childByPath(getImageNode(), kHornLooks[i].name);
        horns[i] = horn;
        if (!horn)
            continue;
        horn->setTag(i + 1);
        const engine::Size size = horn->getContentSize();
        // The area is in the horn's own space, twice its width and centred on it: a yellow horn
        // 100 wide and 80 high takes taps from -50 to 150 across and 0 to 120 up.
        touchRects[i] = {-0.5f * size.width, 0, 2 * size.width, kHornLooks[i].reach * size.height};
    }
    setCanCol(false);
    setTheTouchEnabled(true);
}

engine::Vec2 CallChuanJiGuanInLevel6ObsControl::getTouchPosInNode(engine::Node* node, engine::Touch* touch) const
{
    return node->convertToNodeSpace(touch->getLocation());
}

bool CallChuanJiGuanInLevel6ObsControl::onTouchBegan(engine::Touch* touch)
{
    // Where two areas overlap, the horn earlier in the table takes the tap.
    for (int i = 0; i < kHornCount; ++i) {
        engine::Node* horn = horns[i];
        if (!horn || !touchRects[i].containsPoint(getTouchPosInNode(horn, touch)))
            continue;
        // One horn sounds at a time: touch stays off for the 0.6 seconds of swell, hold and
        // shrink, until blown decides what follows.
        setTheTouchEnabled(false);
        playTheSound(kBlowSound);
        engine::Node* wave = nullptr;
        if (auto* slot = childByPath(horn, "shengyinNode")) {
            LayoutWithTimeline look = LayoutWithTimeline::load(kWaveLayout);
            if (look.root) {
                slot->addChild(look.root);
                look.play("yinyue", true);
                wave = look.root;
            }
        }
        const int blownHorn = i + 1;
        horn->runAction(engine::sequence(engine::scaleTo(kSwellSeconds, kSwellScale), engine::delayTime(kHoldSeconds),
            engine::scaleTo(kSwellSeconds, 1), engine::call([this, blownHorn, wave] { blown(blownHorn, wave); })));
        return true;
    }
    return false;
}

// Each horn moves the order on only from the horn before it; any other, yellow included, starts it over.
void CallChuanJiGuanInLevel6ObsControl::blown(int horn, engine::Node* wave)
{
    if (wave)
        wave->removeFromParentAndCleanup(true);
    // Yellow, red, blue, green takes progress through 1, 2, 3, 4. After yellow and red, another
    // yellow gives 0, not 1, so yellow must be blown once more to begin.
    if (horn == YELLOW && progress == 0)
        progress = 1;
    else if (horn != YELLOW && progress == horn - 1)
        progress = horn;
    else
        progress = 0;
    // Returns with touch still off; reInitTheCallJiGuan turns it on again.
    if (progress == kHornCount) {
        passAndCallChuan();
        return;
    }
    setTheTouchEnabled(true);
}

void CallChuanJiGuanInLevel6ObsControl::passAndCallChuan()
{
    // With no boat to bring the horns back into play, they are armed again at once.
    if (auto* boat = findSolid<ZhaoHuanChuanInLevel6ObsControl>(boatName))
        boat->startKaiChuan();
    else
        reInitTheCallJiGuan();
}

void CallChuanJiGuanInLevel6ObsControl::reInitTheCallJiGuan()
{
    progress = 0;
    setTheTouchEnabled(true);
}

void ZhaoHuanChuanInLevel6ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    hornsName = mapvalue::readText(values, "callChuanJiGuanName");
    home = getNowPos();
    // Half the box's width is added to the map's value: movetoPosx 1000 with a box 200 wide gives
    // 1100. The height is that of home, so the trip is level.
    farStop = {mapvalue::readFloat(values, "movetoPosx") + getCollisionSize().width / 2, home.y};
    speed = mapvalue::readFloat(values, "moveSpeed");
    // Written as a negation so that a value that is not a number is reported too.
    if (!(speed > 0))
        logMapFault("has a moveSpeed that is not above 0; the boat's trips take no time");
    setCollisionCallListener([this](int kind) {
        if (kind == COLLISION_TOP && trip == Trip::WaitingFar)
            startBack();
    });
}

float ZhaoHuanChuanInLevel6ObsControl::tripSeconds() const
{
    // Both trips cover the whole distance between the stops, and fabs lets the far stop lie on
    // either side of home.
    return legSeconds(std::fabs(farStop.x - home.x), speed);
}

int ZhaoHuanChuanInLevel6ObsControl::getState() const
{
    switch (trip) {
    case Trip::WaitingFar:
        return WAITING_FAR;
    case Trip::GoingHome:
        return GOING_HOME;
    case Trip::AtRest:
    case Trip::SailingOut:
        break;
    }
    return AT_REST;
}

void ZhaoHuanChuanInLevel6ObsControl::startKaiChuan()
{
    if (trip != Trip::AtRest)
        return;
    trip = Trip::SailingOut;
    // The boat counts as waiting only on arrival, so a landing on the way out does not turn it
    // round.
    runAction(
        engine::sequence(engine::moveTo(tripSeconds(), farStop), engine::call([this] { trip = Trip::WaitingFar; })));
}

void ZhaoHuanChuanInLevel6ObsControl::startBack()
{
    // Set before the move, so further top contacts on the way do not start the trip again.
    trip = Trip::GoingHome;
    runAction(engine::sequence(engine::moveTo(tripSeconds(), home), engine::call([this] {
        // The boat is at rest before the horns are armed, since startKaiChuan ignores a call in
        // any other state.
        trip = Trip::AtRest;
        if (auto* horns = findTrigger<CallChuanJiGuanInLevel6ObsControl>(hornsName))
            horns->reInitTheCallJiGuan();
    })));
}
