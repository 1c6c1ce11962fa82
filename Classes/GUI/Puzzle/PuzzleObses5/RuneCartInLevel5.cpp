/*
 * Runs the rune cart's puzzle as a chain of states held in one variant: Runes, Wrench, Turning and
 * Done. The touch handlers ask first for the lamp and then for the state held, so a touch acts
 * only on the part whose turn it is. The last right rune starts a timed show that ends in
 * launched(), a wrench dropped in the socket leads to Turning, and update() finishes the gear and
 * lowers the bridge. Touch is switched off while the show or a wrench's glide runs, and whatever
 * ends that wait has to switch it on again.
 */
#include "GUI/Puzzle/PuzzleObses5/RuneCartInLevel5.h"

#include "Actions/Actions.h"
#include "GUI/Puzzle/Mechanisms/DragMath.h"
#include "GUI/Puzzle/Mechanisms/DropOnTarget.h"
#include "GUI/Puzzle/Mechanisms/FingerTurn.h"
#include "GUI/Puzzle/Mechanisms/FrameEvents.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/LookTimeline.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/Mechanisms/Timing.h"
#include "Input/Touch.h"
#include "Ui/ImageView.h"
#include "Ui/TimelineAction.h"

#include <algorithm>
#include <utility>

namespace {

constexpr float kRewardDelay = 0.5f;
constexpr float kPulseStep = 0.3f;
// Lasts as long as the six scale steps of corectAllFuWenCall(), 6 * 0.3 = 1.8 seconds; a step
// added there has to be counted here too.
constexpr float kPulseSeconds = 6 * kPulseStep;
constexpr float kLaunchDelay = 1;

void showIf(engine::Node* node, bool visible)
{
    if (node)
        node->setVisible(visible);
}

} // namespace

void FuWenCheInLevel5ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    bridgeName = mapvalue::readText(values, "diaoQiaoName");
    // The launch animation reports its end through this frame event, which is what moves the
    // puzzle on from the runes to the wrench.
    setActionTimeLineCallLinstener(byFrameEvent({{"endFaShe", [this] { launched(); }}}));
    engine::Node* look = getImageNode();
    lampGlow = childByPath(look, "fuwencheNode/dengImag/dengGuangImag");
    lampTouch = childByPath(look, "fuwencheNode/dengImag/dengTouchImag");
    sign1 = childByPath(look, "zhishipaiImag1");
    sign2 = childByPath(look, "zhishipaiImag2");
    showIf(lampGlow, false);
    showIf(lampTouch, false);
    showIf(sign2, false);
    for (int i = 1; i <= kRunes; ++i) {
        runeImages[i - 1] = childByPath<engine::ImageView>(look, "fuwencheNode/fuwenImag" + std::to_string(i));
        // The tag carries the rune's number, 1 to kRunes, and onTouchEnded() reads it back to find
        // the entry in runes.
        if (runeImages[i - 1])
            runeImages[i - 1]->setTag(i);
        // Symbol 1 matches the value each entry of runes starts with, so picture and state agree
        // before the first tap.
        setTheTuBiaoTexture(i, 1);
    }
    if (engine::Node* holder = childByPath(look, "fuwencheNode/caidengNode")) {
        LayoutWithTimeline lights = LayoutWithTimeline::load(kBulbsFile);
        if (lights.root) {
            holder->addChild(lights.root);
            // The timeline is kept because the bulbs are lit much later, in corectAllFuWenCall();
            // without a holder or a loaded layout it stays null and that step is skipped.
            bulbs = lights.timeline;
            lights.play("normalAnim", false);
        }
    }
    plate1 = childByPath(look, "fuwencheNode/zitiImag1");
    plate2 = childByPath(look, "fuwencheNode/zitiImag2");
    showIf(plate2, false);
    gearHolder = childByPath(look, "chilunbanshouNode");
    gear = childByPath(gearHolder, "chilunNode");
    fittedWrench = childByPath(gear, "chilunbanshouImag");
    showIf(fittedWrench, false);
    looseWrench = childByPath(look, "touchMovebanshouImag");
    if (looseWrench) {
        // Place and tilt are remembered here because a drag changes both, and a drop that misses
        // the socket has to restore them.
        wrenchHome = looseWrench->getPosition();
        wrenchHomeRotation = looseWrench->getRotation();
    }
    setCanCol(false);
    setTheTouchEnabled(true);
}

void FuWenCheInLevel5ObsControl::setTheTuBiaoTexture(int rune, int symbol)
{
    // Both numbers count from 1, and a rune whose picture is missing is passed over, though its
    // value in runes still turns.
    if (rune < 1 || rune > kRunes || symbol < 1 || symbol > kRunes || !runeImages[rune - 1])
        return;
    runeImages[rune - 1]->loadTexture("Map/map5/che_dj_" + std::to_string(symbol) + ".png");
}

bool FuWenCheInLevel5ObsControl::onLamp(const engine::Touch* touch) const
{
    return drag::touchOnNode(lampTouch, touch);
}

