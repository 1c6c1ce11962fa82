/*
 * Plays out the bribing of the gate dog with a bottle from the trash can. The dog repeats its
 * request in a loop of timeline events and delays until DogBeEffect breaks it; after a drinking
 * pause fallAsleep opens the gate. The can goes from standing through tipping to bottle out and
 * served, and its touch handlers act by that state. A tap tips it, a drag carries the bottle, and
 * a drop on the dog fades the bottle before calling DogBeEffect. Touches are off while the can
 * tips or the bottle flies home.
 */
#include "GUI/Puzzle/PuzzleObses5/GateDogInLevel5.h"

#include "Actions/Actions.h"
#include "Animation/SkeletonAnimation.h"
#include "Core/Director.h"
#include "GUI/Puzzle/Mechanisms/ActionTags.h"
#include "GUI/Puzzle/Mechanisms/DragMath.h"
#include "GUI/Puzzle/Mechanisms/FrameEvents.h"
#include "GUI/Puzzle/Mechanisms/LookTimeline.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/Mechanisms/Timing.h"
#include "Input/Touch.h"
#include "Spine/SpineCache.h"
#include "Ui/TimelineAction.h"

namespace {

constexpr engine::Vec2 kSkeletonAt{15, 0};
// The bubble at 10 lies behind the skeleton at 20, and the sleep look at 30 lies in front of it.
constexpr int kSkeletonZ = 20;
constexpr engine::Vec2 kAskAt{20, 65};
constexpr int kAskZ = 10;
constexpr engine::Vec2 kSleepAt{50, 10};
constexpr int kSleepZ = 30;

} // namespace

void DogInLevel5ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    gateName = mapvalue::readText(values, "tieMenName");
    skeleton = SpineCache::instance()->AddSpineAni(kSkeletonFile, kAtlasFile);
    if (skeleton) {
        skeleton->setPosition(kSkeletonAt);
        skeleton->setScaleX(-1);
        addChild(skeleton, kSkeletonZ);
    }
    setCanCol(false);
    ask = LayoutWithTimeline::load(kAskFile);
    // Without the bubble the dog still works: it stays in Asking and can be served.
    if (!ask.root)
        return;
    ask.root->setPosition(kAskAt);
    addChild(ask.root, kAskZ);
    askBottle = childByPath(ask.root, "jiuPingNode");
    // The two events keep the request going: the end of the show waits 1 second and hides the
    // bubble, and the end of the hiding waits 3 seconds and shows it again. Both waits carry the
    // speech tag so that DogBeEffect can stop them.
    if (ask.timeline)
        ask.timeline->setFrameEventCallFunc(byFrameEvent({
            {"endShow",
                [this] {
                    callAfter(this, kAskShownSeconds, ACTION_TAG_SPEECH, [this] { ask.play("hideAnim", false); });
                }},
            {"endHide",
                [this] {
                    if (askBottle)
                        askBottle->setVisible(false);
                    callAfter(this, kAskHiddenSeconds, ACTION_TAG_SPEECH, [this] {
                        if (askBottle)
                            askBottle->setVisible(true);
                        ask.play("shouAnim", false);
                    });
                }},
        }));
    ask.root->setVisible(true);
    if (askBottle)
        askBottle->setVisible(true);
    if (!ask.play("shouAnim", false))
        logMapFault(std::string("has no animation \"shouAnim\" in ") + kAskFile);
}

void DogInLevel5ObsControl::DogBeEffect()
{
    if (state != State::Asking)
        return;
    state = State::Drinking;
    // The loop is either waiting in a delay or playing its timeline, so both are halted; otherwise
    // a pending delay would start the bubble's animation again.
    stopAllActionsByTag(ACTION_TAG_SPEECH);
    if (ask.timeline)
        ask.timeline->pause();
    if (ask.root)
        ask.root->setVisible(false);
    if (skeleton)
        skeleton->setAnimation(0, kDrinkAnimation, false);
    // Sleep follows a fixed time, not the end of the animation, so the gate opens even without a
    // skeleton.
    callAfter(this, kDrinkSeconds, [this] { fallAsleep(); });
}

