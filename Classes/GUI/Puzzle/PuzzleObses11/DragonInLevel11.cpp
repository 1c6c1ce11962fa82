/*
 * Runs a touch puzzle as one chain of steps: clouds, jaw, middle cloud, leaves, fruit, fed. The
 * touch handlers read step to decide which picture answers, and delayed calls, action ends and
 * animation frame events move it on. Touch is off during the timed stretches before the leaves and
 * comes back when the next target is ready. Where an animation cannot reach its event, the next
 * method is called directly. The chain ends by setting a flag on a separate ground object, whose
 * contact listener reads it.
 */
#include "GUI/Puzzle/PuzzleObses11/DragonInLevel11.h"

#include "Actions/Actions.h"
#include "GUI/Puzzle/Mechanisms/ActionTags.h"
#include "GUI/Puzzle/Mechanisms/DragMath.h"
#include "GUI/Puzzle/Mechanisms/DragStep.h"
#include "GUI/Puzzle/Mechanisms/FrameEvents.h"
#include "GUI/Puzzle/Mechanisms/Hazards.h"
#include "GUI/Puzzle/Mechanisms/LookTimeline.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/Mechanisms/StageAccess.h"
#include "GUI/Puzzle/Mechanisms/Timing.h"
#include "GUI/Puzzle/PuzzleGameForm.h"
#include "GUI/Puzzle/PuzzleObses11/CloudRainInLevel11.h"
#include "Input/Touch.h"
#include "Ui/TimelineAction.h"

#include <algorithm>

// The listener reads solidAfterFire at the moment of contact, so setRoleIsColl() has only to flip
// the flag and no listener is registered anew. Nothing here sets the flag back to false.
void HuoLongLuDiInLevel11ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    // Until the dragon's fire, her first contact lets her through from the next frame on.
    setCollisionCallListener([this](int /*kind*/) { setCanCol(solidAfterFire); });
    hazard::rearmOnEveryCheckPoint(this);
}

void LongJiGuanInLevel11ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    groundName = mapvalue::readText(values, "needFindName");
    engine::Node* look = getImageNode();
    engine::Node* scene = childByPath(look, "HuoLongNode");
    column = childByPath(look, "ZhuZiImage");
    cloudNode = childByPath(scene, "YunNode");
    tree = childByPath(scene, "ShuNode");
    fruitNode = childByPath(tree, "GuoShiNode");
    engine::Node* fruitTarget = childByPath(scene, "GuoShiMuDiDiNode");
    dragonNode = childByPath(scene, "LongNode");
    leftCloud = childByPath(cloudNode, "YunZuoImage");
    rightCloud = childByPath(cloudNode, "YunYouImage");
    middleCloud = childByPath(cloudNode, "YunZhongImage");
    pillar = childByPath(cloudNode, "ShuiZhuImage");
    water = childByPath(scene, "ShuiNode");
    engine::Node* crocodilePlace = childByPath(water, "YuBaseNode");
    fire = LayoutWithTimeline::load(kFireLayout);
    dragon = LayoutWithTimeline::load(kDragonLayout);
    crocodile = LayoutWithTimeline::load(kCrocodileLayout);
    if (crocodile.root) {
        jaw = childByPath(crocodile.root, "ShuiNode/up");
        ball = childByPath(crocodile.root, "ShuiNode/qiu");
    }
    engine::Node* ballTarget = crocodile.root ? childByPath(crocodile.root, "ShuiNode/mudidiNode") : nullptr;
    if (fire.root)
        firePicture = childByPath(fire.root, "Image_1");
    for (int i = 1; i <= kLeaves; ++i)
        leaves[i - 1] = childByPath(tree, "YeZiImage1_" + std::to_string(i));
    const bool leavesThere = std::all_of(leaves.begin(), leaves.end(), [](engine::Node* leaf) { return leaf; });
    // The later steps use these nodes without testing them again, so a newly used node belongs in
    // this check too.
    if (!column || !cloudNode || !tree || !fruitNode || !fruitTarget || !dragonNode || !leftCloud || !rightCloud
        || !middleCloud || !water || !crocodilePlace || !firePicture || !dragon.root || !jaw || !ball || !ballTarget
        || !leavesThere) {
        logMapFault("the dragon's looks lack a part it plays with");
        setCanCol(false);
        return;
    }

    column->setVisible(false);
    // Scale zero hides the tree with all it carries. The fire below gets a zero scale of its own,
    // so it stays hidden when the tree grows and shows only after the fourth leaf.
    tree->setScale(0);
    // Hung under fruitNode, the fire travels with the fruit's flight, while a drag moves it within
    // that node.
    fruitNode->addChild(fire.root);
    fire.root->setScale(0);
    fire.play("huoyanAnim", true);
    fruitTargetPos = fruitTarget->getPosition();
    fireHome = fire.root->getPosition();

    dragonNode->addChild(dragon.root, kTopZ);
    dragonNode->setScale(kDragonScale);
    dragon.timeline->setFrameEventCallFunc(byFrameEvent({
        {"endchuxian", [this] { dragonOut(); }},
        {"kaishipenhuo", [this] { breathStarts(); }},
        {"endpenhuo", [this] { breathEnds(); }},
    }));

    middleCloud->setVisible(false);
    middleCloud->setLocalZOrder(kTopZ);
    rainFrom(middleCloud, kRain);
    for (int i = 1; i <= kLeaves; ++i) {
        // Tags run from 1 and array places from 0, so a leaf's place is its tag less one.
        leaves[i - 1]->setTag(i);
        leaves[i - 1]->setVisible(false);
    }

    crocodilePlace->addChild(crocodile.root);
    crocodile.timeline->setFrameEventCallFunc(byFrameEvent({
        {"endzhangzui", [this] { mouthOpened(); }},
        {"endtiao", [this] { HuoLongChuXian(); }},
    }));
    crocodile.play("piao_bihe", true);
    ball->setVisible(false);
    ballTargetPos = ballTarget->getPosition();

    step = STEP_CLOUDS;
    fireDragging = false;
    progress = 0;
    touchedLeaf = nullptr;
    playLook(this, "shuizhuputongAnim");
    setActionTimeLineCallLinstener(byFrameEvent({{"endshuizhuchuxian", [this] { pillarRisen(); }}}));
    setTheTouchEnabled(true);
    setCanCol(false);
}

