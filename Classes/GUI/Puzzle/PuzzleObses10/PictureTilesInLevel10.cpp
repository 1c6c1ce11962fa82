/*
 * Turns four tapped picture tiles into a bird that flies off and stops blocking the way. A tap
 * that begins and ends on one tile turns its dial, and the end of the turn leads to a check of all
 * four. Once they are upright the tree plays its pass animation, whose end event looks up the bird
 * by its map name and sends it off. Separately, collision calls fade the tree's front out and in,
 * with one flag shared by both directions.
 */
#include "GUI/Puzzle/PuzzleObses10/PictureTilesInLevel10.h"

#include "Actions/Actions.h"
#include "GUI/Puzzle/Mechanisms/ActionTags.h"
#include "GUI/Puzzle/Mechanisms/DragMath.h"
#include "GUI/Puzzle/Mechanisms/FrameEvents.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/LookTimeline.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "Ui/ImageView.h"

#include <algorithm>
#include <string>

void BigBirdInLevel10ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    // The box picture is hidden because it serves as a measure: its place and size give the bird's
    // collision rectangle.
    box = childByPath(getImageNode(), "birdImag/birdColImag");
    if (box)
        box->setVisible(false);
    playLook(this, "normalAnim", true);
    setActionTimeLineCallLinstener(byFrameEvent({{"endFlyAnim", [this] { flownAway(); }}}));
}

engine::Vec2 BigBirdInLevel10ObsControl::getNowPos()
{
    // The place is read from the box on each call, in the coordinates of the bird's parent, so it
    // follows the box as the animation carries it. Without a box or a parent it is the origin.
    if (!getParent() || !box)
        return {};
    return positionIn(box, getParent());
}

engine::Rect BigBirdInLevel10ObsControl::getCollisionRectByPosition(const engine::Vec2& position)
{
    // The position counts as the bottom centre of the box: at x 300 with a width of 80 the
    // rectangle runs from 260 to 340 and rises from y. A missing box gives an empty rectangle.
    const engine::Size size = box ? box->getContentSize() : engine::Size{};
    return {position.x - size.width / 2, position.y, size.width, size.height};
}

void BigBirdInLevel10ObsControl::passBirdJiGuanCall()
{
    playSound(SoundRoad::Straight, kFlySound);
    // A bird that cannot fly off still clears the way.
    if (!playLookUntil(this, "flyAnim", "endFlyAnim"))
        flownAway();
}

void BigBirdInLevel10ObsControl::flownAway()
{
    setCanCol(false);
    setVisible(false);
}

void BigBirdJiGuanInLevel10ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    birdName = mapvalue::readText(values, "daNiaoObsName");
    if (engine::Node* look = getImageNode()) {
        leftHollow = engine::ImageView::create(kLeftHollow);
        rightHollow = engine::ImageView::create(kRightHollow);
        look->addChild(leftHollow, -1);
        look->addChild(rightHollow, -1);
        leftHollow->setPosition(kHollowX, kHollowY);
        rightHollow->setPosition(kHollowX + leftHollow->getContentSize().width + kHollowGap, kHollowY);
    }
    for (int i = 1; i <= kTiles; ++i) {
        engine::Node* tile = childByPath(getImageNode(), "touchNode/touchImag" + std::to_string(i));
        tiles[static_cast<size_t>(i - 1)] = tile;
        // The tag carries the tile's number, from which onTouchEnded finds the matching dial.
        if (tile)
            tile->setTag(i);
    }
    for (size_t i = 0; i < kTiles; ++i)
        dials[i].setState(kStartStates[i], tiles[i], nullptr);
    setActionTimeLineCallLinstener(byFrameEvent({{"endPassAnim", [this] { callDaNiaoEffect(); }}}));
    // This listener and notCollisionWithRoleCall are a pair: contact fades the front out, no
    // contact brings it back. Both test frontShown first, so a lasting contact starts one fade and
    // not a new one at every call.
    setCollisionCallListener([this](int kind) {
        if (kind != COLLISION_NONE && frontShown)
            fadeFront(false);
    });
    // Touches need all four tiles, because the puzzle cannot be finished with one missing.
    setTheTouchEnabled(complete());
    setCanCol(true);
}

