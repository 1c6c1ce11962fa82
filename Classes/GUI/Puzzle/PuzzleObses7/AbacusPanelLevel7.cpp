/*
 * Shows a tile map whose beads are swiped one cell at a time, and tells the abacus when the
 * targets are covered or the player closes the window. A swipe runs through onImgClicked(),
 * moveToTole() and slid(); a counting bead that enters or leaves a target then changes the board's
 * count. The beads ask the board which cells are free or targets, and the board asks the beads
 * which cells they hold. Both endings share one flag, so a single report is sent.
 */
#include "GUI/Puzzle/PuzzleObses7/AbacusPanelLevel7.h"

#include "Actions/Actions.h"
#include "Core/Log.h"
#include "GUI/Puzzle/Mechanisms/DialMath.h"
#include "GUI/Puzzle/PuzzleObses7/AbacusInLevel7.h"
#include "Map/TMXLayer.h"
#include "Map/TMXObjectGroup.h"
#include "Map/TMXTiledMap.h"
#include "Ui/ImageView.h"

#include <algorithm>
#include <cmath>

namespace {

const char* pictureOfType(int type)
{
    switch (type) {
    case 0:
        return "Map/map7/dj_qipan_1_2.png";
    case 1:
        return "Map/map7/dj_qipan_1_3.png";
    // Every type other than 0 and 1 gets this picture.
    default:
        return "Map/map7/dj_qipan_1_4.png";
    }
}

} // namespace

void SphereItem::extraInit(SuanPanGameLevel7* panel, engine::ValueMap& values)
{
    // Set first, because the cell lookups below go through the board, which must already know its
    // tile and map size.
    board = panel;
    beadName = engine::valueAt(values, "name").asInt();
    beadType = engine::valueAt(values, "type").asInt();
    const engine::Vec2 at{engine::valueAt(values, "x").asFloat(), engine::valueAt(values, "y").asFloat()};
    beadImage = engine::ImageView::create(pictureOfType(beadType));
    addChild(beadImage);
    setContentSize(beadImage->getContentSize());
    beadImage->setTouchEnabled(true);
    beadImage->addTouchEventListener(
        [this](engine::Widget* sender, engine::Widget::TouchEventType event) { onImgClicked(sender, event); });
    mapPos = board->positionToTileCoord(at);
    const float half = SuanPanGameLevel7::kCellSide / 2;
    // The cell's position is its lower left corner, so half a side is added each way to centre the
    // bead. A bead placed off-centre in the map is thereby pulled to the middle of its cell.
    setPosition(board->tilecoordToPosition(mapPos) + engine::Vec2(half, half));
    if (beadType == kCountingType)
        onTarget = board->getTileIsResult(mapPos);
}

// The angle of (dy, dx), so that 0 is straight up and 90 is right, in degrees by 3.14.
engine::Vec2 SphereItem::stepOfSwipe(const engine::Vec2& delta)
{
    // A move of (30, 10) gives about 71.6 and steps right. Rows count downwards from the top, so a
    // swipe up is row -1. An angle that is exactly 45, 135 or their negatives matches no case and
    // gives no step.
    const float a = std::atan2(delta.x, delta.y) / dial::kDialPi * 180;
    if ((a >= 0 && a < 45) || (a > -45 && a < 0))
        return {0, -1};
    if (a > 45 && a < 135)
        return {1, 0};
    if (a > 135 || a < -135)
        return {0, 1};
    if (a > -135 && a < -45)
        return {-1, 0};
    return {0, 0};
}

// Only the end of a slide lets the bead take a swipe again, so each slide starts from the cell it is in.
void SphereItem::onImgClicked(engine::Widget* sender, engine::Widget::TouchEventType event)
{
    if (!canMove)
        return;
    if (event == engine::Widget::TouchEventType::Began) {
        lastTouchPos = sender->getTouchBeganPosition();
        return;
    }
    if (event != engine::Widget::TouchEventType::Moved)
        return;
    // Each move is measured from the one before, so only a quick finger swipes and a slow drag never adds up.
    const engine::Vec2 p = sender->getTouchMovePosition();
    const engine::Vec2 moved = p - lastTouchPos;
    lastTouchPos = p;
    if (moved.length() <= kSwipeReach)
        return;
    const engine::Vec2 step = stepOfSwipe(moved);
    // A blocked swipe does nothing, and the bead can take the next one at once.
    if ((step.x != 0 || step.y != 0) && board->getTileIsMove(mapPos + step))
        moveToTole(step);
}

void SphereItem::moveToTole(const engine::Vec2& step)
{
    canMove = false;
    // Claims the new cell while mapPos still holds the old one, so during the slide neither can be
    // entered by another bead.
    slidingInto = mapPos + step;
    SuanPanGameLevel7::playSound(kSlideSound);
    const float side = SuanPanGameLevel7::kCellSide;
    // The y is negated because rows grow downwards and node y grows upwards. The slide uses
    // kCellSide while the starting place uses the map's tile size, so the two must agree or the
    // bead drifts off its cell.
    runAction(engine::sequence(
        engine::moveBy(kSlideSeconds, {step.x * side, -step.y * side}), engine::call([this, step] { slid(step); })));
}

void SphereItem::slid(const engine::Vec2& step)
{
    canMove = true;
    mapPos += step;
    slidingInto.reset();
    if (beadType != kCountingType)
        return;
    const bool isOn = board->getTileIsResult(mapPos);
    // A slide from one target straight onto a neighbouring target leaves the count as it is.
    if (isOn == onTarget)
        return;
    // Written before the count, which may end the board and take this bead with it.
    onTarget = isOn;
    board->setCountItem(isOn ? 1 : -1);
}

