/*
 * Runs a touch puzzle in three stages that ends by making a deadly snake harmless. touchStage
 * decides which node answers a touch: the bud, then the fallen crystal's grip, then the crystal
 * set in the socket. Between stages touch is off, and the callback that ends the animation or the
 * settling move turns it on again. Once the beam is judged right, closeGuangYuan and
 * changeSheToXiaoShe play in turn, and xiaoShe is set at the end. Until then colWithRole reports
 * contact with the snake's box.
 */
#include "GUI/Puzzle/PuzzleObses10/SnakeInLevel10.h"

#include "Actions/Actions.h"
#include "GUI/Puzzle/Mechanisms/DragMath.h"
#include "GUI/Puzzle/Mechanisms/DropOnTarget.h"
#include "GUI/Puzzle/Mechanisms/FrameEvents.h"
#include "GUI/Puzzle/Mechanisms/Hazards.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/LookTimeline.h"
#include "GUI/Puzzle/PuzzleRole.h"
#include "Input/Touch.h"

namespace {

// Every touch box of the snake: the picture's content box grown by 30 % of its size on each side.
engine::Rect grownBox(const engine::Node* picture)
{
    // The rectangle is in the picture's own space, with its origin at the content box's corner. A
    // picture of 100 by 50 gives the corner (-30, -15) and a size of 160 by 80, so x runs from -30
    // to 130.
    const engine::Size s = picture->getContentSize();
    return {-0.3f * s.width, -0.3f * s.height, 1.6f * s.width, 1.6f * s.height};
}

} // namespace

void SheJiGuanInLevel10ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    engine::Node* look = getImageNode();
    snakeBox = childByPath(look, "sheNode/sheImag/sheColImag");
    engine::Node* smallBox = childByPath(look, "sheNode/xiaosheImag/xiaosheColImag");
    setCrystal = childByPath(look, "zhijiaNode/correctShuiJingImag");
    beamImage = childByPath(look, "zhijiaNode/fansheGuangImag");
    flower = childByPath(look, "huabaoNode");
    budArea = childByPath(look, "huabaoNode/huaBaoTouchImag");
    crystal = childByPath(look, "huabaoNode/shuijingImag");
    crystalGrip = childByPath(look, "huabaoNode/shuijingImag/shuiJingColImag");
    for (engine::Node* unseen : {snakeBox, smallBox, budArea, crystalGrip})
        if (unseen)
            unseen->setOpacity(0);
    // The beam waits unseen at a hundredth of its size; correctShuiJingCall grows and fades it in.
    if (beamImage) {
        beamImage->setOpacity(0);
        beamImage->setScale(kBeamStartScale);
    }
    if (setCrystal)
        setCrystal->setVisible(false);
    // A first value only; crystalFell reads the position again once the crystal lies on the
    // ground.
    if (crystal)
        shuiJingStartPos = crystal->getPosition();
    // The socket as the flower's node sees it, measured from the anchors as the crystal's position is.
    if (setCrystal && flower)
        correctShuiJingPos
            = flower->convertToNodeSpaceAR(setCrystal->getParent()->convertToWorldSpaceAR(setCrystal->getPosition()));

    // The three events chain the animations. xiaoShe is set only by the last one, so the snake
    // stays deadly while it is still shrinking.
    setActionTimeLineCallLinstener(byFrameEvent({
        {"endFallShuiJingAnim", [this] { crystalFell(); }},
        {"endGuangYuan", [this] { changeSheToXiaoShe(); }},
        {"endChangeSheAnim", [this] { xiaoShe = true; }},
    }));
    hazard::makeDeadly(this);
    // The touch handlers and the steps after them use these nodes without null checks, so touch
    // must stay off unless all of them were found.
    setTheTouchEnabled(complete());
}

bool SheJiGuanInLevel10ObsControl::complete() const
{
    return snakeBox && setCrystal && beamImage && budArea && crystal && crystalGrip && flower;
}

ColStruct SheJiGuanInLevel10ObsControl::colWithRole(PuzzleRole* role, const engine::Vec2& next)
{
    ColStruct result;
    result.rolePos = next;
    result.obsPos = getPosition();
    // A shrunken snake, or one without its box, reports no contact.
    if (xiaoShe || !snakeBox || !role || !getParent())
        return result;
    // The box is laid around the node's position in the parent's space: at (200, 100) with a size
    // of 80 by 40 its corner is (160, 80).
    const engine::Vec2 at = positionIn(snakeBox, getParent());
    const engine::Size size = snakeBox->getContentSize();
    const engine::Rect box{at.x - size.width / 2, at.y - size.height / 2, size.width, size.height};
    // Tested where she stands now; the next position is only passed back in the result.
    if (box.intersectsRect(role->getCollisionRectByPos(role->getNowPos())))
        result.colType = COLLISION_CONTACT;
    return result;
}