bool BigBirdJiGuanInLevel10ObsControl::complete() const
{
    return std::all_of(tiles.begin(), tiles.end(), [](const engine::Node* tile) { return tile != nullptr; });
}

engine::Rect BigBirdJiGuanInLevel10ObsControl::getCollisionRectByPosition(const engine::Vec2& position)
{
    if (!leftHollow || !rightHollow)
        return {position.x, position.y, 0, 0};
    const engine::Size left = leftHollow->getContentSize();
    const float right = rightHollow->getContentSize().width;
    // The rectangle spans both hollows and the gap. With each picture 100 wide it starts 220 right
    // of the position and is 100 + 100 + 480 = 680 wide, so it ends at 900.
    return {position.x + kHollowX - left.width / 2, position.y + kTriggerY - left.height / 2,
        left.width + right + kHollowGap, left.height};
}

void BigBirdJiGuanInLevel10ObsControl::notCollisionWithRoleCall(float /*dt*/)
{
    if (!frontShown)
        fadeFront(true);
}

void BigBirdJiGuanInLevel10ObsControl::fadeFront(bool in)
{
    frontShown = in;
    engine::Node* look = getImageNode();
    if (!look)
        return;
    // A fade still under way is stopped first, or two actions would pull the opacity in opposite
    // directions when she turns back quickly.
    look->stopAllActionsByTag(ACTION_TAG_FRONT_FADE);
    engine::Action* fade = look->runAction(in ? static_cast<engine::Action*>(engine::fadeIn(kFadeSeconds))
                                              : static_cast<engine::Action*>(engine::fadeOut(kFadeSeconds)));
    fade->setTag(ACTION_TAG_FRONT_FADE);
}

bool BigBirdJiGuanInLevel10ObsControl::onTouchBegan(engine::Touch* touch)
{
    // Where tiles overlap, the lower-numbered one takes the touch.
    for (engine::Node* tile : tiles)
        if (drag::touchOnNode(tile, touch)) {
            touchedTile = tile;
            return true;
        }
    return false;
}

void BigBirdJiGuanInLevel10ObsControl::onTouchEnded(engine::Touch* touch)
{
    // The tile is let go before any test, so a touch that ends elsewhere leaves nothing behind for
    // the next one.
    engine::Node* tile = touchedTile;
    touchedTile = nullptr;
    if (!tile || !drag::touchOnNode(tile, touch))
        return;
    playSound(SoundRoad::Straight, kTapSound);
    const int n = tile->getTag();
    dials[static_cast<size_t>(n - 1)].tap(*this, tile, [this] { judgeIsPassJiGuan(); });
}

void BigBirdJiGuanInLevel10ObsControl::judgeIsPassJiGuan()
{
    // Every dial is asked again after each turn, since a tile that was upright can be tapped askew
    // once more. Touches come back on here only while the puzzle is unsolved.
    const bool upright = std::all_of(dials.begin(), dials.end(), [](const StateDial& dial) { return dial.atTarget(); });
    if (upright)
        passGameCall();
    else
        setTheTouchEnabled(true);
}

void BigBirdJiGuanInLevel10ObsControl::passGameCall()
{
    solved = true;
    // When the animation cannot play, its end event will not come, so the bird is called directly.
    if (!playLookUntil(this, "passAnim", "endPassAnim"))
        callDaNiaoEffect();
}

void BigBirdJiGuanInLevel10ObsControl::callDaNiaoEffect()
{
    if (auto* bird = findSolid<BigBirdInLevel10ObsControl>(birdName))
        bird->passBirdJiGuanCall();
}
