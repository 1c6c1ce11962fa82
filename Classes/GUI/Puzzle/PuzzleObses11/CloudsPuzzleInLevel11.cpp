/*
 * Drives the clouds puzzle and the lava road it changes. The puzzle's state is one variant, phase,
 * which goes from CloudsApart through Feeding, FireCloudCalled and IceCloudCalled to Done; the
 * touch handlers branch on it, and delayed actions carry the play on between taps. In Feeding, a
 * drop ends in flowerFruitDropped or fruitDropped, and a fruit given to the tree goes on through
 * fed and judge. The road is looked up by roadName when it is needed: LuDiShangYi starts it moving
 * and LuDiJieBing starts it freezing.
 */
#include "GUI/Puzzle/PuzzleObses11/CloudsPuzzleInLevel11.h"

#include "Actions/Actions.h"
#include "GUI/Puzzle/Mechanisms/ActionTags.h"
#include "GUI/Puzzle/Mechanisms/DragMath.h"
#include "GUI/Puzzle/Mechanisms/FrameEvents.h"
#include "GUI/Puzzle/Mechanisms/GoHome.h"
#include "GUI/Puzzle/Mechanisms/Hazards.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/LookTimeline.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/Mechanisms/Pop.h"
#include "GUI/Puzzle/Mechanisms/Timing.h"
#include "GUI/Puzzle/PuzzleObses11/CloudRainInLevel11.h"
#include "GUI/Puzzle/PuzzlePublic.h"
#include "Input/Touch.h"
#include "Render/ParticleSystem.h"

#include <algorithm>
#include <utility>

void YanJiangLuDiInLevel11ObsControl::initWithValueArr(engine::ValueMap& values)
{
    MoveObsControl::initWithValueArr(values);
    playLook(this, "lumianputongAnim");
    // The road counts as frozen from this event, not from the start of the freezing animation, so
    // a landing during that animation still kills.
    setActionTimeLineCallLinstener(byFrameEvent({{"endjiebing", [this] { frozen = true; }}}));
    hazard::rearmOnEveryCheckPoint(this);
}

void YanJiangLuDiInLevel11ObsControl::myStarJieBing()
{
    // The event normally sets the flag; on a false answer it is set here at once, so the road
    // doesn't stay deadly.
    if (!playLookUntil(this, "lumianjiebingAnim", "endjiebing"))
        frozen = true;
}

ColStruct YanJiangLuDiInLevel11ObsControl::colWithRole(PuzzleRole* role, const engine::Vec2& next)
{
    ColStruct result = PuzzlePublic::roleColWithObs(role, next, this);
    // Contacts other than a landing, and every contact once the road is frozen, keep the plain
    // result of roleColWithObs.
    if (result.colType != COLLISION_TOP || frozen)
        return result;
    // She sinks into the lava where she was going; the road stays armed through the death.
    stage().killHeroine(hazard::kReviveDelay);
    // With no collision reported and her wished position given back, the road doesn't hold her up
    // as a solid would.
    result.colType = COLLISION_NONE;
    result.rolePos = next;
    return result;
}

namespace {

// A hint springs up from nothing a little slower than the summoned clouds.
constexpr float kHintSwellSeconds = 0.15f;

} // namespace

engine::Node* YaoRenMingJiGuanInLevel11ObsControl::node(const char* name) const
{
    return childByPath(base, name);
}

