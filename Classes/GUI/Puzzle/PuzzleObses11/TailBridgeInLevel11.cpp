/*
 * Runs the pond puzzle as a chain of steps and, at its end, sets the tail bridge moving. The
 * variable step says which touch is answered: some steps end at a tap, others when a delayed
 * action or a frame event finishes, and touches in between are refused. The egg, the flower and
 * its target hang under one node that rises with the water, so positions stored in that node's
 * space stay valid after the rise. The bridge is found by its map name only when the flower has
 * settled.
 */
#include "GUI/Puzzle/PuzzleObses11/TailBridgeInLevel11.h"

#include "Actions/Actions.h"
#include "GUI/Puzzle/Mechanisms/ActionTags.h"
#include "GUI/Puzzle/Mechanisms/DragMath.h"
#include "GUI/Puzzle/Mechanisms/DragStep.h"
#include "GUI/Puzzle/Mechanisms/FrameEvents.h"
#include "GUI/Puzzle/Mechanisms/LookTimeline.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/Mechanisms/StageAccess.h"
#include "GUI/Puzzle/Mechanisms/Timing.h"
#include "GUI/Puzzle/PuzzleGameForm.h"
#include "GUI/Puzzle/PuzzleObses11/CloudRainInLevel11.h"
#include "Input/Touch.h"

void WeiBaQiaoInLevel11ObsControl::initWithValueArr(engine::ValueMap& values)
{
    MoveObsControl::initWithValueArr(values);
    setTouchSize(getCollisionSize());
    wobbleAllowed = true;
    setTheTouchEnabled(true);
    setTouchCallListener([this] { wobble(); });
}

void WeiBaQiaoInLevel11ObsControl::wobble()
{
    if (!wobbleAllowed)
        return;
    setTheTouchEnabled(false);
    engine::Action* shake = runAction(engine::sequence(engine::moveBy(kWobbleStepSeconds, {-8, 0}),
        engine::moveBy(kWobbleStepSeconds, {-5, 0}), engine::moveBy(kWobbleStepSeconds, {0, 0}),
        engine::moveBy(kWobbleStepSeconds, {8, 0}), engine::moveBy(kWobbleStepSeconds, {5, 0}),
        engine::moveBy(kWobbleStepSeconds, {0, 0}), engine::call([this] { setTheTouchEnabled(true); })));
    shake->setTag(ACTION_TAG_WOBBLE);
}

void WeiBaQiaoInLevel11ObsControl::myStartMove()
{
    if (PuzzleGameForm* form = puzzleForm())
        form->sceneShake(PuzzleGameForm::kStrongShake);
    // From here taps do nothing: a wobble would shift the same node that the path is moving.
    wobbleAllowed = false;
    startMove();
}

