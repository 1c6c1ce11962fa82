/*
 * Runs a gorilla that throws the heroine back until the right bird has sung often enough in a row
 * to put it to sleep. A tap moves it from Awake to Singing, and the song's end event either
 * returns it to Awake or, once the count is reached, turns it to Asleep. The gorilla and the birds
 * are separate looks hung into the main one, each with its own timeline events. Throwing runs
 * beside these states, guarded by the hold on her controls.
 */
#include "GUI/Puzzle/PuzzleObses9/GorillaInLevel9.h"

#include "Actions/Actions.h"
#include "GUI/Puzzle/Mechanisms/Earshot.h"
#include "GUI/Puzzle/Mechanisms/FrameEvents.h"
#include "GUI/Puzzle/Mechanisms/LookTimeline.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/Mechanisms/Timing.h"
#include "GUI/Puzzle/PuzzleRole.h"
#include "Input/Touch.h"

#include <string>

namespace {

// Indexed by bird tag minus 1, so the entries must stay in the order of the birds. The face is the
// name of an animation in the gorilla's own look.
struct Reaction {
    const char* face;
    const char* sound;
};
constexpr Reaction kReactions[DaXingXingInLevel9ObsControl::kBirds] = {
    {"kaixin", "bird1SoundLevel9"},
    {"pingdan", "bird2SoundLevel9"},
    {"shengqi", "bird3SoundLevel9"},
};

constexpr const char* kPlaceholders[]
    = {"moneyImag", "tou", "jiao_l", "jiao_r_0", "gebo_r", "gebo_l", "yanjing_1", "yanjing_2", "yanjing_3"};

} // namespace

void DaXingXingInLevel9ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    roleBackDis = mapvalue::readFloat(values, "roleBackDis");
    soundDis = mapvalue::readFloat(values, "soundDis");
    gorillaEvents = byFrameEvent({{"endHitAnim", [this] { hitEnded(); }}});
    birdEvents = byFrameEvent({{"endSoundAnim", [this] { songEnded(); }}});
    engine::Node* root = getImageNode();
    if (engine::Node* holder = childByPath(root, "MoneyNode")) {
        for (const char* part : kPlaceholders)
            if (engine::Node* placeholder = holder->getChildByName(part))
                placeholder->setVisible(false);
        gorilla = LayoutWithTimeline::load(kGorillaLook);
        if (gorilla.root) {
            holder->addChild(gorilla.root);
            if (!gorilla.play("normalAnim", true))
                logMapFault(std::string("has no \"normalAnim\" in ") + kGorillaLook);
            if (gorilla.timeline)
                gorilla.timeline->setFrameEventCallFunc([this](engine::Frame* frame) { moneyAnimFrameCall(frame); });
        }
    }
    for (int tag = 1; tag <= kBirds; ++tag) {
        const std::string seat = "jiaziImag/birdNode" + std::to_string(tag);
        engine::Node* perch = childByPath(root, seat);
        if (engine::Node* placeholder = childByPath(root, seat + "/birdImag"))
            placeholder->setVisible(false);
        LayoutWithTimeline& bird = birds[tag - 1];
        bird = LayoutWithTimeline::load("Map/map9/MoneyBirdNode" + std::to_string(tag));
        // A bird without a perch or a look is skipped before its picture is stored, so this loop
        // gives the tap test nothing to hit for it.
        if (!perch || !bird.root)
            continue;
        bird.root->setTag(tag);
        perch->addChild(bird.root);
        birdPictures[tag - 1] = childByPath(bird.root, "birdImag");
        bird.play("normalAnim", true);
        // The birds share one handler, and songEnded learns from tappedBird which of them has
        // finished.
        if (bird.timeline)
            bird.timeline->setFrameEventCallFunc([this](engine::Frame* frame) { birdAnimFrameCall(frame); });
    }
    setTheTouchEnabled(true);
    setCollisionCallListener([this](int kind) {
        // The thrown hold keeps one long contact from starting a new throw in each check. Contact
        // while a bird sings still throws her, but contact with a sleeping gorilla does not.
        if (getCanCol() && !thrown && state != State::Asleep && kind != COLLISION_NONE)
            collisionWithRoleCall();
    });
    setCanCol(true);
}