void YaoRenMingJiGuanInLevel11ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    roadName = mapvalue::readText(values, "needFindName");
    // Has to be set before the node() calls below, which search under it.
    base = childByPath(getImageNode(), "BaseNode");
    leftCloud = node("YunZuoImage");
    rightCloud = node("YunYouImage");
    flowerFruit = node("HuaGuoShiImage");
    dropZone = node("MuDiDiImage");
    tree = node("DaShuImage");
    fireCloud = node("ChuXianHuoYunImage");
    iceCloud = node("ChuXianBingYunImage");
    fireCloudShown = node("YinCangHuoYunImage");
    iceCloudShown = node("YinCangBingYunImage");
    fireCloudPlace = node("HuoYunImage");
    iceCloudPlace = node("BingYunImage");
    fireHintNode = node("TiShiHuoNode");
    iceHintNode = node("TiShiBingNode");
    hintBackground = node("TiShiBGImage");
    leftPetal = node("HuaBanZuoImage");
    rightPetal = node("HuaBanYouImage");
    for (int i = 1; i <= kHints; ++i) {
        // Both hint nodes name their children alike, so each set is searched under its own parent.
        const std::string name = "TiShiImage_" + std::to_string(i);
        fireHints[i - 1] = childByPath(fireHintNode, name);
        iceHints[i - 1] = childByPath(iceHintNode, name);
    }
    for (int j = 1; j <= kFruits; ++j)
        fruits[j - 1] = node(("GuoShiImage_" + std::to_string(j)).c_str());
    const auto all = [](const auto& nodes) {
        return std::all_of(nodes.begin(), nodes.end(), [](engine::Node* n) { return n != nullptr; });
    };
    if (!all(std::array{leftCloud, rightCloud, flowerFruit, dropZone, tree, fireCloud, iceCloud, fireCloudShown,
            iceCloudShown, fireCloudPlace, iceCloudPlace, fireHintNode, iceHintNode, hintBackground, leftPetal,
            rightPetal})
        || !all(fireHints) || !all(iceHints) || !all(fruits)) {
        // Giving up here comes before touches are turned on, because the code past this point uses
        // these nodes without checking for null.
        logMapFault("the clouds' look lacks a part it plays with");
        setCanCol(false);
        return;
    }

    flowerFruit->setVisible(false);
    flowerFruitHome = flowerFruit->getPosition();
    dropZone->setVisible(false);
    fireCloud->setScale(0);
    iceCloud->setScale(0);
    fireCloudShown->setVisible(false);
    iceCloudShown->setVisible(false);
    iceHintNode->setVisible(false);
    for (int i = 0; i < kHints; ++i) {
        fireHints[i]->setVisible(false);
        iceHints[i]->setVisible(false);
    }
    for (int j = 0; j < kFruits; ++j) {
        // The tag is the fruit's number from 1, so a drop finds its home and grown flag from the
        // node alone: tag 4 is index 3. An ungrown fruit is hidden by opacity, not visibility,
        // because growing is a fade in.
        fruits[j]->setTag(j + 1);
        fruits[j]->setOpacity(0);
        fruitHomes[j] = fruits[j]->getPosition();
    }

    playLook(this, "shuizhuputongAnim");
    setActionTimeLineCallLinstener(byFrameEvent({{"endshuizhuchuxian", [this] { animFrameCall(); }}}));
    setTheTouchEnabled(true);
    setCanCol(false);
}

void YaoRenMingJiGuanInLevel11ObsControl::stopRain(engine::ParticleSystem* rain, float clearsAfter)
{
    if (!rain)
        return;
    // Life goes to zero at once, but the particle total follows only after clearsAfter seconds, so
    // the rain is wound down in two steps.
    rain->setLife(0);
    callAfter(rain, clearsAfter, [rain] { rain->setTotalParticles(0); });
}

