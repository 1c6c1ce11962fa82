/*
 * An octopus bars the way: walking into it from the left gets her thrown back, and tapping the bat
 * on it makes it sink and set off on its path. A strike runs from the collision listener through
 * strike() to collisionWithRoleCall, timed by the "gongjiAnim" event. A tap sends the bat off,
 * then KaiShiXiaYi starts the sinking and the shaking, and startMove follows after a delay. The
 * attacking flag keeps strikes from overlapping, and sinking stops new ones.
 */
#include "GUI/Puzzle/PuzzleObses11/BigOctopusInLevel11.h"

#include "Actions/Actions.h"
#include "GUI/Puzzle/Mechanisms/ActionTags.h"
#include "GUI/Puzzle/Mechanisms/DragMath.h"
#include "GUI/Puzzle/Mechanisms/FrameEvents.h"
#include "GUI/Puzzle/Mechanisms/LookTimeline.h"
#include "GUI/Puzzle/Mechanisms/StageAccess.h"
#include "GUI/Puzzle/Mechanisms/Timing.h"
#include "GUI/Puzzle/PuzzleGameForm.h"
#include "GUI/Puzzle/PuzzleRole.h"

void DaZhangYuInLevel11ObsControl::initWithValueArr(engine::ValueMap& values)
{
    MoveObsControl::initWithValueArr(values);
    body = childByPath(getImageNode(), "ZhangYuNode");
    engine::Node* batPlace = childByPath(body, "ShenTiImage/BianFuNode");

    bat = LayoutWithTimeline::load(kBatLayout);
    if (batPlace && bat.root) {
        batPlace->addChild(bat.root);
        // The bat's place is shifted by kBatAway, and bianFuFeiLaianim later moves the bat by the
        // opposite amount, so it ends up where the layout put it.
        batPlace->setPosition(batPlace->getPosition() + kBatAway);
        bat.play("bianfu", true);
        batTap = childByPath(bat.root, "BianFuNode/ShenTiImage");
    }
    eye = childByPath(body, "ShenTiImage/YanJingImage");
    if (eye)
        eye->setVisible(false);

    playLook(this, "zhangyuputongAnim", true);
    setActionTimeLineCallLinstener(byFrameEvent({
        {"gongjiAnim", [this] { collisionWithRoleCall(); }},
        {"endgongji", [this] { playLook(this, "zhangyuputongAnim", true); }},
        {"endfeilai", [this] { playLook(this, "toushangfeixingAnim", true); }},
    }));
    setTheTouchEnabled(true);
    // Walked into from the left, it strikes, once until she is back in control.
    setCollisionCallListener([this](int kind) {
        if (kind == COLLISION_LEFT && !attacking && !sinking)
            strike();
    });
}

void DaZhangYuInLevel11ObsControl::strike()
{
    attacking = true;
    // If the blow's event cannot be reached, the hit lands at once; otherwise attacking would stay
    // set and no later contact would strike.
    if (!playLookUntil(this, "gongji", "gongjiAnim"))
        collisionWithRoleCall();
}

void DaZhangYuInLevel11ObsControl::collisionWithRoleCall()
{
    PuzzleGameForm* form = puzzleForm();
    PuzzleRole* role = puzzleRole();
    if (!form || !role) {
        // Nobody can be thrown back, so the flag is cleared here; the callback that normally
        // clears it will not run.
        attacking = false;
        return;
    }
    form->sceneShake(PuzzleGameForm::kStrongShake);
    // Controls are taken away and her walk stopped before the throw, so neither works against the
    // move. The callback gives the controls back.
    form->setWinTouchEnabel(false);
    const engine::Vec2 at = role->getPosition();
    role->stopWalkAndBeControled();
    // Thrown back whatever the terrain there.
    engine::Action* back = role->runAction(
        engine::sequence(engine::moveTo(kThrowBackSeconds, at + engine::Vec2(-kThrowBack, 0)), engine::call([this] {
            // The form is asked for again because it may no longer be there when the throw ends.
            if (PuzzleGameForm* shown = puzzleForm())
                shown->setWinTouchEnabel(true);
            attacking = false;
        })));
    back->setTag(ACTION_TAG_KNOCK_BACK);
}

bool DaZhangYuInLevel11ObsControl::onTouchBegan(engine::Touch* touch)
{
    if (!drag::touchOnBox(batTap, touch))
        return false;
    // Nothing in this class turns touch on again, so the bat can be tapped away only once.
    setTheTouchEnabled(false);
    bat.root->runAction(engine::sequence(
        engine::moveBy(kBatLeavesSeconds, kBatLeaves), engine::delayTime(kSinkAfterBatSeconds), engine::call([this] {
            // sinking is set only now, not at the tap, so she can still be struck while the bat is
            // flying off.
            KaiShiXiaYi();
            sinking = true;
        })));
    return true;
}

void DaZhangYuInLevel11ObsControl::KaiShiXiaYi()
{
    // The time must start from zero before update() begins to add to it.
    shakeTime = 0;
    scheduleUpdate();
    playLook(this, "xialuo");
    if (body) {
        // Each round moves the body out and back by the same amount, so it does not drift. It
        // repeats without end and relies on update() to stop it by its tag.
        engine::Action* shake = body->runAction(engine::repeatForever(
            engine::sequence(engine::moveBy(kShakeStepSeconds, kShake), engine::moveBy(kShakeStepSeconds, -kShake))));
        shake->setTag(ACTION_TAG_BODY_SHAKE);
    }
    callAfter(this, kPathAfterSinkSeconds, [this] { startMove(); });
}

void DaZhangYuInLevel11ObsControl::update(float dt)
{
    // Once kShakeSeconds have passed, the shake is stopped and the update unschedules itself. The
    // start along the path has its own timer and does not wait for this.
    shakeTime += dt;
    if (shakeTime <= kShakeSeconds)
        return;
    if (body)
        body->stopActionByTag(ACTION_TAG_BODY_SHAKE);
    unscheduleUpdate();
}

engine::Rect DaZhangYuInLevel11ObsControl::getYanJingRect() const
{
    return worldBoxAroundAnchor(eye);
}

void DaZhangYuInLevel11ObsControl::YanJingChuXian()
{
    // The eye has been hidden since initWithValueArr.
    if (eye)
        eye->setVisible(true);
}

void DaZhangYuInLevel11ObsControl::bianFuFeiLaianim()
{
    if (bat.root)
        bat.root->runAction(engine::moveBy(kBatFlightSeconds, -kBatAway));
}
