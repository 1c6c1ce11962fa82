// The scenery of a level part: the sky, which never moves, and the far planes, copied side by side until they
// span what the camera shows of them over the map.

#include "GUI/Puzzle/PuzzleGame.h"

#include "Actions/Actions.h"
#include "Common/VuqLayout.h"
#include "Core/Director.h"
#include "GUI/Controls/SceneryLayers.h"
#include "GUI/Puzzle/PuzzleGameForm.h"
#include "Render/Sprite.h"
#include "Ui/LayoutLoader.h"

#include <cstdio>

namespace {

constexpr int kFishZ = 10;
constexpr const char* kFishPicture = "Map/map8/map8_dj_2/yu2.png";
// How far beyond a screen edge a fish starts and ends its lap, in the form's units, so that it
// appears and vanishes out of sight.
constexpr float kFishOffScreen = 200;
// Speeds are in units per second, as each lap's duration is its travel divided by the speed.
constexpr float kFishRightSpeed = 100;
constexpr float kFishLeftSpeed = 150;
constexpr float kFishRightY = 325;
constexpr float kFishLeftY = 440;
constexpr float kFishRest = 5;
constexpr float kSeaTravel = 2000;
constexpr float kSeaSeconds = 25;

// Takes a layer of the scenery to its holder at its own place, scaled to the screen.
engine::Node* takeLayer(engine::Node* scenery, const char* name, engine::Node* holder)
{
    engine::Node* layer = scenery->getChildByName(name);
    if (!layer)
        return nullptr;
    VuqLayout::setRelativePos(layer, layer->getPosition(), VUQ_ALIGN_BOTTOM_LEFT, VUQ_SCALE_BOTH);
    // Leaving the old parent drops that parent's reference, so this one keeps the layer alive
    // until the new holder has it.
    engine::RefPtr<engine::Node> keep(layer);
    layer->removeFromParentAndCleanup(false);
    holder->addChild(layer);
    return layer;
}

} // namespace

// Layers that takeLayer moves to the holders outlive the loaded layout, which is let go at the
// end. A missing layout leaves the part without scenery, and a missing layer is skipped.
void PuzzleBaseGame::loadScenery()
{
    char file[64];
    std::snprintf(file, sizeof file, "res/Puzzle/PuzzleLevel%d_%d.csb", gameLevel, gameLevelPart);
    engine::RefPtr<engine::Node> scenery(engine::loadLayout(file));
    if (!scenery)
        return;
    takeLayer(scenery.get(), "baseLayer", baseHolder);
    if (engine::Node* far1 = takeLayer(scenery.get(), "FarLayer1", farHolders[0]))
        tileFarLayer(far1, farHolders[0], farFactors[0].x);
    // FarLayer2 shares the first holder, and so its scroll factor, with FarLayer1, but is handed
    // to addToFarLayer2 instead of being tiled here.
    if (engine::Node* far2 = takeLayer(scenery.get(), "FarLayer2", farHolders[0]))
        addToFarLayer2(far2);
    if (engine::Node* far3 = takeLayer(scenery.get(), "FarLayer3", farHolders[1]))
        tileFarLayer(far3, farHolders[1], farFactors[1].x);
    // The last plane is tiled only when animateFarLayer4 returns false.
    if (engine::Node* far4 = takeLayer(scenery.get(), "FarLayer4", farHolders[2]); far4 && !animateFarLayer4(far4))
        tileFarLayer(far4, farHolders[2], farFactors[2].x);
}

void PuzzleBaseGame::tileFarLayer(engine::Node* layer, engine::Node* holder, float factor)
{
    float width = layer->getContentSize().width;
    // A layer without width would never reach the end.
    if (width <= 0)
        return;
    float w = engine::Director::instance().getWinSize().width;
    float right = layer->getPositionX() + width;
    // The camera can travel the map's width less one screen, and the plane shows only its factor
    // of that travel. With a screen of 1000, a map of 5000 and a factor of 0.5, 3000 is needed; a
    // layer 1200 wide at x 0 gets copies at 1200 and 2400 and ends at 3600.
    float needed = w + (mapSize.width - w) * factor;
    while (needed > right) {
        engine::Node* copy = engine::Node::create();
        getCloneNode(copy, layer);
        // The loop advances by the copy's own width, so the size must be set before that; a copy
        // of width 0 would never end it.
        copy->setContentSize(layer->getContentSize());
        copy->setPosition(right, layer->getPositionY());
        holder->addChild(copy);
        right += copy->getContentSize().width;
        VuqLayout::setRelativePos(copy, copy->getPosition(), VUQ_ALIGN_BOTTOM_LEFT, VUQ_SCALE_BOTH);
    }
}

