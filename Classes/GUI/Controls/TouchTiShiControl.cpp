/*
 * Plays a looping gesture hint, in which a hand acts out a tap, circle, swipe or V beside an
 * explaining text box. During init the parts are built, then the type selects the text and arrow
 * in one switch and the hand's motion in another. Each motion is a single action sequence whose
 * last step calls its own method again, which is what makes the hint repeat. The text box is
 * handled apart from that loop: it is kept inside the window on entering and by a scheduled check,
 * measured from the place last stored for it.
 */
#include "GUI/Controls/TouchTiShiControl.h"

#include "Actions/Actions.h"
#include "Common/WkTuoyuanBy.h"
#include "Core/Director.h"
#include "Core/Log.h"
#include "Data/ConfigDataCenter.h"
#include "Platform/SDKMgr.h"
#include "Render/ParticleSystem.h"
#include "Render/Sprite.h"
#include "Ui/LayoutLoader.h"
#include "Ui/NodeLookup.h"
#include "Ui/Text.h"

#include <algorithm>
#include <cmath>

namespace {
// From back to front: text box, arrow, ring and hand, so the hand is drawn over everything it
// points at.
constexpr int kTextBoxZ = 0;
constexpr int kArrowZ = 10;
constexpr int kRingZ = 20;
constexpr int kHandZ = 30;
constexpr const char* kKeepTextBoxKey = "keepTextBox";

// A press pushes the hand down a little.
constexpr engine::Vec2 kHandPressed{28, -23};
constexpr float kPressSeconds = 0.05f;
constexpr float kRestSeconds = 1;

constexpr float kRingSeconds = 0.1f;
constexpr float kRingStartScale = 0.5f;

// One counter-clockwise turn of radius 50 starting at its right point: the ellipse action measures from the
// left end, so the circle hint hands it a negative axis.
constexpr engine::Vec2 kCircleCentre{-42, -20};
constexpr float kCircleAxis = -50;
constexpr float kCirclePhase = 14;
constexpr float kCircleSeconds = 1;

constexpr float kSwipeSeconds = 0.5f;
constexpr engine::Vec2 kSwipeUpRight{100, 100};
constexpr engine::Vec2 kSwipeDown{0, -200};
constexpr engine::Vec2 kLift{0, 3};

constexpr float kStrokeSeconds = 0.5f;
constexpr engine::Vec2 kStrokeDown{80, -200};
constexpr engine::Vec2 kStrokeUp{80, 200};
constexpr const char* kStrokeTrail = "Particle/shoushi.plist";
// The trail comes out of the fingertip, near the picture's top left corner.
constexpr engine::Vec2 kFingertip{0.1f, 0.9f};

// The box stands beside the spot; its layout reaches left and up from the box's origin.
engine::Vec2 tapBoxPlace(TouchTiShiPos pos)
{
    switch (pos) {
    case TOUCH_TISHI_POS_UP_LEFT:
        return {-10, 50};
    case TOUCH_TISHI_POS_BELOW:
        return {0, -200};
    case TOUCH_TISHI_POS_LEFT:
        return {-100, -62};
    case TOUCH_TISHI_POS_UP_RIGHT:
        return {150, 50};
    default:
        return {};
    }
}
constexpr engine::Vec2 kCircleBox{-180, -50};
constexpr engine::Vec2 kSwipeBox{-100, -62};

// The platforms whose builds carry no tutorial texts.
bool hidesTexts()
{
    const int platform = SDKMgr::instance()->getPlatfrom();
    return platform == 4 || platform == 35 || platform == 36;
}
} // namespace

TouchTiShiControl::TouchTiShiControl(TouchTiShiType type, TouchTiShiPos pos)
    : type(type)
    , pos(pos)
{ }

bool TouchTiShiControl::init()
{
    if (!BaseControl::init())
        return false;
    ring = engine::Sprite::create("Puzzle/dianjiquan.png");
    ring->setVisible(false);
    addChild(ring, kRingZ);

    textBox = engine::loadLayout("Dialogue/MaketNode.csb");
    // An empty node stands in for a layout that fails to load, so the box can still be added and
    // placed; the label is then null and setText skips it.
    if (!textBox)
        textBox = engine::Node::create();
    textLabel = engine::findNodeByPath<engine::Text>(textBox, "Panel_1/Text_tips");
    engine::logAssert(textLabel != nullptr, "Dialogue/MaketNode.csb has no Panel_1/Text_tips");
    addChild(textBox, kTextBoxZ);
    // This may come before placeTextBox because that method can hide the box but does not show it
    // again. Only the box is hidden; arrow and hand still appear.
    if (hidesTexts())
        textBox->setVisible(false);
    placeTextBox();

    hand = engine::Sprite::create("Puzzle/shoushi.png");
    hand->setPosition(kHandRest);
    addChild(hand, kHandZ);

    // The motion starts last, since it runs actions on the hand, and a tap also uses the ring.
    startTiShi();
    return true;
}

