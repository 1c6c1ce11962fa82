/*
 * Three obstacles pass one event along: a tap opens the flower, its bead starts the fish, and the
 * end of the fish's chase moves the seaweed. Each looks up the next by the name read from the map
 * at the moment it is needed, and the chain ends there if none is found. Named events in the
 * animations drive the progress, and where an animation can't be played the code calls the next
 * stage directly.
 */
#include "GUI/Puzzle/PuzzleObses8/SummonedFishInLevel8.h"

#include "Actions/Actions.h"
#include "GUI/Puzzle/Mechanisms/DragMath.h"
#include "GUI/Puzzle/Mechanisms/FrameEvents.h"
#include "GUI/Puzzle/Mechanisms/Hazards.h"
#include "GUI/Puzzle/Mechanisms/LookTimeline.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/Mechanisms/Timing.h"

#include <cmath>

void ZhaoHuanYuJiGuanInLevel8ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    fishName = mapvalue::readText(values, "zhuiYuAnimName");
    petal = childByPath(getImageNode(), "jiguanNode/huabanNode/huabanImag3");
    bead = childByPath(getImageNode(), "jiguanNode/huabanNode/zhuziImag");
    frameEvents = byFrameEvent({
        {"zhuziEndOut", [this] { beadOut(); }},
        {"endOpenAnim",
            [this] {
                state = State::Open;
                playLook(this, "normalAnim", true);
            }},
    });
    setActionTimeLineCallLinstener([this](engine::Frame* frame) { animFrameCall(frame); });
    playLook(this, "normalAnim", true);
    setCanCol(false);
    setTheTouchEnabled(true);
}

void ZhaoHuanYuJiGuanInLevel8ObsControl::animFrameCall(engine::Frame* frame)
{
    frameEvents(frame);
}

// The tap opens the flower and is never claimed.
bool ZhaoHuanYuJiGuanInLevel8ObsControl::onTouchBegan(engine::Touch* touch)
{
    // Only a closed flower reacts, so further taps during or after the opening can't summon the
    // fish again.
    if (state != State::Closed || !petal || !drag::touchOnNode(petal, touch))
        return false;
    state = State::Opening;
    setTheTouchEnabled(false);
    playTheSound(kOpenSound);
    // A look without its opening lets the bead out at once, so the chain goes on.
    if (!playLook(this, "openAnim")) {
        beadOut();
        // Set by hand, because the event that normally marks the flower open belongs to the
        // animation that failed to play.
        state = State::Open;
    }
    return false;
}

void ZhaoHuanYuJiGuanInLevel8ObsControl::beadOut()
{
    if (bead)
        bead->setVisible(false);
    if (auto* fish = findTrigger<ZhaoHuanYuInLevel8ObsControl>(fishName))
        fish->startZhuiYuAnim();
}

void ZhaoHuanYuInLevel8ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    seaweedName = mapvalue::readText(values, "shirencaoName");
    engine::Node* root = getImageNode();
    gem = childByPath(root, "baozhuImag");
    fish = childByPath(root, "yuNode");
    // Starting the chase shows only the gem and "yuNode" again. "yuImag" stays hidden, and the
    // swimming look loaded below appears in its place.
    for (engine::Node* part : {gem, fish, childByPath(root, "yuNode/yuImag"), childByPath(root, "shuicaoNode")})
        if (part)
            part->setVisible(false);
    if (fish) {
        fishLook = LayoutWithTimeline::load(kFishLook);
        if (fishLook.root) {
            fish->addChild(fishLook.root);
            if (!fishLook.play("normalAnim", true))
                logMapFault(std::string("has no \"normalAnim\" in ") + kFishLook);
        }
    }
    frameEvents = byFrameEvent({{"endZhuiAnim", [this] { chaseEnded(); }}});
    setActionTimeLineCallLinstener([this](engine::Frame* frame) { animFrameCall(frame); });
    setCanCol(false);
}

void ZhaoHuanYuInLevel8ObsControl::startZhuiYuAnim()
{
    if (gem)
        gem->setVisible(true);
    if (fish)
        fish->setVisible(true);
    // Must be set before the animation is tried: the fallback calls chaseEnded at once, which
    // clears it, and setting it later would leave the fish marked as chasing.
    chasing = true;
    // Without its chase the fish lures the seaweed at once, so the way still opens.
    if (!playLook(this, "zhuiBaoZhuAnim"))
        chaseEnded();
}

void ZhaoHuanYuInLevel8ObsControl::animFrameCall(engine::Frame* frame)
{
    frameEvents(frame);
}

void ZhaoHuanYuInLevel8ObsControl::chaseEnded()
{
    chasing = false;
    if (gem)
        gem->setVisible(false);
    if (fish)
        fish->setVisible(false);
    if (auto* seaweed = findTrigger<ChiRenZhiWuInLevel8ObsControl>(seaweedName))
        seaweed->theFishMoveToCall();
}

void ChiRenZhiWuInLevel8ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    // Kept because the length of the later move is worked out from it.
    startPos = getPosition();
    // The map gives the resting place in the editor's top-left coordinates, so the conversion
    // needs the object's size and the map's height.
    restingPos = mapvalue::editorTopLeftToNode(
        mapvalue::readPoint(values, "aidPosx", "aidPosy"), getCollisionSize(), getTmxMapSize().height);
    moveSpeed = mapvalue::readFloat(values, "moveSpeed");
    // Written as a negation so that a speed that is not a number is reported too, along with zero
    // and negative ones.
    if (!(moveSpeed > 0))
        logMapFault("moves aside at no speed: it goes there at once");
    hazard::makeDeadly(this);
}

void ChiRenZhiWuInLevel8ObsControl::theFishMoveToCall()
{
    // Sideways distance adds no time: 300 units of height at speed 100 take 3 seconds however far
    // the seaweed also shifts along x.
    const float seconds = legSeconds(std::fabs(startPos.y - restingPos.y), moveSpeed);
    playUnlessPlaying(SoundRoad::Stage, kMoveSound);
    // The sound is stopped by the sequence's last action, so it ends when the seaweed arrives.
    runAction(
        engine::sequence(engine::moveTo(seconds, restingPos), engine::call([this] { stopTheSound(kMoveSound); })));
}