engine::Node* SheJiGuanInLevel10ObsControl::stageTarget() const
{
    switch (touchStage) {
    case Stage::Bud:
        return budArea;
    case Stage::Crystal:
        return crystalGrip;
    case Stage::Beam:
        return setCrystal;
    }
    return nullptr;
}

bool SheJiGuanInLevel10ObsControl::onTouchBegan(engine::Touch* touch)
{
    engine::Node* target = stageTarget();
    return target && drag::touchInRect(target, grownBox(target), touch);
}

void SheJiGuanInLevel10ObsControl::onTouchMoved(engine::Touch* touch)
{
    if (touchStage != Stage::Crystal)
        return;
    // Adding the finger's step, rather than jumping to the finger, keeps the crystal at the offset
    // where it was gripped.
    crystal->setPosition(crystal->getPosition() + (touch->getLocation() - touch->getPreviousLocation()));
}

void SheJiGuanInLevel10ObsControl::onTouchEnded(engine::Touch* touch)
{
    switch (touchStage) {
    case Stage::Bud:
        if (!drag::touchInRect(budArea, grownBox(budArea), touch))
            return;
        playSound(SoundRoad::Straight, kBudSound);
        setTheTouchEnabled(false);
        if (!playLookUntil(this, "fallShuiJingAnim", "endFallShuiJingAnim"))
            crystalFell();
        return;
    case Stage::Crystal:
        // Touch stays off while the crystal settles. The first callback swaps the dragged crystal
        // for the one in the socket and starts the beam; the second turns touch on for another
        // try.
        setTheTouchEnabled(false);
        drop::settle(
            crystal, correctShuiJingPos, shuiJingStartPos, kSocketSide / 2, kSettleSeconds,
            [this] {
                playSound(SoundRoad::Straight, kInsetSound);
                crystal->setVisible(false);
                setCrystal->setVisible(true);
                correctShuiJingCall();
            },
            [this] {
                playSound(SoundRoad::Straight, kInsetSound);
                setTheTouchEnabled(true);
            });
        return;
    case Stage::Beam:
        if (!drag::touchInRect(setCrystal, grownBox(setCrystal), touch))
            return;
        // Touch is left on here, unlike in the other stages, so taps may follow each other while
        // the beam turns.
        playSound(SoundRoad::Straight, kTapSound);
        beam.tap(*this, beamImage, [this] { judgeIsCorrectTheRota(); });
        return;
    }
}

void SheJiGuanInLevel10ObsControl::crystalFell()
{
    playSound(SoundRoad::Straight, kDownSound);
    touchStage = Stage::Crystal;
    // The fall has moved the crystal, so a missed drop should bring it back to this spot and not
    // up to the bud.
    shuiJingStartPos = crystal->getPosition();
    crystal->setLocalZOrder(kCrystalZ);
    setTheTouchEnabled(true);
}

void SheJiGuanInLevel10ObsControl::correctShuiJingCall()
{
    beam.setState(beam.state(), beamImage, [this] { judgeIsCorrectTheRota(); });
    // The Beam stage opens only when the beam is fully shown, after half a second; touch has been
    // off since the crystal was dropped.
    beamImage->runAction(engine::sequence(
        engine::spawn(engine::scaleTo(kBeamShowSeconds, 1), engine::fadeIn(kBeamShowSeconds)), engine::call([this] {
            touchStage = Stage::Beam;
            setTheTouchEnabled(true);
        })));
}

void SheJiGuanInLevel10ObsControl::judgeIsCorrectTheRota()
{
    beam.judge(*this, [this] { closeGuangYuan(); });
}

void SheJiGuanInLevel10ObsControl::closeGuangYuan()
{
    // No further tap may turn the beam away once it points at the light.
    setTheTouchEnabled(false);
    if (!playLookUntil(this, "guangYuanAni", "endGuangYuan"))
        changeSheToXiaoShe();
}

void SheJiGuanInLevel10ObsControl::changeSheToXiaoShe()
{
    playSound(SoundRoad::Straight, kShrinkSound);
    // Without a playable shrinking animation the snake turns harmless at once, so the way cannot
    // stay blocked.
    if (!playLookUntil(this, "changeSheAnim", "endChangeSheAnim"))
        xiaoShe = true;
}