// A tap counts as the finger goes down; the touch is never claimed. A later bird wins over an earlier one.
bool DaXingXingInLevel9ObsControl::onTouchBegan(engine::Touch* touch)
{
    if (state != State::Awake)
        return false;
    int hit = 0;
    for (int tag = 1; tag <= kBirds; ++tag) {
        engine::Node* picture = birdPictures[tag - 1];
        if (!picture)
            continue;
        const engine::Size size = picture->getContentSize();
        // The margin is a share of the picture's size, added on each side. If kTapMargin were
        // 0.25, a 100 by 80 picture would be hit from (-25, -20) to (125, 100).
        const engine::Rect box{-kTapMargin * size.width, -kTapMargin * size.height, (1 + 2 * kTapMargin) * size.width,
            (1 + 2 * kTapMargin) * size.height};
        if (box.containsPoint(picture->convertToNodeSpace(touch->getLocation())))
            hit = tag;
    }
    if (hit == 0)
        return false;
    tappedBird = hit;
    state = State::Singing;
    const Reaction& reaction = kReactions[hit - 1];
    const LayoutWithTimeline& bird = birds[hit - 1];
    // Checked before playing, because without the end event nothing would lead out of Singing and
    // the taps would stay off.
    const bool sings = bird.timeline && carriesEvent(bird.timeline.get(), "soundAnim", "endSoundAnim");
    gorilla.play(reaction.face, false);
    playSound(SoundRoad::Straight, reaction.sound);
    setTheTouchEnabled(false);
    if (sings) {
        bird.play("soundAnim", false);
    } else {
        logMapFault(std::string("bird ") + std::to_string(hit) + " has no \"soundAnim\" ending in \"endSoundAnim\"");
        songEnded();
    }
    return false;
}

void DaXingXingInLevel9ObsControl::moneyAnimFrameCall(engine::Frame* frame)
{
    gorillaEvents(frame);
}

void DaXingXingInLevel9ObsControl::birdAnimFrameCall(engine::Frame* frame)
{
    birdEvents(frame);
}

void DaXingXingInLevel9ObsControl::songEnded()
{
    if (state != State::Singing)
        return;
    birds[tappedBird - 1].play("normalAnim", true);
    // Right songs count only in an unbroken row: right, wrong, right gives 1, 0, 1 as long as the
    // goal is not reached.
    rightTaps = tappedBird == kRightBird ? rightTaps + 1 : 0;
    tappedBird = 0;
    if (rightTaps < kSongsToSleep) {
        state = State::Awake;
        setTheTouchEnabled(true);
        return;
    }
    moneySleepCall();
}

void DaXingXingInLevel9ObsControl::moneySleepCall()
{
    // The touch was switched off by the last tap and stays off, since only the Awake branch of
    // songEnded gives it back.
    state = State::Asleep;
    gorilla.play("sleepAnim", true);
}

// She is always thrown towards smaller x, whichever side she came from; her controls come back with the throw's
// end, timed on the gorilla so that nothing done to her can keep them away.
void DaXingXingInLevel9ObsControl::collisionWithRoleCall()
{
    thrown.emplace(stage().holdControls(Stage::Held::Controls));
    playSound(SoundRoad::Straight, kHitSound);
    gorilla.play("hitAnim", false);
    if (PuzzleRole* role = stage().heroine()) {
        const engine::Vec2 p = role->getPosition();
        role->stopWalkAndBeControled();
        // Her walk is stopped first so that it does not work against the throw. With roleBackDis
        // 120 she goes from x 500 to x 380 at the same height.
        role->runAction(engine::moveTo(kThrowSeconds, p + engine::Vec2{-roleBackDis, 0}));
    }
    // Clearing the hold also allows the next throw, so she is thrown again if she still touches
    // the gorilla.
    callAfter(this, kThrowSeconds, [this] { thrown.reset(); });
}

void DaXingXingInLevel9ObsControl::hitEnded()
{
    // The zero offset leaves the screen where it was after two small hops of height 5 in 0.2
    // seconds.
    if (engine::Node* screen = stage().screen())
        screen->runAction(engine::jumpBy(0.2f, {0, 0}, 5, 2));
    gorilla.play("normalAnim", true);
}

void DaXingXingInLevel9ObsControl::updateChange(float /*dt*/)
{
    if (state != State::Asleep)
        return;
    // Tested again at each call, so the snore starts and stops as hearing range is entered and
    // left; a snore already playing is not started over.
    if (earshot::hears(*this, soundDis))
        playUnlessPlaying(SoundRoad::Straight, kSnore);
    else
        stopTheSound(kSnore);
}