bool YaoRenMingJiGuanInLevel11ObsControl::onTouchBegan(engine::Touch* touch)
{
    if (isIn<CloudsApart>()) {
        if (!drag::touchOnBox(leftCloud, touch) && !drag::touchOnBox(rightCloud, touch))
            return false;
        // Changed before the cloud starts to move, so a second tap can't start the merging again.
        phase = Feeding{};
        // The left cloud always goes onto the right one, whichever was tapped.
        constexpr float kFirstRainBelow = 0.1f;
        leftCloud->runAction(engine::sequence(engine::moveTo(kCloudSeconds, rightCloud->getPosition()),
            engine::delayTime(kCloudRest), engine::call([this] {
                // The end event registered at load calls animFrameCall; when playLookUntil answers
                // false it is called directly, or the petals would not open and the flower fruit
                // would not appear.
                if (!playLookUntil(this, "shuizhuchuxianAnim", "endshuizhuchuxian"))
                    animFrameCall();
                firstRain = rainFrom(leftCloud, kIceRain, kFirstRainBelow);
            })));
        return true;
    }
    if (auto* feeding = std::get_if<Feeding>(&phase)) {
        feeding->flowerFruitHeld = drag::touchOnBox(flowerFruit, touch);
        feeding->heldFruit = nullptr;
        // Ungrown fruits can't be picked up. The loop doesn't stop at a hit, so where grown fruits
        // overlap the one with the highest number is held.
        for (int j = 0; j < kFruits; ++j)
            if (feeding->grown[j] && drag::touchOnBox(fruits[j], touch))
                feeding->heldFruit = fruits[j];
        return feeding->flowerFruitHeld || feeding->heldFruit;
    }
    if (isIn<FireCloudCalled>()) {
        if (!drag::touchOnBox(fireCloud, touch) && !drag::touchOnBox(fireCloudPlace, touch))
            return false;
        // The phase stays FireCloudCalled until LuDiShangYi's timer ends, so turning touches off
        // is what stops a second tap. The road is started 0.2 + 0.5 + 1 = 1.7 seconds after the
        // tap, and the ice cloud can be tapped 2 seconds later.
        setTheTouchEnabled(false);
        fireCloud->runAction(engine::sequence(engine::moveTo(kCloudSeconds, fireCloudPlace->getPosition()),
            engine::delayTime(kCloudRest), engine::call([this] {
                fireCloudShown->setVisible(true);
                fireRain = rainFrom(fireCloudPlace, kFireRain, 0);
                callAfter(this, kRoadAfter, [this] { LuDiShangYi(); });
            })));
        return true;
    }
    if (isIn<IceCloudCalled>()) {
        if (!drag::touchOnBox(iceCloud, touch) && !drag::touchOnBox(iceCloudPlace, touch))
            return false;
        phase = Done{};
        setTheTouchEnabled(false);
        iceCloud->runAction(engine::sequence(engine::moveTo(kCloudSeconds, iceCloudPlace->getPosition()),
            engine::delayTime(kCloudRest), engine::call([this] {
                iceCloudShown->setVisible(true);
                iceRain = rainFrom(iceCloudPlace, kIceRain, 0);
                // The fire rain starts to end as the ice rain begins, and is cleared 2 seconds
                // later.
                stopRain(fireRain, kRainStopsAfter);
                LuDiJieBing();
            })));
        return true;
    }
    return false;
}

void YaoRenMingJiGuanInLevel11ObsControl::animFrameCall()
{
    rightPetal->runAction(engine::sequence(
        engine::delayTime(kPetalAfter), engine::rotateBy(kPetalSeconds, kPetalTurn), engine::delayTime(kPetalAfter)));
    leftPetal->runAction(engine::sequence(engine::delayTime(kPetalAfter), engine::rotateBy(kPetalSeconds, -kPetalTurn),
        engine::delayTime(kPetalAfter), engine::call([this] {
            playLook(this, "shuizhuchixuAnim", true);
            callAfter(flowerFruit, kFlowerFruitAfter, [this] { flowerFruit->setVisible(true); });
        })));
}

void YaoRenMingJiGuanInLevel11ObsControl::onTouchMoved(engine::Touch* touch)
{
    auto* feeding = std::get_if<Feeding>(&phase);
    if (!feeding)
        return;
    if (feeding->flowerFruitHeld)
        flowerFruit->setPosition(flowerFruit->getPosition() + touch->getDelta());
    if (feeding->heldFruit)
        feeding->heldFruit->setPosition(feeding->heldFruit->getPosition() + touch->getDelta());
}

void YaoRenMingJiGuanInLevel11ObsControl::onTouchEnded(engine::Touch* /*touch*/)
{
    auto* feeding = std::get_if<Feeding>(&phase);
    if (!feeding)
        return;
    // The flower fruit is dropped before a grown fruit held with it, which then stays where it was dragged.
    engine::Node* fruit = std::exchange(feeding->heldFruit, nullptr);
    // Both holds are cleared before the drop is handled, because feeding the last fruit replaces
    // the phase and destroys the Feeding this pointer leads to.
    if (std::exchange(feeding->flowerFruitHeld, false))
        flowerFruitDropped(*feeding);
    else if (fruit)
        fruitDropped(*feeding, fruit);
}