void DogInLevel5ObsControl::fallAsleep()
{
    state = State::Asleep;
    // The gate comes before the sleep look, so a look that fails to load does not keep it shut.
    if (auto* gate = findSolid<HuaYuanTieMenInLevel5ObsControl>(gateName))
        gate->tieMenBeOpend();
    sleep = LayoutWithTimeline::load(kSleepFile);
    if (!sleep.root)
        return;
    sleep.root->setPosition(kSleepAt);
    addChild(sleep.root, kSleepZ);
    if (!sleep.play("shuijiao", true))
        logMapFault(std::string("has no animation \"shuijiao\" in ") + kSleepFile);
}

void LaJiXiangInLevel5ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    dogName = mapvalue::readText(values, "kanMenObsName");
    chipName = mapvalue::readText(values, "startMoveSuiPian");
    setCanCol(false);
    box = childByPath(getImageNode(), "xiangzi");
    bottle = childByPath(getImageNode(), "jiuping");
    setActionTimeLineCallLinstener(byFrameEvent({
        {"endFanZhuan", [this] { bottleOut(); }},
        {"lajixiangDownNode",
            [this] {
                playTheSound("jiupingLevel5");
                playTheSound("lajixiangLevel5");
            }},
    }));
    lajixiangNormalAct();
    setTheTouchEnabled(true);
    setSuiPianCanNotCol();
}

void LaJiXiangInLevel5ObsControl::lajixiangNormalAct()
{
    // Each run books the next, so the idle look repeats every 2 seconds until showJiuPing stops
    // the tagged delay.
    callAfter(this, kIdleSeconds, ACTION_TAG_IDLE_LOOK, [this] {
        playLook(this, "normalAnim");
        lajixiangNormalAct();
    });
}

SuiPianObsControl* LaJiXiangInLevel5ObsControl::chip() const
{
    // The map may leave the chip out; an empty name then skips the search, and callers must expect
    // null.
    return chipName.empty() ? nullptr : findTrigger<SuiPianObsControl>(chipName);
}

void LaJiXiangInLevel5ObsControl::setSuiPianCanNotCol()
{
    // Tipping the can ends the wait, so a can tipped in its first second leaves the chip free.
    callAfter(this, kChipLockSeconds, ACTION_TAG_CHIP_LOCK, [this] {
        if (SuiPianObsControl* found = chip())
            found->setCanCol(false);
    });
}

bool LaJiXiangInLevel5ObsControl::onBottle(const engine::Touch* touch) const
{
    if (!bottle)
        return false;
    const engine::Size size = bottle->getContentSize();
    // A bottle 20 wide is held from x -30 to 50 in its own space. A missing bottle is never
    // touched, so dragging is set only when there is one, and the drag code uses it without a
    // check.
    return drag::touchInRect(bottle, {-1.5f * size.width, 0, 4 * size.width, size.height}, touch);
}

bool LaJiXiangInLevel5ObsControl::onTouchBegan(engine::Touch* touch)
{
    // The tap counts only if it also ends on the box, which onTouchEnded tests.
    if (state == State::Standing)
        return drag::touchOnNode(box, touch);
    if (state == State::BottleOut && onBottle(touch)) {
        dragging = true;
        return true;
    }
    return false;
}