namespace {

// Plays an animation of a further look that the dragon's progress waits on; a look that cannot end it is
// logged and the caller goes on at once.
bool playUntil(const BaseObsControl* owner, const LayoutWithTimeline& look, const char* file,
    const std::string& animation, const std::string& event, float speed = 1)
{
    // Without this test a missing event would mean a callback that never comes, and the puzzle
    // would stop there.
    if (!carriesEvent(look.timeline.get(), animation, event)) {
        owner->logMapFault(std::string(file) + " cannot play \"" + animation + "\" to \"" + event + "\"");
        return false;
    }
    // Set at each call, so that a slower speed given for one animation does not linger on the
    // next.
    look.timeline->setTimeSpeed(speed);
    look.play(animation, false);
    return true;
}

} // namespace

bool LongJiGuanInLevel11ObsControl::onTouchBegan(engine::Touch* touch)
{
    switch (step) {
    case STEP_CLOUDS:
        if (!drag::touchOnBox(leftCloud, touch) && !drag::touchOnBox(rightCloud, touch))
            return false;
        // step stays STEP_CLOUDS until the water has risen, so with touch left on a second tap
        // would push each cloud another 73. pillarRisen() turns touch on again.
        setTheTouchEnabled(false);
        leftCloud->runAction(engine::moveBy(kCloudsSeconds, {kCloudsClose, 0}));
        rightCloud->runAction(engine::moveBy(kCloudsSeconds, {-kCloudsClose, 0}));
        callAfter(this, kMiddleCloudAfter, [this] { ZhongYunChuXian(); });
        return true;
    case STEP_JAW:
        if (!drag::touchOnBox(jaw, touch))
            return false;
        setTheTouchEnabled(false);
        if (!playUntil(this, crocodile, kCrocodileLayout, "piao_zhangzui1", "endzhangzui"))
            mouthOpened();
        return true;
    case STEP_MIDDLE_CLOUD:
        if (!drag::touchOnBox(middleCloud, touch))
            return false;
        setTheTouchEnabled(false);
        cloudNode->runAction(engine::moveBy(kCloudsDriftSeconds, {kCloudsDrift, 0}));
        // Counted from the tap: the drift takes 1.5 of these 3 seconds. Leaves can be tapped from
        // the moment the tree starts to grow, not only at full size.
        callAfter(this, kTreeAfter, [this] {
            ball->setVisible(false);
            column->setVisible(false);
            tree->runAction(engine::scaleTo(kTreeGrowSeconds, 1));
            setTheTouchEnabled(true);
            step = STEP_LEAVES;
        });
        return true;
    case STEP_LEAVES:
        touchedLeaf = nullptr;
        for (engine::Node* leaf : leaves)
            if (drag::touchOnNode(leaf, touch)) {
                touchedLeaf = leaf;
                break;
            }
        // Claimed even when no leaf was hit; onTouchEnded() then finds touchedLeaf null and judges
        // nothing, so a miss costs no progress.
        return true;
    case STEP_FRUIT:
        if (!drag::touchOnBox(firePicture, touch))
            return false;
        // One touch does two things: the finger holds the fire, and the fruit node flies to its
        // target by itself.
        fireDragging = true;
        fruitNode
            ->runAction(engine::sequence(engine::moveTo(kFruitFlightSeconds, fruitTargetPos), engine::call([this] {
                // Reached 0.2 seconds after the touch. From here a release no longer sends the
                // fire home. The fire is hidden 0.2 seconds later still, about 0.4 after the
                // touch.
                step = STEP_FED;
                if (!playUntil(this, crocodile, kCrocodileLayout, "tiao", "endtiao", kJumpSpeed))
                    HuoLongChuXian();
            }),
                engine::delayTime(kFireHidesAfterJump), engine::call([this] { fire.root->setVisible(false); })))
            ->setTag(ACTION_TAG_PIECE_MOVE);
        return true;
    default:
        return false;
    }
}