void TouchTiShiControl::placeTextBox()
{
    switch (type) {
    case TOUCH_TISHI_TAP:
        setText("jiaoxue1", tapBoxPlace(pos));
        // A position outside the four known ones has no place of its own: tapBoxPlace gives the
        // origin and the box is hidden. The test relies on the enum keeping those four together,
        // with UP_LEFT first and UP_RIGHT last.
        if (pos < TOUCH_TISHI_POS_UP_LEFT || pos > TOUCH_TISHI_POS_UP_RIGHT)
            textBox->setVisible(false);
        break;
    case TOUCH_TISHI_CIRCLE:
        setText("jiaoxue3", kCircleBox);
        break;
    case TOUCH_TISHI_SWIPE_UP_RIGHT:
        setText("jiaoxue2", kSwipeBox);
        arrow = engine::Sprite::create("Puzzle/tishi_1.png");
        arrow->setAnchorPoint({0, 0});
        arrow->setPosition(10, 35);
        break;
    case TOUCH_TISHI_SWIPE_DOWN:
        setText("jiaoxue2", kSwipeBox);
        arrow = engine::Sprite::create("Puzzle/tishi_3.png");
        arrow->setAnchorPoint({0.5f, 1});
        arrow->setPosition(0, -50);
        break;
    case TOUCH_TISHI_V:
        setText("jiaoxue4", kSwipeBox);
        break;
    default:
        // An unknown kind keeps the layout's own text where the layout puts it.
        break;
    }
    // Only the two swipe cases create an arrow.
    if (arrow)
        addChild(arrow, kArrowZ);
}

void TouchTiShiControl::setText(const char* textKey, engine::Vec2 boxPlace)
{
    setTextBoxPlace(boxPlace);
    if (textLabel)
        textLabel->setString(ConfigDataCenter::instance()->Text().text(textKey, "text"));
}

void TouchTiShiControl::startTiShi()
{
    switch (type) {
    case TOUCH_TISHI_TAP:
        touchTiShi();
        break;
    case TOUCH_TISHI_CIRCLE:
        circleTiShi();
        break;
    case TOUCH_TISHI_SWIPE_UP_RIGHT:
        leftUpTiShi();
        break;
    case TOUCH_TISHI_SWIPE_DOWN:
        downTiShi();
        break;
    case TOUCH_TISHI_V:
        VTiShi();
        break;
    default:
        break;
    }
}

void TouchTiShiControl::touchTiShi()
{
    // The ring bursts at the moment the hand is down. Opacity and scale are reset each time
    // because the previous burst left the ring faded out and at full size.
    auto burst = engine::call([this] {
        ring->setVisible(true);
        ring->setOpacity(255);
        ring->setScale(kRingStartScale);
        ring->runAction(engine::spawn(engine::scaleTo(kRingSeconds, 1), engine::fadeOut(kRingSeconds)));
    });
    // One round takes 0.05 + 0.05 + 1 = 1.1 seconds, so the 0.1-second ring has finished long
    // before the next press.
    hand->runAction(
        engine::sequence(engine::moveTo(kPressSeconds, kHandPressed), burst, engine::moveTo(kPressSeconds, kHandRest),
            engine::delayTime(kRestSeconds), engine::call([this] { touchTiShi(); })));
}

void TouchTiShiControl::circleTiShi()
{
    _wkTuoyuanConfig circle;
    // The circle has radius 50 around (-42, -20), so its right point, where the hand starts, is
    // (8, -20).
    circle.centerPosition = kCircleCentre;
    circle.aLength = kCircleAxis;
    circle.cLength = 0;
    hand->runAction(engine::sequence(WkTuoyuanBy::actionWithDuration(kCircleSeconds, circle, kCirclePhase),
        engine::delayTime(kRestSeconds), engine::call([this] { circleTiShi(); })));
}

void TouchTiShiControl::leftUpTiShi()
{
    // The hand presses at (28, -23), swipes to (128, 77), lifts to (128, 80) and jumps back to
    // rest for a second. The press is an absolute move, so the relative moves after it do not add
    // up from round to round.
    hand->runAction(engine::sequence(engine::moveTo(kPressSeconds, kHandPressed),
        engine::moveBy(kSwipeSeconds, kSwipeUpRight), engine::moveBy(kPressSeconds, kLift), engine::place(kHandRest),
        engine::delayTime(kRestSeconds), engine::call([this] { leftUpTiShi(); })));
}