SuanPanGameLevel7::SuanPanGameLevel7(SuanZhuGameInLevel7ObsControl* owner)
    : Creatable(kWindowId, kLayout, "gameForm")
    , owner(owner)
{ }

bool SuanPanGameLevel7::init()
{
    if (!MiniGamePanel::init())
        return false;
    auto* gameForm = findWidget<engine::Node>(layout, "gameForm");
    if (!gameForm)
        return false;
    tileMap = engine::TMXTiledMap::create(kBoardMap);
    if (!tileMap)
        return false;
    const engine::Size formSize = gameForm->getContentSize();
    const engine::Size boardSize = tileMap->getContentSize();
    tileMap->setPosition({(formSize.width - boardSize.width) / 2, (formSize.height - boardSize.height) / 2});
    gameForm->addChild(tileMap, 1);
    closeImage = engine::ImageView::create(kClosePicture);
    closeImage->setAnchorPoint({0, 1});
    closeImage->setPosition({10, boardSize.height - 10});
    closeImage->setTouchEnabled(true);
    closeImage->addTouchEventListener(
        [this](engine::Widget* sender, engine::Widget::TouchEventType event) { onCloseClicked(sender, event); });
    tileMap->addChild(closeImage, 10);
    // Both sizes must be read before initProp(), whose cell conversions divide by the tile size
    // and count rows from the map height.
    tileSize = tileMap->getTileSize();
    mapSize = tileMap->getMapSize();
    wallLayer = tileMap->getLayer("wall");
    // Missing layers are logged but do not stop the board; without "wall", only the board's edge
    // and other beads block a bead.
    if (!wallLayer || !tileMap->getLayer("bg"))
        engine::logResourceError(kBoardMap, "the bead board needs its layers \"wall\" and \"bg\"");
    initProp();
    return true;
}

void SuanPanGameLevel7::initProp()
{
    if (engine::TMXObjectGroup* results = tileMap->getObjectGroup("Result"))
        for (const engine::Value& object : results->getObjects()) {
            const engine::ValueMap& values = object.asValueMap();
            // One entry for each object, and the count is compared with the number of entries. Two
            // objects in one cell would ask for two beads where one fits, so each target needs its
            // own cell.
            targetCells.push_back(
                positionToTileCoord({engine::valueAt(values, "x").asFloat(), engine::valueAt(values, "y").asFloat()}));
        }
    if (engine::TMXObjectGroup* objects = tileMap->getObjectGroup("Object"))
        for (const engine::Value& object : objects->getObjects()) {
            engine::ValueMap values = object.asValueMap();
            SphereItem* bead = SphereItem::createInst();
            bead->extraInit(this, values);
            tileMap->addChild(bead, 2);
            beads.push_back(bead);
            // A gold bead that starts on a target already covers it.
            if (bead->isOnTarget())
                ++beadsOnTarget;
        }
}

engine::Vec2 SuanPanGameLevel7::positionToTileCoord(const engine::Vec2& position) const
{
    // Turns the upward y into a row counted from the top. With 10 rows of height 50, y 120 gives
    // 10 - 2.4 = 7.6, cut to row 7.
    return {std::trunc(position.x / tileSize.width), std::trunc(mapSize.height - position.y / tileSize.height)};
}

engine::Vec2 SuanPanGameLevel7::tilecoordToPosition(const engine::Vec2& cell) const
{
    // Gives the cell's lower left corner: with 10 rows of height 50, row 7 starts at (10 - 1 - 7)
    // * 50 = 100.
    return {cell.x * tileSize.width, (mapSize.height - 1 - cell.y) * tileSize.height};
}

bool SuanPanGameLevel7::getTileIsMove(const engine::Vec2& cell) const
{
    // Beyond the board is wall.
    if (cell.x < 0 || cell.y < 0 || cell.x >= mapSize.width || cell.y >= mapSize.height)
        return false;
    // Tile id 0 means an empty cell in the map format, so whatever is drawn on this layer is wall.
    if (wallLayer && wallLayer->getTileGIDAt(cell) > 0)
        return false;
    return std::none_of(beads.begin(), beads.end(),
        [&cell](const SphereItem* bead) { return bead->getSelfMapPos() == cell || bead->getSlidingInto() == cell; });
}

bool SuanPanGameLevel7::getTileIsResult(const engine::Vec2& cell) const
{
    return std::find(targetCells.begin(), targetCells.end(), cell) != targetCells.end();
}

void SuanPanGameLevel7::setCountItem(int delta)
{
    beadsOnTarget += delta;
    // Beads cannot share a cell, so with a count equal to the number of targets each target is
    // covered. The flag keeps later changes from reporting again.
    if (finished || beadsOnTarget != static_cast<int>(targetCells.size()))
        return;
    finished = true;
    closeAndReport([this] {
        // The owner is fetched when the report runs, and without one nothing is reported.
        if (SuanZhuGameInLevel7ObsControl* abacus = owner.get())
            abacus->passGameCall();
    });
}

void SuanPanGameLevel7::onCloseClicked(engine::Widget* /*sender*/, engine::Widget::TouchEventType event)
{
    if (event == engine::Widget::TouchEventType::Began) {
        playSound("button");
        return;
    }
    // Only a press that ends on the picture closes the board, and not once it is solved, so a late
    // tap cannot turn a win into an exit.
    if (event != engine::Widget::TouchEventType::Ended || finished)
        return;
    finished = true;
    closeAndReport([this] {
        if (SuanZhuGameInLevel7ObsControl* abacus = owner.get())
            abacus->exitSuanPanGameCall();
    });
}
