/*
 * Runs a tap-in-order puzzle as a chain of states held in one variant. A right tap sends a bee
 * out, and the end of its flight either gives the taps back or, after the third hive, starts two
 * looks one after the other. Frame events in those looks drive the chain on, and their handlers
 * check the state first, so an event that comes at the wrong time does nothing. The last step
 * switches collisions on, and the petal can be stood on.
 */
#include "GUI/Puzzle/PuzzleObses9/BeehiveOrderInLevel9.h"

#include <utility>

#include "Actions/Actions.h"
#include "GUI/Puzzle/Mechanisms/ActionTags.h"
#include "GUI/Puzzle/Mechanisms/DragMath.h"
#include "GUI/Puzzle/Mechanisms/FrameEvents.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/LookTimeline.h"
#include "GUI/Puzzle/PuzzleRole.h"

#include <string>

void MifenghuabanInLevel9ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    engine::Node* root = getImageNode();
    // Tags count from 1 and the arrays from 0, so hive 3 sits in hives[2].
    for (int tag = 1; tag <= kHives; ++tag) {
        const std::string hivePath = "fengchaoNode/fegnchao" + std::to_string(tag) + "Image";
        engine::Node* hive = childByPath(root, hivePath);
        engine::Node* bee = childByPath(root, hivePath + "/beeNode");
        if (hive)
            hive->setTag(tag);
        if (bee) {
            LayoutWithTimeline flying = LayoutWithTimeline::load(kBeeLook);
            if (flying.root) {
                flying.play("BeeAni", true);
                bee->addChild(flying.root);
            }
            bee->setVisible(false);
        }
        hives[tag - 1] = hive;
        bees[tag - 1] = bee;
    }
    petal = childByPath(root, "huabanNode");
    petalBox = childByPath(root, "huabanNode/huabanColImag");
    // The box is made fully transparent but keeps its size and place, from which the collision
    // rectangle is made.
    if (petalBox)
        petalBox->setOpacity(0);
    playLook(this, "normalAnim", true);
    frameEvents = byFrameEvent({
        {"endFengFly", [this] { beesInside(); }},
        {"endMoveUp", [this] { petalRisen(); }},
    });
    setActionTimeLineCallLinstener([this](engine::Frame* frame) { animFrameCall(frame); });
    setTheTouchEnabled(true);
    // A landing uses up the armed flag, so standing on the petal does not make it dip again. The
    // two moves cancel out: 5 down in 0.2 seconds, then 5 up in 0.2 seconds.
    setCollisionCallListener([this](int kind) {
        auto* platform = std::get_if<Platform>(&state);
        if (kind != COLLISION_TOP || !platform || !platform->dipArmed || !petal)
            return;
        platform->dipArmed = false;
        petal->runAction(
            engine::sequence(engine::moveBy(kDipSeconds, {0, -kDip}), engine::moveBy(kDipSeconds, {0, kDip})));
    });
    setCanCol(false);
}

// A hive whose bee is out takes no tap; the finger must come up on the hive it went down on.
bool MifenghuabanInLevel9ObsControl::onTouchBegan(engine::Touch* touch)
{
    if (!std::holds_alternative<Waiting>(state))
        return false;
    for (int tag = 1; tag <= kHives; ++tag)
        if (hives[tag - 1] && !sent[tag - 1] && drag::touchOnNode(hives[tag - 1], touch)) {
            touchedHive = hives[tag - 1];
            return true;
        }
    return false;
}

void MifenghuabanInLevel9ObsControl::onTouchEnded(engine::Touch* touch)
{
    engine::Node* hive = std::exchange(touchedHive, nullptr);
    if (!hive || !std::holds_alternative<Waiting>(state) || !drag::touchOnNode(hive, touch))
        return;
    setTheTouchEnabled(false);
    playSound(SoundRoad::Straight, kTapSound);
    const int tag = hive->getTag();
    fengChaoShake(hive);
    // progress is below 3 here, because the third right tap leaves Waiting for good. With progress
    // 1 the hive asked for is kOrder[1], tag 1, so a tap on hive 2 goes to the call-back below.
    if (tag == kOrder[progress]) {
        sent[tag - 1] = true;
        ++progress;
        state = BeeFlying{};
        if (engine::Node* bee = bees[tag - 1]) {
            // The bee may still be flying home after a wrong tap; without the stop two moves would
            // pull at it at once.
            bee->stopActionByTag(ACTION_TAG_BEE_FLIGHT);
            bee->setPosition(kBeeHome);
            bee->setVisible(true);
            engine::Action* flight = bee->runAction(engine::sequence(
                engine::moveTo(kBeeFlightSeconds, kBeeAtFlower), engine::call([this] { judgeTheMiFengTouch(); })));
            flight->setTag(ACTION_TAG_BEE_FLIGHT);
        } else {
            // With no bee there is no flight to wait for, so the order can still be finished.
            judgeTheMiFengTouch();
        }
        return;
    }
    // The called-back bees fly home on their own: the hives answer again at once, and a bee landing home
    // later gives no tap back to the player while another bee is on its way out.
    for (int other = 1; other <= kHives; ++other) {
        engine::Node* bee = bees[other - 1];
        if (sent[other - 1] && bee) {
            bee->stopActionByTag(ACTION_TAG_BEE_FLIGHT);
            bee->runAction(engine::moveTo(kBeeFlightSeconds, kBeeHome))->setTag(ACTION_TAG_BEE_FLIGHT);
        }
        sent[other - 1] = false;
    }
    progress = 0;
    setTheTouchEnabled(true);
}