bool YaoRenMingJiGuanInLevel11ObsControl::isPinHeWanChen() const
{
    if (const Feeding* fed = feeding())
        return fed->fireDone && fed->iceDone;
    // Feeding is left only when both orders are done, so any phase after it counts as complete and
    // CloudsApart is the one that doesn't.
    return !isIn<CloudsApart>();
}

void YaoRenMingJiGuanInLevel11ObsControl::flowerFruitDropped(Feeding& feeding)
{
    bool grew = false;
    for (int j = 0; j < kFruits; ++j) {
        engine::Node* fruit = fruits[j];
        const engine::Size size = flowerFruit->getContentSize();
        const engine::Rect own{0, 0, size.width, size.height};
        const engine::Vec2 p = positionIn(fruit, flowerFruit);
        const engine::Size fruitSize = fruit->getContentSize();
        // A box a fifth of the fruit's size, centred on its position: a fruit 100 by 100 at (40,
        // 60) gives a box from (30, 50) to (50, 70). The flower fruit has to touch this small
        // middle, not just the fruit's edge.
        const engine::Rect place{
            p.x - fruitSize.width / 10, p.y - fruitSize.height / 10, fruitSize.width / 5, fruitSize.height / 5};
        if (feeding.grown[j] || !own.intersectsRect(place))
            continue;
        grew = true;
        flowerFruit->setVisible(false);
        // Sent home inside the loop, so the fruits still to be checked are measured from its home,
        // not from where it was dropped.
        flowerFruit->setPosition(flowerFruitHome);
        // No touches during the one-second fade; the grown flag is already set, so the half-faded
        // fruit could otherwise be dragged away.
        setTheTouchEnabled(false);
        feeding.grown[j] = true;
        fruit->runAction(engine::sequence(engine::fadeIn(kGrowSeconds), engine::call([this] {
            flowerFruit->setVisible(true);
            setTheTouchEnabled(true);
        })));
    }
    if (grew)
        return;
    goHome(this, flowerFruit, flowerFruitHome, kHomeSeconds);
}

void YaoRenMingJiGuanInLevel11ObsControl::fruitDropped(Feeding& feeding, engine::Node* fruit)
{
    const engine::Size size = fruit->getContentSize();
    const engine::Rect own{0, 0, size.width, size.height};
    const engine::Vec2 p = positionIn(dropZone, fruit);
    const engine::Size zone = dropZone->getContentSize();
    // The zone stands a fifth of its size down and to the left of the place it is measured from.
    const engine::Rect drop{p.x - zone.width / 5, p.y - zone.height / 5, zone.width, zone.height};
    const int tag = fruit->getTag();
    if (!own.intersectsRect(drop)) {
        // A miss keeps the fruit grown, so it can be dragged again from its home.
        goHome(this, fruit, fruitHomes[tag - 1], kHomeSeconds);
        return;
    }
    fruit->setOpacity(0);
    fruit->setPosition(fruitHomes[tag - 1]);
    // A fed fruit is ungrown again, whether it was right or wrong, and needs the flower fruit to
    // grow it anew. Fruit 4 stands in both orders, so it has to be grown at least twice.
    feeding.grown[tag - 1] = false;
    // Comes last because it may end the Feeding phase, after which the reference is no longer
    // valid.
    fed(feeding, tag);
}

