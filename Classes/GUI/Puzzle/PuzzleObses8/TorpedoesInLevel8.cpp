/*
 * The launcher copies a hidden template torpedo at intervals and hands each copy over with its
 * start position and a callback that sets it moving and pulsing. A torpedo registers one callback
 * for touches and one for its path's end, and both lead to the same blast, which removes it. The
 * collision flag guards both callbacks: while it is off, neither a touch nor the path's end sets
 * off a blast.
 */
#include "GUI/Puzzle/PuzzleObses8/TorpedoesInLevel8.h"

#include "Actions/Actions.h"
#include "GUI/Puzzle/Mechanisms/ActionTags.h"
#include "GUI/Puzzle/Mechanisms/Earshot.h"
#include "GUI/Puzzle/Mechanisms/Hazards.h"
#include "GUI/Puzzle/Mechanisms/Launcher.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/Mechanisms/Timing.h"

#include <cmath>

namespace {

// One pulse cycle lasts 0.4 seconds, swinging between 105% and 95% of full size.
constexpr float kPulseSeconds = 0.2f;
constexpr float kPulseLarge = 1.05f;
constexpr float kPulseSmall = 0.95f;
constexpr float kBlastSeconds = 0.1f;
constexpr float kBlastSwell = 1.3f;
constexpr float kBlastBurst = 1.5f;

} // namespace

bool YuLeiInLevel8ObsControl::init()
{
    if (!MoveObsControl::init())
        return false;
    // Registered in init, since cloneYuLei makes its copies without calling initWithValueArr
    // itself.
    setCollisionCallListener([this](int kind) { touched(kind); });
    setSignalMoveEndCall([this] { reachedPathEnd(); });
    return true;
}

void YuLeiInLevel8ObsControl::initWithValueArr(engine::ValueMap& values)
{
    MoveObsControl::initWithValueArr(values);
    setVisible(false);
    setCanCol(false);
}

void YuLeiInLevel8ObsControl::cloneWithObs(YuLeiInLevel8ObsControl* source)
{
    MoveObsControl::cloneWithObs(source);
    if (engine::Node* look = getImageNode()) {
        look->setAnchorPoint({0.5f, 0.5f});
        // Centred across the collision box, with the picture's bottom on its lower edge: a box 80
        // wide and a picture 60 high give (40, 30).
        look->setPosition({getCollisionSize().width / 2, look->getContentSize().height / 2});
    }
}

YuLeiInLevel8ObsControl* YuLeiInLevel8ObsControl::cloneYuLei()
{
    YuLeiInLevel8ObsControl* torpedo = createInst();
    if (torpedo)
        torpedo->cloneWithObs(this);
    return torpedo;
}

void YuLeiInLevel8ObsControl::startNormalAnim()
{
    engine::Node* look = getImageNode();
    if (!look)
        return;
    engine::Action* pulse = engine::repeatForever(
        engine::sequence(engine::scaleTo(kPulseSeconds, kPulseLarge), engine::scaleTo(kPulseSeconds, kPulseSmall)));
    // The tag lets blast find and stop this endless action.
    pulse->setTag(ACTION_TAG_TORPEDO_PULSE);
    look->runAction(pulse);
}

void YuLeiInLevel8ObsControl::touched(int kind)
{
    if (!getCanCol() || kind == COLLISION_NONE)
        return;
    hazard::killHeroine(this);
    // A torpedo already marked for removal gets a hearing range of 0, which keeps its blast
    // silent.
    blast(getShouldRemove() ? 0 : kHeardAtTouch);
}

void YuLeiInLevel8ObsControl::reachedPathEnd()
{
    if (!getCanCol())
        return;
    // Turned off before the blast, so touching the torpedo while it bursts does not kill.
    setCanCol(false);
    blast(kHeardAtPathEnd);
}

// It keeps flying its path through the blast until it is gone.
void YuLeiInLevel8ObsControl::blast(float heardWithin)
{
    if (earshot::hears(*this, heardWithin, earshot::AtTheLimit::Silent))
        playTheSound(kBlastSound);
    engine::Node* look = getImageNode();
    if (!look) {
        launcher::drop(*this);
        return;
    }
    // The pulse and the blast both set the picture's scale, so the pulse has to stop first.
    look->stopActionByTag(ACTION_TAG_TORPEDO_PULSE);
    // The torpedo is dropped last, after 0.2 seconds: a swell, then a fade together with further
    // growth.
    look->runAction(engine::sequence(engine::scaleTo(kBlastSeconds, kBlastSwell),
        engine::spawn(engine::fadeOut(kBlastSeconds), engine::scaleTo(kBlastSeconds, kBlastBurst)),
        engine::call([this] { launcher::drop(*this); })));
}

void YuLeiFaSheNodeLevel8ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    torpedoName = mapvalue::readText(values, "yuleiObsName");
    beforeStartDelayTime = mapvalue::readFloat(values, "beforeStartDelayTime");
    interval = mapvalue::readFloat(values, "fasheDelayTime");
    setCanCol(false);
    callAfter(this, beforeStartDelayTime, [this] { startFaShe(); });
}

void YuLeiFaSheNodeLevel8ObsControl::startFaShe()
{
    // Counts attempts, so it rises even when the template is not found.
    ++launches;
    if (auto* torpedoTemplate = findTrigger<YuLeiInLevel8ObsControl>(torpedoName)) {
        YuLeiInLevel8ObsControl* torpedo = torpedoTemplate->cloneYuLei();
        launcher::Shot shot;
        shot.at = torpedoTemplate->getPosition();
        shot.start = [torpedo](MoveObsControl&) {
            torpedo->startMove();
            torpedo->startNormalAnim();
        };
        launcher::launch(*this, "torpedo", *torpedoTemplate, torpedo, launches, shot);
    }
    // Tested after the launch, so a bad interval still gives one torpedo. Infinite and
    // not-a-number values are refused as well.
    if (!std::isfinite(interval) || interval <= 0) {
        logMapFault("launches once: its interval " + std::to_string(interval) + " s is not above 0");
        return;
    }
    // Each launch schedules just the next one: a first wait of 1 and an interval of 3 launch at 1,
    // 4 and 7 seconds.
    callAfter(this, interval, [this] { startFaShe(); });
}
