/*
 * Each update compares the balloon's box with the heroine's and starts the rise or the sinking
 * when the answer changes. The timeline's frame events then call endShow or endHide, which switch
 * touch to match. So isShown flips when an animation starts, while touch waits for the end of the
 * rise. A tap closes touch again, opens the hint through the stage and leaves a delayed call to
 * reopen it.
 */
#include "GUI/Puzzle/Obstacles/HintBalloon.h"

#include "Entity/EntityMgr.h"
#include "Entity/Player.h"
#include "GUI/Controls/TouchTiShiControl.h"
#include "GUI/Puzzle/Mechanisms/DragMath.h"
#include "GUI/Puzzle/Mechanisms/FrameEvents.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/Mechanisms/Timing.h"
#include "GUI/Puzzle/PuzzleRole.h"
#include "Ui/ImageView.h"
#include "Ui/TimelineAction.h"

namespace {

constexpr const char* kAppear = "chuxian";
constexpr const char* kIdle = "daiji";
constexpr const char* kDisappear = "xiaoshi";

bool firstHintTaken()
{
    // Without a player the first hint counts as not yet taken.
    Player* player = EntityMgr::instance()->pPlayer();
    return player && player->isFirstTips();
}

} // namespace

void TipShowObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    tipId = mapvalue::readInt(values, "tipId");
    qiqiuNode = childByPath(imageNode, "qiqiuScroll/qiqiuNode");
    qiqiuImag = childByPath<engine::ImageView>(qiqiuNode, "qiqiuImag");
    // The animations report their end only through these events; endShow is what first makes the
    // balloon touchable.
    setActionTimeLineCallLinstener(
        byFrameEvent({{"endShow", [this] { endShow(); }}, {"endHide", [this] { endHide(); }}}));
    // For other tips, or once the first hint is taken, touchHint stays null, so later uses test it
    // first.
    if (tipId == kFirstTipId && !firstHintTaken()) {
        touchHint = TouchTiShiControl::createInst(TOUCH_TISHI_TAP, TOUCH_TISHI_POS_LEFT);
        addChild(touchHint, kTouchHintZ);
        touchHint->setPosition(
            kTouchHintOffset + engine::Vec2{getContentSize().width / 2, getContentSize().height / 2});
        touchHint->setVisible(false);
    }
    setTheTouchEnabled(false);
    setVisible(false);
}

bool TipShowObsControl::showsTouchHint() const
{
    return touchHint && !firstHintTaken();
}

void TipShowObsControl::otherRelationWithRoleInUpdate(float /*dt*/)
{
    PuzzleRole* role = stage().heroine();
    if (!role || !actionTimeLine)
        return;
    const bool near
        = getCollisionRectByPosition(getPosition()).intersectsRect(role->getCollisionRectByPos(role->getPosition()));
    // Comparing with isShown makes each crossing play its animation once, not on each update she
    // stays near. If she leaves during the rise, the sinking starts at once.
    if (near && !isShown) {
        isShown = true;
        setVisible(true);
        actionTimeLine->play(kAppear, false);
    } else if (!near && isShown) {
        isShown = false;
        actionTimeLine->play(kDisappear, false);
    }
}

void TipShowObsControl::endShow()
{
    setTheTouchEnabled(true);
    actionTimeLine->play(kIdle, true);
    if (showsTouchHint())
        touchHint->setVisible(true);
}

void TipShowObsControl::endHide()
{
    setTheTouchEnabled(false);
    setVisible(false);
    if (showsTouchHint())
        touchHint->setVisible(false);
}

bool TipShowObsControl::inBalloon(engine::Touch* touch) const
{
    // Without either node no touch hits, so the hint cannot be opened.
    if (!qiqiuImag || !qiqiuNode)
        return false;
    const engine::Size size = qiqiuImag->getContentSize();
    return drag::touchInRect(
        qiqiuImag, {0, 0, size.width * qiqiuNode->getScaleX(), size.height * qiqiuNode->getScaleY()}, touch);
}

bool TipShowObsControl::onTouchBegan(engine::Touch* touch)
{
    return inBalloon(touch);
}

void TipShowObsControl::onTouchEnded(engine::Touch* touch)
{
    // The release must land on the balloon too; sliding off before lifting the finger drops the
    // tap.
    if (!inBalloon(touch))
        return;
    // Touch goes off before the hint opens, so a second tap cannot ask for it again.
    setTheTouchEnabled(false);
    stage().showTip(tipId);
    if (tipId == kFirstTipId && touchHint)
        touchHint->setVisible(false);
    // The hint layer pauses the game, this balloon with it, so the delay runs once the game goes on. A
    // balloon that sank meanwhile stays untouchable.
    callAfter(this, kRetouchSeconds, [this] {
        if (isShown)
            setTheTouchEnabled(true);
    });
}