bool FuWenCheInLevel5ObsControl::onRune(const engine::ImageView* rune, const engine::Touch* touch)
{
    if (!rune)
        return false;
    // For a tile 100 wide the area starts at -40 and is 180 wide, so it ends at 140.
    const engine::Size size = rune->getContentSize();
    return drag::touchInRect(
        rune, {-0.4f * size.width, -0.4f * size.height, 1.8f * size.width, 1.8f * size.height}, touch);
}

engine::ImageView* FuWenCheInLevel5ObsControl::runeUnder(const engine::Touch* touch) const
{
    engine::ImageView* found = nullptr;
    for (engine::ImageView* rune : runeImages)
        if (onRune(rune, touch))
            found = rune;
    return found;
}

bool FuWenCheInLevel5ObsControl::onWrench(const engine::Node* wrench, const engine::Touch* touch)
{
    if (!wrench)
        return false;
    // For a wrench 40 wide the band runs from -20 to 60; its height is not grown.
    const engine::Size size = wrench->getContentSize();
    return drag::touchInRect(wrench, {-0.5f * size.width, 0, 2 * size.width, size.height}, touch);
}

engine::Vec2 FuWenCheInLevel5ObsControl::getSocket() const
{
    // The socket exists only while the wrench is the thing to move; in the other states the caller
    // gets a default vector.
    const auto* wrench = std::get_if<Wrench>(&state);
    return wrench ? wrench->socket : engine::Vec2{};
}

bool FuWenCheInLevel5ObsControl::onTouchBegan(engine::Touch* touch)
{
    // The lamp comes before the puzzle in every state, and once lit it takes no more touches, so
    // what lies under it becomes reachable.
    lampPressed = !lampLit && onLamp(touch);
    if (lampPressed)
        return true;
    if (auto* runesStep = std::get_if<Runes>(&state)) {
        runesStep->pressed = runeUnder(touch);
        return runesStep->pressed != nullptr;
    }
    if (std::holds_alternative<Wrench>(state)) {
        if (!onWrench(looseWrench, touch))
            return false;
        // The wrench is straightened only after the hit test has accepted the touch; dropWrench()
        // gives the tilt back on a miss.
        looseWrench->setRotation(0);
        return true;
    }
    if (auto* turning = std::get_if<Turning>(&state)) {
        if (!gear || !onWrench(fittedWrench, touch))
            return false;
        turning->gripped = true;
        // The turn begins at the angle the gear already has, so a second grip carries on from
        // where the first one ended.
        turn.startFrom(gear->getRotation());
        // Frame updates run only during a grip; stopTurning() is the counterpart that ends them.
        scheduleUpdate();
        return true;
    }
    return false;
}

void FuWenCheInLevel5ObsControl::onTouchMoved(engine::Touch* touch)
{
    if (lampPressed)
        return;
    if (std::holds_alternative<Wrench>(state) && looseWrench) {
        looseWrench->setPosition(looseWrench->getPosition() + touch->getDelta());
        return;
    }
    auto* turning = std::get_if<Turning>(&state);
    if (!turning || !turning->gripped)
        return;
    // A finger that slides off the wrench loses its grip for the rest of this touch, since gripped
    // is set only in onTouchBegan().
    if (!onWrench(fittedWrench, touch)) {
        stopTurning();
        return;
    }
    // The point is taken in the holder's space, which stays still while the gear turns inside it.
    const engine::Vec2 p = drag::touchIn(gearHolder, touch);
    const float current = gear->getRotation();
    // Clockwise only, and never past the target.
    const float turned = current + fingerturn::turnOf(p, touch->getDelta(), dial::HalfTurn::AtMinus180);
    // With the gear at 80 degrees, a move to 90 is cut to 85, and a move back to 76 stays at 80.
    turn.want(std::min(std::max(turned, current), kTargetDegrees));
}

void FuWenCheInLevel5ObsControl::onTouchEnded(engine::Touch* touch)
{
    if (lampPressed) {
        lampPressed = false;
        // The finger has to lift on the lamp as well, so sliding off it cancels the tap.
        if (!onLamp(touch))
            return;
        playTheSound("fuwencheDianDengLevel5");
        showIf(lampGlow, true);
        showIf(sign1, false);
        showIf(sign2, true);
        lampLit = true;
        // After the bridge is down the lamp is the last thing to tap, so lighting it then ends all
        // touches on the cart.
        if (std::holds_alternative<Done>(state))
            setTheTouchEnabled(false);
        return;
    }
    if (auto* runesStep = std::get_if<Runes>(&state)) {
        // The press is cleared before any return, so no later touch can find an old rune; a null
        // rune fails the area test below.
        engine::ImageView* rune = std::exchange(runesStep->pressed, nullptr);
        // The pressed rune turns wherever in its grown tile the finger lifts, even where a neighbour's overlaps.
        if (!onRune(rune, touch))
            return;
        playTheSound("fuwencheTouchLevel5");
        const int n = rune->getTag();
        // Steps 1 to 2, 2 to 3, 3 to 4 and 4 back to 1. From the start, the answer takes no tap on
        // rune 1, one on rune 2, two on rune 3 and three on rune 4.
        runes[n - 1] = runes[n - 1] % kRunes + 1;
        setTheTuBiaoTexture(n, runes[n - 1]);
        if (haveCorectAllFuWen()) {
            // Touch stays off, for the lamp too, until launched(); otherwise a further tap could
            // spoil the right order during the show.
            setTheTouchEnabled(false);
            callAfter(this, kRewardDelay, [this] { corectAllFuWenCall(); });
        }
    } else if (const auto* wrench = std::get_if<Wrench>(&state)) {
        dropWrench(wrench->socket);
    } else if (auto* turning = std::get_if<Turning>(&state); turning && turning->gripped) {
        stopTurning();
    }
}