void LaJiXiangInLevel5ObsControl::onTouchMoved(engine::Touch* touch)
{
    if (state != State::BottleOut || !dragging)
        return;
    engine::Vec2 next = bottle->getPosition() + touch->getDelta();
    // Half the bottle stays on the screen at every edge.
    engine::Node* parent = bottle->getParent();
    if (engine::Node* screen = stage().screen(); screen && parent) {
        const engine::Size half = bottle->getContentSize() * 0.5f;
        const engine::Size window = engine::Director::instance().getWinSize();
        const engine::Vec2 onScreen = screen->convertToNodeSpace(parent->convertToWorldSpace(next));
        // Only the axis that left the screen is taken from the converted point; the 0 is a filler.
        // This holds while the parent is not rotated against the screen. With a window 800 wide
        // and a bottle 20 wide, a screen x of 805 is brought back to 790.
        auto back = [&](engine::Vec2 p) { return parent->convertToNodeSpace(screen->convertToWorldSpace(p)); };
        if (onScreen.x < half.width)
            next.x = back({half.width, 0}).x;
        else if (onScreen.x > window.width - half.width)
            next.x = back({window.width - half.width, 0}).x;
        if (onScreen.y < half.height)
            next.y = back({0, half.height}).y;
        else if (onScreen.y > window.height - half.height)
            next.y = back({0, window.height - half.height}).y;
    }
    bottle->setPosition(next);
    if (!onBottle(touch)) {
        // Ending the drag here makes the later lift of the finger do nothing, so the flight home
        // is not started twice.
        dragging = false;
        sendBottleHome();
    }
}

void LaJiXiangInLevel5ObsControl::onTouchEnded(engine::Touch* touch)
{
    if (state == State::Standing) {
        if (!drag::touchOnNode(box, touch))
            return;
        // Stays off until bottleOut, so a second tap cannot tip the can again.
        setTheTouchEnabled(false);
        // This must come before the chip is freed: it cancels the delayed lock, which could
        // otherwise lock the chip again.
        showJiuPing();
        if (SuiPianObsControl* found = chip())
            found->setCanCol(true);
        return;
    }
    if (state != State::BottleOut || !dragging)
        return;
    dragging = false;
    auto* dog = findTrigger<DogInLevel5ObsControl>(dogName);
    bool onDog = false;
    if (dog && dog->getParent()) {
        // The dog's position is brought into the bottle's space, where the test is made.
        const engine::Vec2 dogAt = bottle->convertToNodeSpace(dog->getParent()->convertToWorldSpace(dog->getNowPos()));
        const engine::Size size = bottle->getContentSize();
        // The bottle's box is trimmed by 3 at the sides and 5 at top and bottom, so a mere graze
        // misses: 30 by 80 becomes 24 by 70.
        const engine::Rect held{3, 5, size.width - 6, size.height - 10};
        onDog = held.intersectsRect(dog->getCollisionRectByPosition(dogAt));
    }
    if (!onDog) {
        sendBottleHome();
        return;
    }
    // Set before the fade, so the bottle cannot be picked up or served again while it vanishes.
    state = State::Served;
    setTheTouchEnabled(false);
    // The dog may be gone before the fade ends, so the callback holds it weakly and checks it.
    engine::WeakPtr<DogInLevel5ObsControl> served(dog);
    bottle->runAction(engine::sequence(engine::fadeOut(kServeFadeSeconds), engine::call([served] {
        if (DogInLevel5ObsControl* found = served.get())
            found->DogBeEffect();
    })));
}

void LaJiXiangInLevel5ObsControl::sendBottleHome()
{
    // Touches return only when the bottle has arrived, so it cannot be caught in flight.
    setTheTouchEnabled(false);
    bottle->stopAllActionsByTag(ACTION_TAG_RETURN_HOME);
    engine::Action* home = bottle->runAction(
        engine::sequence(engine::moveTo(kHomeSeconds, bottleHome), engine::call([this] { setTheTouchEnabled(true); })));
    home->setTag(ACTION_TAG_RETURN_HOME);
}

void LaJiXiangInLevel5ObsControl::showJiuPing()
{
    // The state is set first because bottleOut, called directly when there is no tipping
    // animation, accepts only Tipping.
    state = State::Tipping;
    // A pending idle look would otherwise start over the tipping animation.
    stopAllActionsByTag(ACTION_TAG_IDLE_LOOK);
    stopAllActionsByTag(ACTION_TAG_CHIP_LOCK);
    if (!playLook(this, "fanZhuanAnim"))
        bottleOut();
}

void LaJiXiangInLevel5ObsControl::bottleOut()
{
    if (state != State::Tipping)
        return;
    state = State::BottleOut;
    // Home is read only now, after the tipping has moved the bottle to where it lies.
    if (bottle)
        bottleHome = bottle->getPosition();
    setTheTouchEnabled(true);
}
