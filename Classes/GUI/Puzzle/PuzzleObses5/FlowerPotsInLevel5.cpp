/*
 * Runs the flower puzzle and then the crank that lifts the iron door. Touches first drag flowers;
 * drop plants one in an empty pot or sends it home, and after each planting the pots are compared
 * with their numbers. A full match plays the crank's show, whose end hands the touches over to the
 * crank. Touch input is off during flights and the show, and every path out of them has to turn it
 * on again. Two tables, flower by pot and pot by flower, must change together.
 */
#include "GUI/Puzzle/PuzzleObses5/FlowerPotsInLevel5.h"

#include "Actions/Actions.h"
#include "Core/Director.h"
#include "GUI/Puzzle/Mechanisms/DragMath.h"
#include "GUI/Puzzle/Mechanisms/FrameEvents.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/LookTimeline.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "Input/Touch.h"

void ColorGameInLevel5ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    doorName = mapvalue::readText(values, "tieMenName");
    engine::Node* look = getImageNode();
    // Tags carry the numbers that the tables are indexed by: flowers get 1 to 4 and pots 101 to
    // 104. The homes are read here, before a drag can move a flower.
    for (int i = 1; i <= kPots; ++i) {
        if ((pots[i - 1] = childByPath(look, "huaPenImag" + std::to_string(i)))) {
            pots[i - 1]->setLocalZOrder(kPotZ);
            pots[i - 1]->setTag(kPotTagBase + i);
        }
        if ((flowers[i - 1] = childByPath(look, "huaImag" + std::to_string(i)))) {
            flowers[i - 1]->setLocalZOrder(kFlowerZ);
            flowers[i - 1]->setTag(i);
            flowerHomes[i - 1] = flowers[i - 1]->getPosition();
        }
    }
    engine::Node* hub = childByPath(look, "JiGuanNode");
    crank.setParts(hub, childByPath(hub, "JiGuanImag"));
    setCanCol(false);
    setActionTimeLineCallLinstener(byFrameEvent({{"endJiGuanShow", [this] { crankShown(); }}}));
    setTheTouchEnabled(true);
}

bool ColorGameInLevel5ObsControl::onFlower(const engine::Node* flower, const engine::Touch* touch) const
{
    if (!flower)
        return false;
    const engine::Size size = flower->getContentSize();
    // Half a flower's width is added on either side to make it easier to hold: a flower 40 wide is
    // caught from x -20 to 60 in its own space.
    return drag::touchInRect(flower, {-size.width / 2, 0, 2 * size.width, size.height}, touch);
}

// The box is in the parent's space, so two boxes can be compared only for nodes under the same
// parent, as the pots and flowers of the look are.
engine::Rect ColorGameInLevel5ObsControl::centredBox(const engine::Node* node)
{
    const engine::Size size = node->getContentSize();
    const engine::Vec2 at = node->getPosition();
    return {at.x - size.width / 2, at.y - size.height / 2, size.width, size.height};
}

bool ColorGameInLevel5ObsControl::onTouchBegan(engine::Touch* touch)
{
    if (phase == Phase::Crank)
        return crank.grab(touch);
    if (phase != Phase::Flowers)
        return false;
    for (engine::Node* flower : flowers)
        if (onFlower(flower, touch)) {
            dragging = true;
            dragged = flower;
            flower->setLocalZOrder(kDraggedZ);
            // Picking up a planted flower empties its pot at once. A place of 103 clears
            // potFlowers[2]; a place of 0 means the flower was in no pot.
            int& place = flowerPlaces[flower->getTag() - 1];
            if (place)
                potFlowers[place - kPotTagBase - 1] = 0;
            place = 0;
            return true;
        }
    return false;
}