void PuzzleBaseGame::getCloneNode(engine::Node* target, engine::Node* source)
{
    // The source and each panel copied from it are first placed by the layout's bottom-left rule.
    SceneryLayers::copyNode(target, source, [](engine::Node* piece) {
        // The pieces are not scaled here because tileFarLayer scales the finished copy as a whole.
        VuqLayout::setRelativePos(piece, piece->getPosition(), VUQ_ALIGN_BOTTOM_LEFT, VUQ_SCALE_NONE);
    });
}

// The sea drifts left by 2000 in 25 seconds, 80 units a second, then jumps back to x 0 and
// repeats. The jump goes to 0 whatever its first x was.
void PuzzleBaseGame::startSeaInLevel8(engine::Node* sea)
{
    sea->runAction(engine::repeatForever(engine::sequence(engine::moveBy(kSeaSeconds, {-kSeaTravel, 0}),
        engine::callN([](engine::Node* node) { node->setPositionX(0); }))));
}

// One fish swims each way, both from the same picture, the left one mirrored. They are children of
// the layer, so their screen positions have to be converted into its space.
void PuzzleBaseGame::addFishInLevel8(engine::Node* layer)
{
    float w = engine::Director::instance().getWinSize().width;
    engine::Sprite* right = engine::Sprite::create(kFishPicture);
    layer->addChild(right, kFishZ);
    right->setPosition(pointInLayer(layer, -kFishOffScreen), kFishRightY);
    yuActionInLevel8_2_1(right);

    engine::Sprite* left = engine::Sprite::create(kFishPicture);
    left->setScaleX(-1);
    layer->addChild(left, kFishZ);
    left->setPosition(pointInLayer(layer, w + kFishOffScreen), kFishLeftY);
    yuActionInLevel8_2_2(left);
}

// The answer holds only for the moment of the call, since the layer can move against the form;
// each new lap therefore asks again.
float PuzzleBaseGame::pointInLayer(engine::Node* layer, float formX) const
{
    return layer->convertToNodeSpace(form->convertToWorldSpace({formX, 0})).x;
}

// The reverse of pointInLayer, for a node that must have a parent.
float PuzzleBaseGame::formX(engine::Node* node) const
{
    return form->convertToNodeSpace(node->getParent()->convertToWorldSpace(node->getPosition())).x;
}

// The fish moves in its layer's space, so scrolling can leave it short of the edge and it then
// swims another full travel. With a width of 1000 it covers 1400 in 14 seconds, from -200 to 1200;
// if the layer slid 300 left meanwhile, it is at 900 and goes on.
void PuzzleBaseGame::yuActionInLevel8_2_1(engine::Node* fish)
{
    float w = engine::Director::instance().getWinSize().width;
    float travel = w + 2 * kFishOffScreen;
    fish->runAction(engine::sequence(
        engine::moveBy(travel / kFishRightSpeed, {travel, 0}), engine::callN([this, w](engine::Node* node) {
            if (formX(node) < w + kFishOffScreen) {
                yuActionInLevel8_2_1(node);
                return;
            }
            node->setVisible(false);
            // The fish is put back only after its rest, so the start fits where the camera is by
            // then.
            node->runAction(engine::sequence(engine::delayTime(kFishRest), engine::callN([this](engine::Node* n) {
                n->setVisible(true);
                n->setPosition(pointInLayer(n->getParent(), -kFishOffScreen), kFishRightY);
                yuActionInLevel8_2_1(n);
            })));
        })));
}

// The same lap leftwards: it is over once the fish is at -200 or further left.
void PuzzleBaseGame::yuActionInLevel8_2_2(engine::Node* fish)
{
    float w = engine::Director::instance().getWinSize().width;
    float travel = w + 2 * kFishOffScreen;
    fish->runAction(engine::sequence(
        engine::moveBy(travel / kFishLeftSpeed, {-travel, 0}), engine::callN([this, w](engine::Node* node) {
            if (formX(node) > -kFishOffScreen) {
                yuActionInLevel8_2_2(node);
                return;
            }
            node->setVisible(false);
            node->runAction(engine::sequence(engine::delayTime(kFishRest), engine::callN([this, w](engine::Node* n) {
                n->setVisible(true);
                n->setPosition(pointInLayer(n->getParent(), w + kFishOffScreen), kFishLeftY);
                yuActionInLevel8_2_2(n);
            })));
        })));
}
