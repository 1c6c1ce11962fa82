/*
 * Runs a nine-lamp panel and the things it sets off. A touch that begins and ends on one lamp
 * flips its flag in lit and its picture, and then the whole array is compared with target. On a
 * match the panel locks and calls passGameCall, where one panel finds its boxes by name and makes
 * them solid and moving, and the other opens a trapdoor. The trapdoor steps through its states on
 * events of its own animations.
 */
#include "GUI/Puzzle/PuzzleObses5/LampGridsInLevel5.h"

#include "Common/ES_PubFunc.h"
#include "GUI/Puzzle/Mechanisms/DragMath.h"
#include "GUI/Puzzle/Mechanisms/FrameEvents.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/LookTimeline.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "Ui/ImageView.h"

void LampGridInLevel5::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    for (int i = 1; i <= kLamps; ++i) {
        auto* lamp = childByPath<engine::ImageView>(getImageNode(), "BtnImag" + std::to_string(i));
        // Slots run from 0 and tags from 1, so "BtnImag1" sits in lamps[0] with tag 1. A missing
        // lamp keeps its null slot, so the later numbers don't shift.
        if (lamp)
            lamp->setTag(i);
        lamps[i - 1] = lamp;
    }
    setTheTouchEnabled(true);
}

engine::ImageView* LampGridInLevel5::getLamp(int lamp) const
{
    return lamp >= 1 && lamp <= kLamps ? lamps[lamp - 1] : nullptr;
}

bool LampGridInLevel5::onTouchBegan(engine::Touch* touch)
{
    // Cleared first, so a touch that misses can't end on the lamp of an earlier one.
    pressed = nullptr;
    for (engine::ImageView* lamp : lamps)
        if (lamp && drag::touchOnNode(lamp, touch)) {
            pressed = lamp;
            return true;
        }
    return false;
}

void LampGridInLevel5::onTouchEnded(engine::Touch* touch)
{
    engine::ImageView* lamp = pressed;
    pressed = nullptr;
    if (!lamp || !drag::touchOnNode(lamp, touch))
        return;
    playTheSound(kSwitchSound);
    // Touch goes off before the switch; panDuanIsPass turns it on again unless the pattern is
    // right.
    setTheTouchEnabled(false);
    touchChangeBtnImag(lamp);
}

void LampGridInLevel5::touchChangeBtnImag(engine::ImageView* lamp)
{
    // The tag becomes an index, so this range check keeps lit[tag - 1] inside the array.
    if (solved || !lamp || lamp->getTag() < 1 || lamp->getTag() > kLamps)
        return;
    bool& on = lit[lamp->getTag() - 1];
    on = !on;
    lamp->loadTexture(on ? kLitPicture : kUnlitPicture);
    panDuanIsPass();
}

void LampGridInLevel5::panDuanIsPass()
{
    // Lamps that should be dark count too: one lit lamp too many fails like one too few.
    if (lit != target) {
        setTheTouchEnabled(true);
        return;
    }
    solved = true;
    setTheTouchEnabled(false);
    passGameCall();
}

void ShiTaiBtnGameShiTaiInLevel5ObsControl::initWithValueArr(engine::ValueMap& values)
{
    SlidingGateObsControl::initWithValueArr(values);
    setCanCol(false);
}

void ShiTaiBtnGameShiTaiInLevel5ObsControl::shiTaiBeEffected()
{
    if (getState() != State::Closed)
        return;
    setCanCol(true);
    open();
}

void JiGuanBtnGameBtnInLevel5ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    playLook(this, "normalAnim", true);
    setActionTimeLineCallLinstener(byFrameEvent({
        {"beOpend", [this] { opened(); }},
        {"endClose", [this] { closed(); }},
    }));
}

void JiGuanBtnGameBtnInLevel5ObsControl::opendiban()
{
    if (state != State::Closed)
        return;
    state = State::Opening;
    playTheSound(kOpenSound);
    // Without the animation no "beOpend" would come and the state would stay Opening, so the
    // opening is finished here.
    if (!playLook(this, "openAnim"))
        opened();
}

void JiGuanBtnGameBtnInLevel5ObsControl::opened()
{
    if (state != State::Opening)
        return;
    state = State::Open;
    // Collision ends here and not in opendiban, so the trapdoor still carries her while it opens.
    setCanCol(false);
}

void JiGuanBtnGameBtnInLevel5ObsControl::closediban()
{
    if (state != State::Open)
        return;
    state = State::Closing;
    if (!playLook(this, "closeAnim"))
        closed();
}

void JiGuanBtnGameBtnInLevel5ObsControl::closed()
{
    if (state != State::Closing)
        return;
    state = State::Closed;
    setCanCol(true);
    playLook(this, "normalAnim", true);
}

void ShiTaiBtnGameInLevel5ObsControl::initWithValueArr(engine::ValueMap& values)
{
    LampGridInLevel5::initWithValueArr(values);
    // A text of "a|b" gives two names, looked up when the panel is solved.
    boxNames = ES_PubFunc::split(mapvalue::readText(values, "shiTaiNames"), "|", "");
}

void ShiTaiBtnGameInLevel5ObsControl::passGameCall()
{
    for (const std::string& name : boxNames)
        if (auto* box = findSolid<ShiTaiBtnGameShiTaiInLevel5ObsControl>(name))
            box->shiTaiBeEffected();
}

void JiGuanBtnGameInLevel5ObsControl::initWithValueArr(engine::ValueMap& values)
{
    LampGridInLevel5::initWithValueArr(values);
    trapdoorName = mapvalue::readText(values, "dibanjiguanName");
}

void JiGuanBtnGameInLevel5ObsControl::passGameCall()
{
    if (auto* trapdoor = findSolid<JiGuanBtnGameBtnInLevel5ObsControl>(trapdoorName))
        trapdoor->opendiban();
}