void ColorGameInLevel5ObsControl::onTouchMoved(engine::Touch* touch)
{
    if (phase == Phase::Crank) {
        auto* door = findSolid<ColorGameTieMenInLevel5ObsControl>(doorName);
        if (crank.turn(touch, [door](float step) { return door && door->TieMenMoveUp(step); }))
            phase = Phase::Done;
        return;
    }
    if (phase != Phase::Flowers || !dragging || !dragged)
        return;
    engine::Vec2 next = dragged->getPosition() + touch->getDelta();
    // The flower's starting height is its floor, applied before the limits of the screen.
    next.y = std::max(next.y, flowerHomes[dragged->getTag() - 1].y);
    engine::Node* parent = dragged->getParent();
    if (engine::Node* screen = stage().screen(); screen && parent) {
        const engine::Size half = dragged->getContentSize() * 0.5f;
        const engine::Size window = engine::Director::instance().getWinSize();
        // The limits are the window's, so the point goes to screen space, is held half a flower
        // inside the top and side edges, and comes back to the parent's space.
        engine::Vec2 onScreen = screen->convertToNodeSpace(parent->convertToWorldSpace(next));
        if (onScreen.y + half.height > window.height)
            onScreen.y = window.height - half.height;
        if (onScreen.x - half.width < 0)
            onScreen.x = half.width;
        else if (onScreen.x + half.width > window.width)
            onScreen.x = window.width - half.width;
        next = parent->convertToNodeSpace(screen->convertToWorldSpace(onScreen));
    }
    dragged->setPosition(next);
    // A finger that slips off stops the movement, but dragged stays set, so lifting the finger
    // still drops the flower.
    if (!onFlower(dragged, touch))
        dragging = false;
}

void ColorGameInLevel5ObsControl::onTouchEnded(engine::Touch* /*touch*/)
{
    if (phase == Phase::Crank) {
        crank.release();
        return;
    }
    if (phase == Phase::Flowers && dragged)
        drop();
}

void ColorGameInLevel5ObsControl::onTouchCancelled(engine::Touch* touch)
{
    // A cancelled touch must drop the flower too, or it would be left hanging where it was.
    onTouchEnded(touch);
}

void ColorGameInLevel5ObsControl::drop()
{
    engine::Node* flower = dragged;
    dragged = nullptr;
    dragging = false;
    // No other flower can be picked up while this one flies. The flight home, a failed check or
    // the crank's appearance turns touches on again.
    setTheTouchEnabled(false);
    const int number = flower->getTag();
    const engine::Rect box = centredBox(flower);
    for (int pot = 1; pot <= kPots; ++pot) {
        engine::Node* node = pots[pot - 1];
        // The first empty pot in number order that the flower overlaps wins, even if a later one
        // is nearer.
        if (!node || potFlowers[pot - 1] || !centredBox(node).intersectsRect(box))
            continue;
        // Both tables are filled before the flight, so they already agree when the check runs at
        // its end.
        potFlowers[pot - 1] = number;
        flowerPlaces[number - 1] = node->getTag();
        playTheSound(kPlantSound);
        // The flower ends half its height above the pot's position: a pot at y 50 and a flower 60
        // high give y 80.
        const engine::Vec2 planted = node->getPosition() + engine::Vec2(0, flower->getContentSize().height / 2);
        flower->runAction(engine::sequence(engine::moveTo(kFlightSeconds, planted), engine::call([this, flower] {
            // Planted flowers go to 10, below the pots' 20, so the stem is hidden behind the pot.
            flower->setLocalZOrder(kPlantedZ);
            panduanIsColorPassGame();
        })));
        return;
    }
    flowerPlaces[number - 1] = 0;
    flower->runAction(
        engine::sequence(engine::moveTo(kFlightSeconds, flowerHomes[number - 1]), engine::call([this, flower] {
            flower->setLocalZOrder(kFlowerZ);
            setTheTouchEnabled(true);
        })));
}

void ColorGameInLevel5ObsControl::panduanIsColorPassGame()
{
    // An empty pot holds 0 and so fails like a wrong flower. Flowers 1, 2, 4, 3 fail at pot 3, and
    // touches return so that she can rearrange them.
    for (int pot = 1; pot <= kPots; ++pot)
        if (potFlowers[pot - 1] != pot) {
            setTheTouchEnabled(true);
            return;
        }
    passColorGameCall();
}

void ColorGameInLevel5ObsControl::passColorGameCall()
{
    // The phase must change before the look is played, because crankShown ignores calls in other
    // phases. Touches stay off from the drop until then.
    phase = Phase::Showing;
    // A look without the crank's show has the crank at once.
    if (!playLook(this, "JiGuanShowAnim"))
        crankShown();
}

void ColorGameInLevel5ObsControl::crankShown()
{
    // Lets the crank in only once, even if the end event comes again.
    if (phase != Phase::Showing)
        return;
    phase = Phase::Crank;
    setTheTouchEnabled(true);
}

void ColorGameInLevel5ObsControl::update(float /*dt*/)
{
    crank.show();
}