void LongJiGuanInLevel11ObsControl::onTouchMoved(engine::Touch* touch)
{
    // Tests the flag and not the step, because a drag begun in STEP_FRUIT goes on after the step
    // has become STEP_FED.
    if (fireDragging)
        dragFire(touch);
}

void LongJiGuanInLevel11ObsControl::onTouchEnded(engine::Touch* touch)
{
    if (step == STEP_LEAVES && touchedLeaf) {
        if (drag::touchOnNode(touchedLeaf, touch))
            judgeIsPassQingWaGame();
        touchedLeaf = nullptr;
    } else if (step == STEP_FRUIT) {
        // Actions are stopped per node: this ends an earlier glide home of fire.root, not the
        // flight that runs on fruitNode under the same tag.
        fire.root->stopActionByTag(ACTION_TAG_PIECE_MOVE);
        fire.root->runAction(engine::moveTo(kFireHomeSeconds, fireHome))->setTag(ACTION_TAG_PIECE_MOVE);
    }
}

void LongJiGuanInLevel11ObsControl::ZhongYunChuXian()
{
    middleCloud->setVisible(true);
    callAfter(this, kPillarAfter, [this] {
        if (!playLookUntil(this, "shuizhuchuxianAnim", "endshuizhuchuxian"))
            pillarRisen();
    });
}

// Runs from the frame event or, if the look cannot reach it, straight from ZhongYunChuXian(). The
// step advances only once the water has risen its 230, since the jaw rides on that water.
void LongJiGuanInLevel11ObsControl::pillarRisen()
{
    playLook(this, "shuizhuchixuAnim", true);
    water->runAction(engine::sequence(engine::moveBy(kWaterSeconds, {0, kWaterRise}), engine::call([this] {
        step = STEP_JAW;
        setTheTouchEnabled(true);
    })));
}

void LongJiGuanInLevel11ObsControl::mouthOpened()
{
    // The next target answers 0.8 seconds after the mouth opens: 0.5 of waiting and 0.3 of
    // movement.
    ball->runAction(engine::sequence(
        engine::delayTime(kBallAfter), engine::moveTo(kBallSeconds, ballTargetPos), engine::call([this] {
            step = STEP_MIDDLE_CLOUD;
            column->setVisible(true);
            crocodile.play("piao_zhangzui2", true);
            setTheTouchEnabled(true);
        })));
}