void WeiBaQiaoJiGuanInLevel11ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    bridgeName = mapvalue::readText(values, "needFindName");
    engine::Node* root = childByPath(getImageNode(), "JiGuanNode");
    leftCloud = childByPath(root, "YunZuoImage");
    rightCloud = childByPath(root, "YunYouImage");
    middleCloud = childByPath(root, "YunZhongImage");
    pillar = childByPath(root, "ShuiZhuImage");
    eye = childByPath(root, "YanJingImage");
    hint = childByPath(root, "TiShiImage");
    waterAndEgg = childByPath(root, "ShuiMianAndDanNode");
    flowerTarget = childByPath(waterAndEgg, "HuaMuDiDiImage");
    flower = childByPath(waterAndEgg, "HuaImage");
    eggTop = childByPath(waterAndEgg, "DanShangImage");
    eggBottom = childByPath(waterAndEgg, "DanXiaImage");
    // Without these nodes the puzzle cannot be played, so it stops here before touch is enabled.
    // The eye and the hint are not demanded, and are tested wherever they are used.
    if (!root || !leftCloud || !rightCloud || !middleCloud || !waterAndEgg || !flowerTarget || !flower || !eggTop
        || !eggBottom) {
        logMapFault("the pond's look lacks its clouds, egg or flower");
        setCanCol(false);
        return;
    }

    if (eye)
        eye->setVisible(true);
    // Hidden, yet still needed: dropFlower measures the drop against its size and its stored
    // position.
    flowerTarget->setVisible(false);
    flowerTargetPos = flowerTarget->getPosition();
    eggBottomHome = eggBottom->getPosition();
    for (engine::Node* bobbing : {flower, eggTop, eggBottom})
        startBobbing(bobbing);
    flower->setScale(0);
    flower->setLocalZOrder(0);
    flowerHome = flower->getPosition();

    middleCloud->setVisible(false);
    middleCloud->setLocalZOrder(kMiddleCloudZ);
    rainFrom(middleCloud, kRain);

    tentacle = LayoutWithTimeline::load(kTentacleLayout);
    // Decoration only; the puzzle goes on without it if the holder or the layout is missing.
    if (engine::Node* holder = childByPath(root, "ChuShouNode"); holder && tentacle.root) {
        holder->addChild(tentacle.root);
        tentacle.play("chushou", true);
    }

    step = STEP_CLOUDS;
    dragging = false;
    playLook(this, "shuizhuputongAnim");
    setActionTimeLineCallLinstener(byFrameEvent({{"endshuizhuchuxian", [this] { animFrameCall(); }}}));
    setTheTouchEnabled(true);
    setCanCol(false);
}

// Rises 8 and sinks 8 in a cycle of 1.6 seconds. The moves are relative, so stopping one midway
// leaves the node off its height, and a second bob on the same node would add to the first. Stop
// the old one and bring the node home before calling this again.
void WeiBaQiaoJiGuanInLevel11ObsControl::startBobbing(engine::Node* node)
{
    engine::Action* bob = node->runAction(engine::repeatForever(
        engine::sequence(engine::moveBy(kBobSeconds, {0, kBob}), engine::moveBy(kBobSeconds, {0, -kBob}))));
    bob->setTag(ACTION_TAG_BOB);
}

bool WeiBaQiaoJiGuanInLevel11ObsControl::onTouchBegan(engine::Touch* touch)
{
    switch (step) {
    case STEP_CLOUDS:
        if (!drag::touchOnBox(leftCloud, touch) && !drag::touchOnBox(rightCloud, touch))
            return false;
        // Changed at once, so another tap on a cloud cannot start the sequence twice. The next
        // touch answered is the one on the egg, after the water has risen.
        step = STEP_PILLAR;
        leftCloud->runAction(engine::moveBy(kCloudsSeconds, {kCloudsClose, 0}));
        rightCloud->runAction(engine::moveBy(kCloudsSeconds, {-kCloudsClose, 0}));
        // The clouds need 0.5 seconds to close, so they have met by the time the middle one shows
        // at 1 second.
        callAfter(this, kMiddleCloudAfter, [this] {
            middleCloud->setVisible(true);
            ZhongYunChuXian();
        });
        return true;
    case STEP_EGG:
        if (!drag::touchOnBox(eggTop, touch))
            return false;
        eggTop->setVisible(false);
        // A second tap on the hidden top before the flower has grown starts a second growth beside the first,
        // which still ends the step on time.
        flower
            ->runAction(engine::sequence(engine::delayTime(kFlowerAfter), engine::scaleTo(kFlowerGrowSeconds, 1),
                engine::call([this] { step = STEP_FLOWER; })))
            ->setTag(ACTION_TAG_PIECE_MOVE);
        return true;
    case STEP_FLOWER:
        if (!drag::touchOnNode(flower, touch))
            return false;
        dragging = true;
        // The bob would pull the flower away from the finger. Stopping the other moves also cuts
        // short a return home, and with it the new bob that would have followed.
        flower->stopActionByTag(ACTION_TAG_BOB);
        flower->stopAllActionsByTag(ACTION_TAG_PIECE_MOVE);
        return true;
    default:
        return false;
    }
}

