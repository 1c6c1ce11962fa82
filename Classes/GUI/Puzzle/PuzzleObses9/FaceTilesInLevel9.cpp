/*
 * Links a row of tappable tiles to a mask that opens when their pattern is right. Each tap flips
 * one entry of the states array, redraws that tile and compares the whole array with the goal; on
 * a match the mask is looked up by name and told to open. The opening sound is shared between the
 * two classes: the tiles start it, and the mask stops it at a frame event of its look.
 */
#include "GUI/Puzzle/PuzzleObses9/FaceTilesInLevel9.h"

#include "GUI/Puzzle/Mechanisms/DragMath.h"
#include "GUI/Puzzle/Mechanisms/FrameEvents.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/LookTimeline.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "Ui/Widget.h"

#include <string>
#include <utility>

void MainJuXiangJiaoJiGuanInLevel9ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    banana = hitpicture::AnchoredBox(childByPath(getImageNode(), "colXiangJiaoNode/colXiangJiaoImag"),
        hitpicture::AnchoredBox::Hang::FromBottomCentre, hitpicture::AnchoredBox::Scaling::Unscaled);
    frameEvents = byFrameEvent({
        {"endOpenMouth", [this] { stopTheSound(kOpenSound); }},
        {"DownToAid", [this] { playSound(SoundRoad::Straight, kBananaSound); }},
        {"endMoveDown", [this] { setCanCol(true); }},
    });
    setActionTimeLineCallLinstener([this](engine::Frame* frame) { animFrameCall(frame); });
    playNormalAnim();
    setCanCol(false);
}

void MainJuXiangJiaoJiGuanInLevel9ObsControl::animFrameCall(engine::Frame* frame)
{
    frameEvents(frame);
}

void MainJuXiangJiaoJiGuanInLevel9ObsControl::playNormalAnim()
{
    playLook(this, "normalAnim");
}

void MainJuXiangJiaoJiGuanInLevel9ObsControl::playMoveDownAnim()
{
    // A second call would otherwise play the fall from its beginning again.
    if (opened)
        return;
    opened = true;
    // Never tested while shut: its first test starts from where the banana hangs now.
    recardLastPos(getNowPos());
    // Switched on before the look plays, so the banana takes collisions all the way down;
    // endMoveDown sets the same flag once more.
    setCanCol(true);
    // A mouth that cannot tell it has opened is not heard opening for ever.
    if (!playLookUntil(this, "moveDownAnim", "endOpenMouth"))
        stopTheSound(kOpenSound);
}

void XiaoLianJiGuanInLevel9ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    maskName = mapvalue::readText(values, "mianJuObsName");
    // From 0, 0, 1 the goal 1, 0, 0 takes two taps, on tiles 1 and 3 in either order: tile 3 first
    // gives 0, 0, 0, then tile 1 gives the goal.
    states = kStart;
    engine::Node* root = getImageNode();
    for (int tile = 1; tile <= kTiles; ++tile) {
        const std::string path = "lianJiGuanNode/lianBaseBGImag" + std::to_string(tile);
        engine::Widget* widget = childByPath<engine::Widget>(root, path);
        if (widget)
            widget->setTag(tile);
        tiles[tile - 1] = widget;
        plainFaces[tile - 1] = childByPath(root, path + "/normalLianImag");
        smilingFaces[tile - 1] = childByPath(root, path + "/xiaoLianImag");
        showFace(tile);
    }
    touchedTile = nullptr;
    solved = false;
    setTheTouchEnabled(true);
    setCanCol(false);
}

void XiaoLianJiGuanInLevel9ObsControl::showFace(int tile)
{
    const bool smiling = states[tile - 1] == 1;
    if (engine::Node* plain = plainFaces[tile - 1])
        plain->setVisible(!smiling);
    if (engine::Node* smile = smilingFaces[tile - 1])
        smile->setVisible(smiling);
}

bool XiaoLianJiGuanInLevel9ObsControl::onTouchBegan(engine::Touch* touch)
{
    if (solved)
        return false;
    for (engine::Widget* tile : tiles)
        if (tile && drag::touchOnNode(tile, touch)) {
            touchedTile = tile;
            return true;
        }
    return false;
}

void XiaoLianJiGuanInLevel9ObsControl::onTouchEnded(engine::Touch* touch)
{
    engine::Widget* tile = std::exchange(touchedTile, nullptr);
    if (!tile || solved)
        return;
    setTheTouchEnabled(false);
    if (!drag::touchOnNode(tile, touch)) {
        setTheTouchEnabled(true);
        return;
    }
    const int k = tile->getTag();
    int& state = states[k - 1];
    // Chosen from the face before it turns: a smiling tile (1) is about to go plain, so it gets
    // the cry sound.
    playSound(SoundRoad::Straight, state == 1 ? kCrySound : kSmileSound);
    state = state == 1 ? 0 : 1;
    showFace(k);
    if (judgePassTheLianJiGuan())
        passJiGuanCall();
    else
        setTheTouchEnabled(true);
}

void XiaoLianJiGuanInLevel9ObsControl::passJiGuanCall()
{
    // The sound must start before the mask is told, because a mask whose look lacks endOpenMouth
    // stops it at once; started afterwards, it would be left playing.
    playUnlessPlaying(SoundRoad::Straight, MainJuXiangJiaoJiGuanInLevel9ObsControl::kOpenSound);
    solved = true;
    setTheTouchEnabled(false);
    if (auto* mask = findSolid<MainJuXiangJiaoJiGuanInLevel9ObsControl>(maskName))
        mask->MianJuBeEffect();
    else
        stopTheSound(MainJuXiangJiaoJiGuanInLevel9ObsControl::kOpenSound);
}