void FuWenCheInLevel5ObsControl::corectAllFuWenCall()
{
    for (engine::ImageView* rune : runeImages)
        if (rune)
            rune->runAction(engine::sequence(engine::scaleTo(kPulseStep, 1.3f), engine::scaleTo(kPulseStep, 0.9f),
                engine::scaleTo(kPulseStep, 1.3f), engine::scaleTo(kPulseStep, 0.9f), engine::scaleTo(kPulseStep, 1.3f),
                engine::scaleTo(kPulseStep, 1.0f)));
    // The wait is timed on the cart and not on the tiles' actions, so the show goes on even if
    // tiles are missing.
    callAfter(this, kPulseSeconds, [this] {
        showIf(plate1, false);
        showIf(plate2, true);
        playTheSound("fuwencheCaiDengLiangLevel5");
        if (bulbs && bulbs->hasAnimation("liangAnim"))
            bulbs->play("liangAnim", true);
        callAfter(this, kLaunchDelay, [this] {
            // A look without its launch hands the wrench over at once.
            if (!playLook(this, "fashebanshouAnim"))
                launched();
        });
    });
}

void FuWenCheInLevel5ObsControl::launched()
{
    // Both the frame event and the fallback for a missing animation lead here; a call after the
    // first finds another state and cannot throw the puzzle back to the wrench.
    if (!std::holds_alternative<Runes>(state))
        return;
    Wrench out;
    if (fittedWrench && looseWrench && looseWrench->getParent())
        out.socket = positionIn(fittedWrench, looseWrench->getParent());
    state = out;
    playTheSound("fuwencheBanShouDownLevel5");
    setTheTouchEnabled(true);
}

void FuWenCheInLevel5ObsControl::dropWrench(const engine::Vec2& socket)
{
    if (!looseWrench)
        return;
    // No new drag may start while the wrench is settling; each of the two callbacks turns touch on
    // again.
    setTheTouchEnabled(false);
    const bool fitted = drop::settle(
        looseWrench, socket, wrenchHome, kSocketReach, drop::kSettleSeconds,
        [this] {
            looseWrench->setVisible(false);
            showIf(fittedWrench, true);
            // The state changes before touch returns, so the next touch is already judged as a
            // grip on the fitted wrench.
            state = Turning{};
            setTheTouchEnabled(true);
        },
        [this] {
            looseWrench->setRotation(wrenchHomeRotation);
            setTheTouchEnabled(true);
        });
    if (fitted)
        playTheSound("fuwencheBanShouCorectLevel5");
}

// Ends a turn of the gear: the creak stops and the gear waits for the next touch on the wrench.
void FuWenCheInLevel5ObsControl::stopTurning()
{
    if (auto* turning = std::get_if<Turning>(&state))
        turning->gripped = false;
    turn.stopCreak();
    unscheduleUpdate();
}

void FuWenCheInLevel5ObsControl::update(float /*dt*/)
{
    if (!std::holds_alternative<Turning>(state) || !gear)
        return;
    // Near enough, the gear snaps to its target.
    const bool reached = turn.wanted() >= kTargetDegrees - kSnapDegrees;
    // The limit is 85 - 0.5 = 84.5 degrees: a wanted 84.6 becomes 85, and the gear is shown there
    // before the turn ends.
    if (reached)
        turn.want(kTargetDegrees);
    turn.show(gear);
    if (!reached)
        return;
    // Stopping comes before the state becomes Done, because stopTurning() can clear the grip only
    // while the state is still Turning.
    stopTurning();
    setTheTouchEnabled(false);
    passAllFuWenCheJiGuanCall();
}

void FuWenCheInLevel5ObsControl::passAllFuWenCheJiGuanCall()
{
    // A bridge that is not found is skipped, and the puzzle still counts as done.
    if (auto* bridge = findSolid<DiaoQiaoInLevel5ObsControl>(bridgeName))
        bridge->DiaoQiaoFallDownAnim();
    state = Done{};
    // Touch comes back only for a lamp not yet lit; no other part answers in Done.
    setTheTouchEnabled(true);
}