void WeiBaQiaoJiGuanInLevel11ObsControl::ZhongYunChuXian()
{
    callAfter(this, kPillarAfter, [this] {
        // If the look cannot play the pillar's entry, no frame event will come, so the next stage
        // is called directly to keep the puzzle going.
        if (!playLookUntil(this, "shuizhuchuxianAnim", "endshuizhuchuxian"))
            animFrameCall();
    });
}

void WeiBaQiaoJiGuanInLevel11ObsControl::animFrameCall()
{
    playLook(this, "shuizhuchixuAnim", true);
    // Moves egg, flower and target together. The egg's top answers only when the full 5 seconds
    // are over.
    waterAndEgg->runAction(
        engine::sequence(engine::moveBy(kWaterSeconds, {0, kWaterRise}), engine::call([this] { step = STEP_EGG; })));
}

void WeiBaQiaoJiGuanInLevel11ObsControl::onTouchMoved(engine::Touch* touch)
{
    if (dragging)
        dragstep::follow(stage(), flower, touch->getDelta(), dragstep::HeightIn::WorldHolder);
}

void WeiBaQiaoJiGuanInLevel11ObsControl::onTouchEnded(engine::Touch* /*touch*/)
{
    if (step == STEP_FLOWER && dragging)
        dropFlower();
}

// Any overlap between the flower's box and the target's is enough. The target is converted to the
// flower's own space and its box laid around that point: at (100, 50) with size 60 by 40 it starts
// at (70, 30).
void WeiBaQiaoJiGuanInLevel11ObsControl::dropFlower()
{
    const engine::Size size = flower->getContentSize();
    const engine::Rect own{0, 0, size.width, size.height};
    const engine::Vec2 at = flower->convertToNodeSpace(flowerTarget->getParent()->convertToWorldSpace(flowerTargetPos));
    const engine::Size target = flowerTarget->getContentSize();
    const engine::Rect box{at.x - target.width / 2, at.y - target.height / 2, target.width, target.height};
    if (own.intersectsRect(box)) {
        // Set before the flower slides, so it cannot be picked up again during the 2.1 seconds
        // until the bridge starts.
        step = STEP_PLACED;
        if (eye)
            eye->setVisible(false);
        if (hint)
            hint->setVisible(false);
        flower->stopActionByTag(ACTION_TAG_BOB);
        flower->stopAllActionsByTag(ACTION_TAG_PIECE_MOVE);
        flower
            ->runAction(engine::sequence(engine::moveTo(kSettleSeconds, flowerTargetPos),
                engine::delayTime(kBridgeAfter), engine::call([this] { startBridge(); })))
            ->setTag(ACTION_TAG_PIECE_MOVE);
        return;
    }
    // After a miss the step stays the same and the flower can be dragged again.
    flower
        ->runAction(engine::sequence(engine::moveTo(kSettleSeconds, flowerHome), engine::call([this] {
            eggBottom->stopActionByTag(ACTION_TAG_BOB);
            // Ends a settling move left from an earlier miss, which would otherwise start a second
            // bob on the egg's lower half.
            eggBottom->stopActionByTag(ACTION_TAG_PIECE_MOVE);
            eggBottom
                ->runAction(engine::sequence(
                    engine::moveTo(kSettleSeconds, eggBottomHome), engine::call([this] { startBobbing(eggBottom); })))
                ->setTag(ACTION_TAG_PIECE_MOVE);
            startBobbing(flower);
        })))
        ->setTag(ACTION_TAG_PIECE_MOVE);
}

// If no such bridge is found, nothing moves and the puzzle stays solved.
void WeiBaQiaoJiGuanInLevel11ObsControl::startBridge()
{
    if (auto* bridge = findSolid<WeiBaQiaoInLevel11ObsControl>(bridgeName))
        bridge->myStartMove();
}
