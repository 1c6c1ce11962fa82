// The village's players: the theatre of the layout file, the postcard in a render texture and the fox.
#include "Village.h"

#include "Palette.h"

#include "Actions/Actions.h"
#include "Animation/SkeletonAnimation.h"
#include "Core/Director.h"
#include "Input/EventDispatcher.h"
#include "Render/DrawNode.h"
#include "Render/Label.h"
#include "Render/RenderTexture.h"
#include "Render/Sprite.h"
#include "Ui/LayoutLoader.h"
#include "Ui/NodeLookup.h"
#include "Ui/Text.h"

#include <array>
#include <string>

namespace showcase {

using namespace engine;

namespace {
// Marks the fox's hop, so that a tap can tell whether one is still running.
constexpr int kJumpTag = 7;
constexpr Vec2 kTheatreAt{300, 170};
constexpr Vec2 kFoxAt{150, 72};
constexpr Vec2 kBubbleAt{236, 196};

// The box's lower left corner is the node's origin, so callers place it by that corner. The shadow
// is drawn first, 3 right and 4 down, and the sheet then covers all but its edge.
DrawNode* paperBox(float width, float height, Color3B colour, float shadowAlpha = 0.3f)
{
    auto* box = DrawNode::create();
    box->drawSolidRect({3, -4}, {width + 3, height - 4}, fill(kInk, shadowAlpha));
    box->drawSolidRect({0, 0}, {width, height}, fill(colour));
    return box;
}
} // namespace

// The layout and its timeline come from the same file and are used together or not at all. If
// either fails, caption and bells stay null, which ringBell allows for, and the village is still
// built.
void Village::addTheatre()
{
    LayoutRoot* theatre = loadLayout("Stage/theatre.csb");
    TimelineAction* day = loadTimeline("Stage/theatre.csb");
    if (!theatre || !day)
        return;
    theatre->setPosition(kTheatreAt);
    addChild(theatre, 0);
    caption = seekNodeByName<Text>(theatre, "caption");
    theatre->runAction(day);
    // A timeline reports frames of several kinds through this one callback; the cast lets through
    // those that carry an event name.
    day->setFrameEventCallFunc([this](Frame* frame) {
        if (auto* event = dynamic_cast<EventFrame*>(frame))
            ringBell(event->getEvent());
    });
    day->play("day", true);

    // The sign over the arch counts the bells of the day in cut-out digits.
    DrawNode* sign = paperBox(96, 36, kPlum);
    sign->setPosition(kTheatreAt.x + 82, kTheatreAt.y + 214);
    addChild(sign, 1);
    // The strip's first cell is '/', which comes just before '0' in ASCII, so one row of 18 by 26
    // cells holds all that "0/2" needs.
    bells = Label::createWithCharMap("Digits/bells.png", 18, 26, '/');
    bells->setString("0/2");
    bells->setPosition(48, 18);
    sign->addChild(bells);
}

// The count is set from the event's name, not added up, so the looping day shows 1/2, 2/2, 1/2 and
// never 3/2. Any name other than "morning" is taken as dusk.
void Village::ringBell(const std::string& event)
{
    // Morning opens the day, dusk closes it; the caption and the count follow the bell.
    bellsRung = event == "morning" ? 1 : 2;
    if (bells)
        bells->setString(std::to_string(bellsRung) + "/2");
    if (caption)
        caption->setString(event == "morning" ? "早晨 · Morning · 아침" : "黄昏 · Dusk · 황혼");
}

void Village::addPostcard()
{
    constexpr int kWidth = 176, kHeight = 120;
    RenderTexture* card = RenderTexture::create(kWidth, kHeight);
    if (!card)
        return;
    // A scene painted once into the card: a house under the evening sun, a hill and a bird, in a stamp's
    // perforated border.
    auto* painting = DrawNode::create();
    // The inset of 10 on each side leaves a rim of the clear colour, which becomes the stamp's
    // border.
    painting->drawSolidRect({10, 10}, {kWidth - 10.f, kHeight - 10.f}, fill(kSky));
    painting->drawDot({140, 88}, 14, fill(kCream));
    painting->drawPolygon({{10, 10}, {10, 40}, {60, 56}, {120, 48}, {166, 30}, {166, 10}}, fill(kSage), 0, {});
    painting->drawSolidRect({52, 24}, {96, 58}, fill(kDun));
    painting->drawTriangle({46, 58}, {102, 58}, {74, 82}, fill(kPlum));
    painting->drawSolidRect({66, 24}, {80, 44}, fill(kTeal));
    painting->drawSolidRect({84, 42}, {92, 50}, fill(kCream));
    painting->drawSegment({124, 22}, {124, 42}, 2, fill(kInk, 0.8f));
    painting->drawDot({124, 48}, 10, fill(kMoss));
    // The dots run from x = 6 to 166, 17 along each long edge. The side columns start at y = 14,
    // clear of the bottom row at y = 4.
    for (float x = 6; x < kWidth; x += 10) {
        painting->drawDot({x, 4}, 2.2f, fill(kSand));
        painting->drawDot({x, kHeight - 4.f}, 2.2f, fill(kSand));
    }
    for (float y = 14; y < kHeight - 8; y += 10) {
        painting->drawDot({4, y}, 2.2f, fill(kSand));
        painting->drawDot({kWidth - 4.f, y}, 2.2f, fill(kSand));
    }
    Sprite* bird = Sprite::create("Pictures/bird.png");
    bird->setPosition(48, 90);
    bird->setScale(0.45f);
    // The cream's bytes are scaled to the 0 to 1 range that the clear takes. The bird is rendered
    // after the painting so that it lies over the sky. Neither node joins the scene; the texture
    // keeps what they drew.
    card->beginWithClear(kCream.r / 255.f, kCream.g / 255.f, kCream.b / 255.f, 1);
    card->render(painting);
    card->render(bird);
    card->end();

    // Pinned to the sky, a little askew, on its shadow.
    card->setPosition(650, 448);
    card->setRotation(-5);
    // As children of the card, the shadow and the pin tilt with it; the orders -1 and 1 put them
    // behind and in front.
    auto* under = DrawNode::create();
    under->drawSolidRect({4, -5}, {kWidth + 4.f, kHeight - 5.f}, fill(kInk, 0.28f));
    card->addChild(under, -1);
    auto* pin = DrawNode::create();
    pin->drawDot({kWidth / 2.f + 1, kHeight - 9.f}, 6, fill(kInk, 0.3f));
    pin->drawDot({kWidth / 2.f, kHeight - 8.f}, 6, fill(kTeal));
    pin->drawDot({kWidth / 2.f - 2, kHeight - 6.f}, 2, fill(kTealLight));
    card->addChild(pin, 1);
    addChild(card, 1);
}

// Without its files the fox stays null, which makes build() and so create() fail. The bubble is
// then not made either.
void Village::addFox()
{
    fox = SkeletonAnimation::createWithFiles("SpineAni/fox.json", "SpineAni/fox.atlas");
    if (!fox)
        return;
    fox->setPosition(kFoxAt);
    fox->setScale(0.8f);
    // Breathing and wagging on one track, looking about (and greeting) on another above it.
    fox->setAnimation(0, "idle", true);
    fox->setAnimation(1, "look", true);
    // foxSpeaks uses bubble and bubbleText unchecked, and both are made further down, so no event
    // may arrive before this method ends.
    fox->setEventListener([this](int, const SkeletonEventData& event) {
        if (event.name == "yip")
            foxSpeaks();
    });
    addChild(fox, 4);

    // Tapping the fox makes it hop.
    auto* touch = EventListenerTouchOneByOne::create();
    touch->setSwallowTouches(true);
    touch->onTouchBegan = [this](Touch* finger) {
        // The fox's bounding box is in the village's space, its parent's, so the finger's world
        // position is converted to that space first. A touch outside the box is not claimed.
        if (!fox->getBoundingBox().containsPoint(convertToNodeSpace(finger->getLocation())))
            return false;
        // The hop has no sideways offset and lands where it began. A tap in mid-air is still
        // claimed but starts no second hop, since two at once would both move the fox.
        if (!fox->getActionByTag(kJumpTag)) {
            Action* hop = jumpBy(0.6f, {0, 0}, 44, 1);
            hop->setTag(kJumpTag);
            fox->runAction(hop);
        }
        return true;
    };
    Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(touch, fox);

    // The speech bubble, shown for a moment whenever the fox says hello.
    bubble = DrawNode::create();
    // The body spans y = 10 to 44, so the text at (52, 27) sits in its middle; the tail's tip at
    // (2, -6) points down towards the fox.
    bubble->drawPolygon({{0, 10}, {0, 44}, {104, 44}, {104, 10}}, fill(kCream), 0, {});
    bubble->drawTriangle({14, 12}, {30, 12}, {2, -6}, fill(kCream));
    bubble->setPosition(kBubbleAt);
    bubble->setVisible(false);
    auto* shade = DrawNode::create();
    shade->drawPolygon({{3, 6}, {3, 40}, {107, 40}, {107, 6}}, fill(kInk, 0.25f), 0, {});
    bubble->addChild(shade, -1);
    bubbleText = Label::createWithTTF("", kFont, 20);
    bubbleText->setTextColor(opaque(kInk));
    bubbleText->setPosition(52, 27);
    bubble->addChild(bubbleText);
    addChild(bubble, 5);
}

void Village::foxSpeaks()
{
    static constexpr std::array<const char*, 3> kHello = {"你好!", "Hello!", "안녕!"};
    // The greetings take turns: counts 0, 1 and 2 pick the three in order, and 3 starts again with
    // the first.
    bubbleText->setString(kHello[static_cast<size_t>(greetings++) % kHello.size()]);
    // Drops the timer of an earlier greeting. Otherwise a yip at 0 s and another at 1 s would see
    // the bubble hidden at 1.6 s instead of 2.6 s.
    bubble->stopAllActions();
    bubble->setVisible(true);
    bubble->runAction(sequence(delayTime(1.6f), hide()));
}

Vec2 Village::foxCentre() const
{
    // With no fox, an empty rectangle at kFoxAt stands in, whose middle is that point itself. With
    // one, the box follows a hop, so the result is good for the moment of the call.
    Rect box = fox ? fox->getBoundingBox() : Rect{kFoxAt, {}};
    return convertToWorldSpace({box.getMidX(), box.getMidY()});
}

} // namespace showcase