bool YaoRenMingJiGuanInLevel11ObsControl::judge(int tag, const std::array<int, kHints>& order, int& step,
    const std::array<engine::Node*, kHints>& hints, float peak)
{
    // Orders hold indexes and tags count from 1, hence the + 1: the fire order {3, 2, 4} wants
    // tags 4, 3, 5. A wrong fruit isn't tried as a new first one: after 4, 3, 4 the step is 0 and
    // fruit 4 must be fed again.
    if (tag != order[step] + 1) {
        ChiDuiShunXu();
        step = 0;
        for (engine::Node* hint : hints)
            hint->setVisible(false);
        return false;
    }
    engine::Node* hint = hints[step];
    hint->setVisible(true);
    hint->setScale(0);
    hint->runAction(popAction(peak, kHintSwellSeconds));
    // The sideways moves add up to zero (-15 + 25 - 15 + 8 - 3), so the tree ends where it stood.
    // Keep that sum when changing them, or the tree drifts with each fruit.
    tree->runAction(engine::sequence(engine::moveBy(0.15f, {-15, 0}), engine::moveBy(0.1f, {25, 0}),
                        engine::moveBy(0.1f, {-15, 0}), engine::moveBy(0.1f, {8, 0}), engine::moveBy(0.1f, {-3, 0})))
        ->setTag(ACTION_TAG_TREE_SHAKE);
    // True on the third right fruit. The step is then 3, past the end of the order, so callers
    // must not judge against a finished order again.
    return ++step == kHints;
}

void YaoRenMingJiGuanInLevel11ObsControl::fed(Feeding& feeding, int tag)
{
    // The done flag is tested first and keeps judge from reading past the end of the order. The
    // fire cloud appears here while the ice order is still to be fed, but taps on it count only in
    // FireCloudCalled.
    if (!feeding.fireDone && judge(tag, kFireOrder, feeding.fireStep, fireHints, kFireHintPeak)) {
        fireHintNode->setVisible(false);
        iceHintNode->setVisible(true);
        feeding.fireDone = true;
        summon(fireCloud, kFireCloudPeak, kFireCloudFlight);
    }
    // The fruit that ends the fire order is judged against the ice order in the same drop.
    if (!feeding.iceDone && feeding.fireDone && judge(tag, kIceOrder, feeding.iceStep, iceHints, kIceHintPeak)) {
        stopRain(firstRain, kFirstRainClearsAfter);
        hintBackground->setVisible(false);
        iceHintNode->setVisible(false);
        feeding.iceDone = true;
        summon(iceCloud, kIceCloudPeak, kIceCloudFlight);
    }
    // Must stay the last step: WanChengYanJing assigns a new phase, which destroys the Feeding
    // that the parameter refers to.
    if (isPinHeWanChen())
        WanChengYanJing();
}

void YaoRenMingJiGuanInLevel11ObsControl::summon(engine::Node* cloud, float peak, const engine::Vec2& flight)
{
    // The cloud was set to scale zero at load and pops up from there; the flight is relative, so
    // where it ends depends on its place in the layout.
    cloud->runAction(
        engine::sequence(popAction(peak), engine::delayTime(kSummonRest), engine::moveBy(kSummonSeconds, flight)));
}

void YaoRenMingJiGuanInLevel11ObsControl::ChiDuiShunXu()
{
    // The up and down moves also add up to zero, bringing the tree back to its height.
    tree->runAction(engine::sequence(engine::moveBy(0.02f, {0, 10}), engine::moveBy(0.04f, {0, -20}),
                        engine::moveBy(0.03f, {0, 16}), engine::moveBy(0.02f, {0, -10}), engine::moveBy(0.01f, {0, 4})))
        ->setTag(ACTION_TAG_TREE_SHAKE);
}

void YaoRenMingJiGuanInLevel11ObsControl::LuDiShangYi()
{
    // A road that isn't found is passed over, and the timer below still brings the ice cloud
    // phase.
    if (auto* road = findSolid<YanJiangLuDiInLevel11ObsControl>(roadName))
        road->myStartMove();
    callAfter(this, kIceCloudAfter, [this] {
        phase = IceCloudCalled{};
        setTheTouchEnabled(true);
    });
}

void YaoRenMingJiGuanInLevel11ObsControl::LuDiJieBing()
{
    if (auto* road = findSolid<YanJiangLuDiInLevel11ObsControl>(roadName))
        road->myStarJieBing();
    // The ice rain falls 2 seconds before stopRain sets its life to zero, and its particle total
    // drops to zero 2 seconds after that. The check is needed because the timer is put on the rain
    // itself.
    if (iceRain)
        callAfter(iceRain, kRainStopsAfter, [this] { stopRain(iceRain, kRainStopsAfter); });
}