void TouchTiShiControl::downTiShi()
{
    // Same pattern as the other swipe, straight down: from (28, -23) to (28, -223), then up to
    // (28, -220) before the jump back.
    hand->runAction(engine::sequence(engine::moveTo(kPressSeconds, kHandPressed),
        engine::moveBy(kSwipeSeconds, kSwipeDown), engine::moveBy(kPressSeconds, kLift), engine::place(kHandRest),
        engine::delayTime(kRestSeconds), engine::call([this] { downTiShi(); })));
}

// Draws the V with two relative strokes; from the origin the hand goes to (80, -200) and on to
// (160, 0). With the pause a round lasts 1.5 seconds.
void TouchTiShiControl::VTiShi()
{
    // Each stroke leaves a fresh trail; the last one's is cleared first.
    hand->removeAllChildren();
    engine::ParticleSystem* trail = engine::ParticleSystem::create(kStrokeTrail);
    trail->setAutoRemoveOnFinish(true);
    const engine::Size size = hand->getContentSize();
    trail->setPosition(size.width * kFingertip.x, size.height * kFingertip.y);
    // As a child of the hand, the emitter travels with the fingertip through both strokes.
    hand->addChild(trail);
    // Every stroke after the first starts from the control's origin, not from the resting place.
    hand->runAction(
        engine::sequence(engine::moveBy(kStrokeSeconds, kStrokeDown), engine::moveBy(kStrokeSeconds, kStrokeUp),
            engine::delayTime(kStrokeSeconds), engine::place({0, 0}), engine::call([this] { VTiShi(); })));
}

void TouchTiShiControl::onEnter()
{
    BaseControl::onEnter();
    // The box is corrected once right away, without waiting for the first scheduled call.
    keepTextBoxOnScreen();
    schedule([this](float) { keepTextBoxOnScreen(); }, kKeepTextBoxKey);
}

void TouchTiShiControl::setTextBoxPlace(engine::Vec2 place)
{
    // The wanted place is stored apart from the node's position, because keepTextBoxOnScreen
    // overwrites the latter with a shifted one.
    textBoxPlace = place;
    if (textBox)
        textBox->setPosition(place);
}

void TouchTiShiControl::keepTextBoxOnScreen()
{
    constexpr float kMargin = 8;
    if (!textBox || !textBox->isVisible())
        return;
    // Measuring starts from the wanted place each time. Otherwise earlier shifts would stay in,
    // and the box could not return once there is room again.
    textBox->setPosition(textBoxPlace);
    const engine::Size screen = engine::Director::instance().getWinSize();
    // When the control's own origin is outside the window, the box stays at its place beside it
    // and is not pulled to the edge.
    if (!engine::Rect({0, 0}, screen).containsPoint(convertToWorldSpace({0, 0})))
        return;
    engine::Rect box;
    bool any = false;
    for (engine::Node* child : textBox->getChildren()) {
        const engine::Size size = child->getContentSize();
        // Two opposite corners are converted and then sorted by min and max, since a negative
        // scale on the way up can swap them.
        const engine::Vec2 low = child->convertToWorldSpace({0, 0});
        const engine::Vec2 high = child->convertToWorldSpace({size.width, size.height});
        const engine::Rect part(
            std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x), std::abs(high.y - low.y));
        // The first part replaces the empty rectangle; a union with that one could stretch the box
        // to the window's corner.
        box = any ? box.unionWith(part) : part;
        any = true;
    }
    if (!any)
        return;
    // For a window size of 640, a span from -20 to 100 moves by 28 and one from 500 to 650 by -18.
    // A span too long to fit, such as 10 to 700, moves by only -2: the larger of -68 and -2 wins,
    // so its low edge rests on the margin and the far end sticks out.
    auto shiftInto = [](float low, float high, float size) {
        if (low < kMargin)
            return kMargin - low;
        if (high > size - kMargin)
            return std::max(size - kMargin - high, kMargin - low);
        return 0.f;
    };
    const engine::Vec2 shift{
        shiftInto(box.getMinX(), box.getMaxX(), screen.width), shiftInto(box.getMinY(), box.getMaxY(), screen.height)};
    if (shift.x == 0 && shift.y == 0)
        return;
    // The shift is in the window's units; the box moves in its parent's.
    engine::Node* parent = textBox->getParent();
    // Converting both points and subtracting cancels the parent's position and keeps its scale:
    // under a parent drawn at double size, a shift of 28 becomes 14.
    const engine::Vec2 from = parent->convertToNodeSpace(box.origin);
    const engine::Vec2 to = parent->convertToNodeSpace(box.origin + shift);
    textBox->setPosition(textBox->getPosition() + (to - from));
}
