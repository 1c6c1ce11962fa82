/*
 * Fires copies of a template shell from a tower on a timer that each shot sets anew. A shell ends
 * by touching her or by reaching the end of its path; both ways it first leaves a burst in its
 * parent and is then dropped, and the burst later removes itself. The template stays in the map as
 * the source of the copies and of their starting place.
 */
#include "GUI/Puzzle/PuzzleObses9/ArrowTowerInLevel9.h"

#include "Actions/Actions.h"
#include "GUI/Puzzle/Mechanisms/ActionTags.h"
#include "GUI/Puzzle/Mechanisms/Earshot.h"
#include "GUI/Puzzle/Mechanisms/FrameEvents.h"
#include "GUI/Puzzle/Mechanisms/Hazards.h"
#include "GUI/Puzzle/Mechanisms/Launcher.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/LookTimeline.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/Mechanisms/Timing.h"

#include <cmath>

bool BombAnimInLevel9ObsControl::init()
{
    if (!BaseControl::init())
        return false;
    LayoutWithTimeline look = LayoutWithTimeline::load(kLook);
    if (look.root)
        addChild(look.root);
    timeline = look.timeline;
    if (timeline)
        timeline->setFrameEventCallFunc(
            byFrameEvent({{"endshow", [this] { callAfter(this, kClearSeconds, [this] { removeFromParent(); }); }}}));
    return true;
}

void BombAnimInLevel9ObsControl::playBombAnim()
{
    // A burst whose look cannot end it still goes.
    if (!timeline || !carriesEvent(timeline.get(), "baozha", "endshow")) {
        callAfter(this, kNoEndSeconds, [this] { removeFromParent(); });
        return;
    }
    timeline->play("baozha", false);
}

bool JianTaPaoDanInLevel9ObsControl::init()
{
    if (!MoveObsControl::init())
        return false;
    setCollisionCallListener([this](int kind) {
        // A shell whose collision is off ignores contacts, which keeps the template from bursting
        // or killing.
        if (kind == COLLISION_NONE || !getCanCol())
            return;
        // The burst comes before the drop because it reads the shell's parent and position.
        playBombAnim();
        hazard::killHeroine(this);
        launcher::drop(*this);
    });
    setSignalMoveEndCall([this] {
        playBombAnim();
        launcher::drop(*this);
    });
    return true;
}

void JianTaPaoDanInLevel9ObsControl::initWithValueArr(engine::ValueMap& values)
{
    MoveObsControl::initWithValueArr(values);
    setVisible(false);
    setCanCol(false);
}

JianTaPaoDanInLevel9ObsControl* JianTaPaoDanInLevel9ObsControl::colonePaoDan()
{
    JianTaPaoDanInLevel9ObsControl* shell = createInst();
    if (shell)
        shell->cloneWithObs(this);
    return shell;
}

void JianTaPaoDanInLevel9ObsControl::playBombAnim()
{
    engine::Node* parent = getParent();
    if (!parent)
        return;
    engine::Vec2 middle{getContentSize().width / 2, getContentSize().height / 2};
    // The picture's position is taken as its lower left corner: a picture at (10, 5) sized 40 by
    // 20 has its middle at (30, 15). Without a picture the middle of the shell's own size serves.
    if (const engine::Node* picture = getImageNode()) {
        const engine::Size size = picture->getContentSize();
        middle = picture->getPosition() + engine::Vec2{size.width / 2, size.height / 2};
    }
    BombAnimInLevel9ObsControl* bomb = BombAnimInLevel9ObsControl::createInst();
    if (!bomb)
        return;
    // The burst is placed beside the shell, not inside it, so the point is converted to the
    // parent's space and the burst outlives the shell.
    bomb->setPosition(pointIn(this, middle, parent));
    parent->addChild(bomb);
    bomb->playBombAnim();
}

void JianTaInLevel9ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    shellName = mapvalue::readText(values, "paoDanName");
    interval = mapvalue::readFloat(values, "paoDanTime");
    soundDis = mapvalue::readFloat(values, "soundDis");
    setCanCol(false);
    // The first shot and the later ones share one tag, so the pending shot can be found by it.
    callAfter(this, kFirstShotSeconds, ACTION_TAG_CANNON_SHOT, [this] { startKaiPao(); });
}

bool JianTaInLevel9ObsControl::getCanPlaySound() const
{
    return earshot::hears(*this, soundDis);
}

void JianTaInLevel9ObsControl::startKaiPao()
{
    // Counts each firing, even one for which no template is found; the sound, the pulse and the
    // timer go on then too.
    ++shots;
    if (getCanPlaySound())
        playTheSound(kShotSound);
    // A pulse lasts 0.4 seconds, so with a shorter interval the last one is still running.
    // Stopping it keeps two from scaling the tower at once, and as the new one scales to fixed
    // values, the swelling does not add up.
    stopActionByTag(ACTION_TAG_TOWER_PULSE);
    engine::Action* pulse
        = engine::sequence(engine::scaleTo(kPulseSeconds, kPulseScale), engine::scaleTo(kPulseSeconds, 1.0f));
    pulse->setTag(ACTION_TAG_TOWER_PULSE);
    runAction(pulse);
    if (auto* shellTemplate = findTrigger<JianTaPaoDanInLevel9ObsControl>(shellName)) {
        launcher::Shot shot;
        shot.at = shellTemplate->getPosition();
        launcher::launch(*this, "shell", *shellTemplate, shellTemplate->colonePaoDan(), shots, shot);
    }
    // An interval that is zero, negative, infinite or not a number ends the firing after this
    // first shot. Without this check, zero would fire again with no wait.
    if (!std::isfinite(interval) || interval <= 0) {
        logMapFault("fires once: its interval " + std::to_string(interval) + " s is not above 0");
        return;
    }
    callAfter(this, interval, ACTION_TAG_CANNON_SHOT, [this] { startKaiPao(); });
}
