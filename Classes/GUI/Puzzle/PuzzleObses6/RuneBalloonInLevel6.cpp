/*
 * Runs the balloon in two phases that share the same touch handlers. In Runes, taps step the icons
 * until runes equals kAnswer, which plays the falling animation; its endDiaoLuo event then
 * switches to Dropped, where touches drag the balloon and the basket can be landed on. All
 * collision work follows the basket's picture and not the balloon's own position, because the
 * animation moves the basket by itself.
 */
#include "GUI/Puzzle/PuzzleObses6/RuneBalloonInLevel6.h"

#include "GUI/Puzzle/Mechanisms/DragMath.h"
#include "GUI/Puzzle/Mechanisms/FrameEvents.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/LookTimeline.h"
#include "GUI/Puzzle/Mechanisms/Platforms.h"
#include "GUI/Puzzle/PuzzlePublic.h"
#include "Input/Touch.h"
#include "Ui/ImageView.h"

void QingQiQiuInLevel6ObsControl::initWithValueArr(engine::ValueMap& values)
{
    TouchMoveObsControl::initWithValueArr(values);
    runes = {1, 1, 1};
    engine::Node* balloon = childByPath(getImageNode(), "qiqiuNode");
    for (int icon = 1; icon <= kRuneCount; ++icon) {
        icons[icon - 1]
            = balloon ? childByPath<engine::ImageView>(balloon, "fuwenImag" + std::to_string(icon)) : nullptr;
        if (icons[icon - 1])
            icons[icon - 1]->setTag(icon);
        setTheFuWenImagTexture(icon, runes[icon - 1]);
    }
    basket = childByPath(getImageNode(), "lanziImag");
    frameEvents = byFrameEvent({
        {"isFallDown", [this] { playTheSound(kDropSound); }},
        {"endDiaoLuo",
            [this] {
                // The drag needs a start position and leave to move before the state sends touches
                // to it.
                startPos = getPosition();
                setCanTouchMove();
                state = State::Dropped;
                setCanCol(true);
                // Never tested while it hung: its first test starts from where the basket is now.
                recardLastPos(getNowPos());
            }},
    });
    setActionTimeLineCallLinstener([this](engine::Frame* frame) { frameCall(frame); });
    playLook(this, "daiji", true);
    setTheTouchEnabled(true);
    // The hanging basket is no platform yet; endDiaoLuo turns collisions on.
    setCanCol(false);
}

void QingQiQiuInLevel6ObsControl::frameCall(engine::Frame* frame)
{
    frameEvents(frame);
}

void QingQiQiuInLevel6ObsControl::setTheFuWenImagTexture(int icon, int value)
{
    if (icon < 1 || icon > kRuneCount || value < 1 || value > kRuneKinds || !icons[icon - 1])
        return;
    icons[icon - 1]->loadTexture("Map/map6/fuwen_" + std::to_string(value) + ".png");
}

bool QingQiQiuInLevel6ObsControl::judgeTheFuWenIsCorrect() const
{
    return runes == kAnswer;
}

// An icon takes a tap within one of its sizes all round it.
bool QingQiQiuInLevel6ObsControl::touchOnIcon(int icon, engine::Touch* touch) const
{
    const engine::ImageView* image = icons[icon - 1];
    if (!image)
        return false;
    const engine::Size size = image->getContentSize();
    // The rect is in the icon's own coordinates: a 40 by 40 icon takes touches from -40 to 80 both
    // ways.
    return drag::touchInRect(image, {-size.width, -size.height, 3 * size.width, 3 * size.height}, touch);
}

bool QingQiQiuInLevel6ObsControl::onTouchBegan(engine::Touch* touch)
{
    if (state == State::Dropped) {
        if (!basket || !drag::touchOnNode(basket, touch))
            return false;
        dragCancelled = false;
        dragTarget = getPosition();
        return true;
    }
    touchedIcon = 0;
    // The loop runs on after a hit, so where the widened areas of two icons overlap the higher
    // number gets the tap.
    for (int icon = 1; icon <= kRuneCount; ++icon)
        if (touchOnIcon(icon, touch))
            touchedIcon = icon;
    return touchedIcon != 0;
}

void QingQiQiuInLevel6ObsControl::onTouchMoved(engine::Touch* touch)
{
    if (state != State::Dropped || dragCancelled || !basket)
        return;
    dragTarget += touch->getDelta();
    const engine::Size area = moveSize;
    const engine::Size grip = getTouchSize();
    // Centres an area of moveSize on the middle of the grip. A grip 60 wide and an area 200 wide
    // give a left edge of -70 and a right edge of 130, both 100 away from the middle at 30.
    const engine::Rect dragArea{
        (grip.width - area.width) / 2, (grip.height - area.height) / 2, area.width, area.height};
    // Once the finger leaves the area the drag is over for this touch, even if it comes back; the
    // next onTouchBegan clears the flag.
    if (!drag::touchInRect(basket, dragArea, touch))
        dragCancelled = true;
}

void QingQiQiuInLevel6ObsControl::onTouchEnded(engine::Touch* touch)
{
    if (state == State::Dropped) {
        TouchMoveObsControl::onTouchEnded(touch);
        return;
    }
    const int icon = touchedIcon;
    touchedIcon = 0;
    if (icon == 0 || !touchOnIcon(icon, touch))
        return;
    playTheSound(kTapSound);
    // Steps 1, 2, 3 and back to 1, so the answer 2, 1, 3 is at least three taps from the starting
    // 1, 1, 1: one on the first icon and two on the third.
    runes[icon - 1] = runes[icon - 1] % kRuneKinds + 1;
    setTheFuWenImagTexture(icon, runes[icon - 1]);
    if (judgeTheFuWenIsCorrect()) {
        // Without this, taps during the fall could still change the runes.
        setTheTouchEnabled(false);
        playLook(this, "diaoluo");
    }
}

engine::Vec2 QingQiQiuInLevel6ObsControl::getNowPos()
{
    if (!basket || !getParent())
        return {};
    return positionIn(basket, getParent());
}

engine::Rect QingQiQiuInLevel6ObsControl::getCollisionRectByPosition(const engine::Vec2& position)
{
    // The position is the middle of the basket's lower edge. At x 300 a basket 100 wide gets a box
    // from 255 to 345, and a height of 60 becomes 57.
    const engine::Size size = basket ? basket->getContentSize() : engine::Size{};
    return {position.x - size.width / 2 + kBoxSideInset, position.y, size.width - 2 * kBoxSideInset,
        size.height - kBoxTopInset};
}

ColStruct QingQiQiuInLevel6ObsControl::colWithRole(PuzzleRole* role, const engine::Vec2& next)
{
    return landingOnly(PuzzlePublic::roleColWithObs(role, next, this), next);
}