void MifenghuabanInLevel9ObsControl::animFrameCall(engine::Frame* frame)
{
    frameEvents(frame);
}

void MifenghuabanInLevel9ObsControl::judgeTheMiFengTouch()
{
    if (!std::holds_alternative<BeeFlying>(state))
        return;
    if (progress >= kHives) {
        huabanMoveUp();
        return;
    }
    state = Waiting{};
    setTheTouchEnabled(true);
}

void MifenghuabanInLevel9ObsControl::fengChaoShake(engine::Node* hive)
{
    constexpr float kPulse = 0.1f;
    // Each scale is undone by its inverse, 0.95 by 1/0.95 and 1.15 by 1/1.15, so after 0.4 seconds
    // the hive is back at its size.
    hive->runAction(engine::sequence(engine::scaleBy(kPulse, 0.95f), engine::scaleBy(kPulse, 1 / 0.95f),
        engine::scaleBy(kPulse, 1.15f), engine::scaleBy(kPulse, 1 / 1.15f)));
}

void MifenghuabanInLevel9ObsControl::huabanMoveUp()
{
    ++rises;
    playSound(SoundRoad::Straight, kFlySound);
    state = Solving{stage().holdControls(Stage::Held::Controls)};
    if (PuzzleRole* role = stage().heroine())
        role->stopWalkAndBeControled();
    // If the look cannot be played up to its event, the next step is called directly; otherwise
    // the state would stay Solving and her controls would stay away.
    if (!playLookUntil(this, "beeMoveDownAnim", "endFengFly"))
        beesInside();
}

void MifenghuabanInLevel9ObsControl::beesInside()
{
    if (!std::holds_alternative<Solving>(state))
        return;
    stopTheSound(kFlySound);
    playSound(SoundRoad::Straight, kRiseSound);
    if (!playLookUntil(this, "huabanMoveUpAnim", "endMoveUp"))
        petalRisen();
}

void MifenghuabanInLevel9ObsControl::petalRisen()
{
    auto* solving = std::get_if<Solving>(&state);
    if (!solving)
        return;
    // The hold is moved out first, since assigning the new state destroys Solving and leaves the
    // pointer dangling. It is released last, when the petal already takes collisions.
    ControlsHold controls = std::move(solving->controls);
    state = Platform{};
    stopTheSound(kRiseSound);
    // The petal was never tested while it rose: its first test starts from where it stands, not from a stale place.
    recardLastPos(getNowPos());
    setCanCol(true);
    controls.release();
}

MifenghuabanInLevel9ObsControl::State MifenghuabanInLevel9ObsControl::getState() const
{
    static constexpr State kStates[] = {State::Waiting, State::BeeFlying, State::Solving, State::Platform};
    // Indexed by the variant's position, so this list must keep the order of the variant's
    // alternatives.
    return kStates[state.index()];
}

void MifenghuabanInLevel9ObsControl::notCollisionWithRoleCall(float /*dt*/)
{
    if (auto* platform = std::get_if<Platform>(&state))
        platform->dipArmed = true;
}

engine::Vec2 MifenghuabanInLevel9ObsControl::getNowPos()
{
    if (!getParent() || !petalBox)
        return {0, 0};
    return positionIn(petalBox, getParent());
}

engine::Rect MifenghuabanInLevel9ObsControl::getCollisionRectByPosition(const engine::Vec2& position)
{
    const engine::Size size = petalBox ? petalBox->getContentSize() : engine::Size{};
    // The position is the middle of the box: 100 by 20 at (200, 50) spans (150, 40) to (250, 60).
    return {position.x - size.width / 2, position.y - size.height / 2, size.width, size.height};
}