void LongJiGuanInLevel11ObsControl::judgeIsPassQingWaGame()
{
    const int tag = touchedLeaf->getTag();
    // kOrder is 4, 1, 2, 3: with progress 0 only tag 4 fits and shows leaves[3], then tag 1 shows
    // leaves[0]. Tapping 4 twice fails, as the second tap is compared with 1. The bound is tested
    // first because kOrder has no entry at progress 4.
    if (progress < kLeaves && tag == kOrder[progress]) {
        ++progress;
        leaves[tag - 1]->setVisible(true);
    } else {
        // A shake that adds up to nothing; the order starts again once it is over.
        constexpr float kShakeStep = 0.02f;
        // Eight turns of 0.02 seconds, so the leaves hide and the count returns to zero about 0.16
        // seconds after the wrong tap.
        tree->runAction(engine::sequence(engine::rotateBy(kShakeStep, -2), engine::rotateBy(kShakeStep, -1),
                            engine::rotateBy(kShakeStep, 1), engine::rotateBy(kShakeStep, 2),
                            engine::rotateBy(kShakeStep, 2), engine::rotateBy(kShakeStep, 1),
                            engine::rotateBy(kShakeStep, -1), engine::rotateBy(kShakeStep, -2), engine::call([this] {
                                progress = 0;
                                for (engine::Node* leaf : leaves)
                                    leaf->setVisible(false);
                            })))
            ->setTag(ACTION_TAG_TREE_SHAKE);
    }
    if (progress >= kLeaves) {
        step = STEP_FRUIT;
        fire.root->runAction(engine::scaleTo(kFruitShowSeconds, 1));
    }
}

void LongJiGuanInLevel11ObsControl::dragFire(engine::Touch* touch)
{
    // A finger that leaves the picture drops the fire; moves have no effect until a new touch
    // begins on it.
    if (!drag::touchOnBox(firePicture, touch)) {
        fireDragging = false;
        return;
    }
    dragstep::follow(stage(), fire.root, touch->getDelta(), dragstep::HeightIn::WorldHolder);
    if (fireMeetsJaw())
        bite();
}

// Works in the picture's own space, so its box starts at 0,0 and the jaw is brought there through
// world space. With a jaw of 200 by 100 placed at 50,10, the mouth box is 0.2 by 0.1 around
// 150,30: halfway across and a fifth of the way up.
bool LongJiGuanInLevel11ObsControl::fireMeetsJaw() const
{
    const engine::Size size = firePicture->getContentSize();
    const engine::Rect own{0, 0, size.width, size.height};
    const engine::Vec2 at = firePicture->convertToNodeSpace(jaw->getParent()->convertToWorldSpace(jaw->getPosition()));
    const engine::Size jawSize = jaw->getContentSize();
    // A point-sized box in the jaw's mouth.
    const engine::Rect mouth{at.x + jawSize.width / 2 - jawSize.width / 2000,
        at.y + jawSize.height / 5 - jawSize.height / 2000, jawSize.width / 1000, jawSize.height / 1000};
    return own.intersectsRect(mouth);
}

void LongJiGuanInLevel11ObsControl::bite()
{
    // Clearing the flag keeps later moves of the same touch from biting again. Nothing further
    // along turns touch back on, so the bite ends the player's part.
    fireDragging = false;
    setTheTouchEnabled(false);
    // The turns add up to zero and last 0.4 seconds; with the 0.3 rest, the fire goes and the jaw
    // sinks after 0.7. The dragon does not wait for this: the jump's end brings it.
    jaw->runAction(engine::sequence(engine::rotateBy(0.05f, 5), engine::rotateBy(0.05f, -5),
        engine::rotateBy(0.1f, -15), engine::rotateBy(0.05f, 15), engine::rotateBy(0.05f, 5),
        engine::rotateBy(0.1f, -5), engine::delayTime(kBiteRest), engine::call([this] {
            fire.root->setVisible(false);
            EYuXiaoShi();
        })));
}

void LongJiGuanInLevel11ObsControl::EYuXiaoShi()
{
    jaw->runAction(engine::moveBy(kJawSinkSeconds, {0, kJawSinks}));
}

void LongJiGuanInLevel11ObsControl::HuoLongChuXian()
{
    dragonNode->setScale(1);
    if (!playUntil(this, dragon, kDragonLayout, "chuxian", "endchuxian"))
        dragonOut();
}

void LongJiGuanInLevel11ObsControl::dragonOut()
{
    // If the breath cannot play to its end, breathEnds() is called at once: the shake is lost, but
    // the ground still gets its flag.
    callAfter(this, kBreathAfter, [this] {
        if (!playUntil(this, dragon, kDragonLayout, "penhuo", "endpenhuo"))
            breathEnds();
    });
}

void LongJiGuanInLevel11ObsControl::breathStarts()
{
    if (PuzzleGameForm* form = puzzleForm())
        form->sceneShake(PuzzleGameForm::kStrongShake);
}

void LongJiGuanInLevel11ObsControl::breathEnds()
{
    if (auto* ground = findSolid<HuoLongLuDiInLevel11ObsControl>(groundName))
        ground->setRoleIsColl();
    callAfter(dragonNode, kLeavesAfterBreath, [this] { dragon.play("xiaoshi", false); });
}
