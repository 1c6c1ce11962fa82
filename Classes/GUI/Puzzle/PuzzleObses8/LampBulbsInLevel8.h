#pragma once

#include "GUI/Puzzle/Mechanisms/LookNeeds.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"
#include "GUI/Puzzle/PuzzleObses8/LampPostInLevel8.h"

#include <array>
#include <string>

namespace engine {
class Node;
}

// A bulb for the lamp post ("dengJiGuanName"), once the player has freed it: dragged and let go within 45 of
// an empty lamp it snaps in, the first such lamp by number, and the mechanism is done; let go anywhere else it
// flies back to where it was picked up. The three bulbs are interchangeable. None touches the heroine, and a
// freed or placed bulb stays so through deaths and check points.
class LampBulbObsControl : public BaseObsControl {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Trigger<"dengJiGuanName", DengGuangJiGuanInLevel8ObsControl>>;
    static constexpr float kLampReach = 45;
    static constexpr const char* kPlacedSound = "yudengCorectLevel8";

    void initWithValueArr(engine::ValueMap& values) override;

    bool isPlaced() const { return placed; }
    // The lamp the bulb went into, 1 to 3, or 0.
    int getLamp() const { return lamp; }

protected:
    // Touch goes off, and the bulb goes into a lamp or back to `home`, where touch comes on again.
    void dropBulb(engine::Node* bulb, const engine::Vec2& home);
    // Whether the touch lies in the node's content box widened by `margin` of its size on every side.
    static bool touchWithin(const engine::Node* node, float margin, engine::Touch* touch);

private:
    std::string postName;
    bool placed = false;
    int lamp = 0;
};

// A bulb that something holds until the player taps that holder: the bubble bursts, or the crab lets it go,
// and the bulb can be dragged.
class CaughtBulbObsControl : public LampBulbObsControl {
public:
    // The parts of a holder's layout and how it answers a tap.
    struct Holder {
        const char* tapTarget;
        // The bulb that is dragged once free.
        const char* freeBulb;
        // The bulb shown while held, when it is another picture than the free one (null: the same).
        const char* heldBulb;
        // How far beyond its edges, as a share of its size, the tap target and the free bulb take a touch.
        float margin;
        const char* tapSound;
        const char* tapAnimation;
        const char* freedEvent;
    };
    enum class Step { Held = 1, Free = 2, Placed };

    explicit CaughtBulbObsControl(const Holder& holder)
        : holder(holder)
    { }

    void initWithValueArr(engine::ValueMap& values) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void AnimFrameCall(engine::Frame* frame);

    Step getStep() const { return step; }
    engine::Node* getTapTarget() const { return tapTarget; }
    engine::Node* getFreeBulb() const { return freeBulb; }
    engine::Node* getHeldBulb() const { return heldBulb; }

private:
    void freed();

    Holder holder;
    Step step = Step::Held;
    engine::Node* tapTarget = nullptr;
    engine::Node* freeBulb = nullptr;
    engine::Node* heldBulb = nullptr;
    engine::Vec2 home;
    FrameCall frameEvents;
};

// The bulb shut in a bubble.
class DengJiGuanDengPao1InLevel8ObsControl
    : public vuq::Creatable<DengJiGuanDengPao1InLevel8ObsControl, CaughtBulbObsControl> {
public:
    using LookNeeds
        = lookneeds::Needs<lookneeds::Child<"dengPaoNode/dengpaoImag">, lookneeds::Child<"dengPaoNode/paopaoImag">,
            lookneeds::Animation<"normalAnim">, lookneeds::Animation<"bombAnim">, lookneeds::Event<"endBombAnim">>;
    static constexpr Holder kBubble{"dengPaoNode/paopaoImag", "dengPaoNode/dengpaoImag", nullptr, 0.3f,
        "yudengPaoPaoBreakLevel8", "bombAnim", "endBombAnim"};

    DengJiGuanDengPao1InLevel8ObsControl()
        : Creatable(kBubble)
    { }
};

// The bulb held in a crab's claw.
class DengJiGuanDengPao2InLevel8ObsControl
    : public vuq::Creatable<DengJiGuanDengPao2InLevel8ObsControl, CaughtBulbObsControl> {
public:
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"pangxieNode/pangxieBodyImag">,
        lookneeds::Child<"pangxieNode/rightQianZiImag1/dengpaoImag1">, lookneeds::Child<"dengpaoImag2">,
        lookneeds::Animation<"normalAnim">, lookneeds::Animation<"showBaoZhu">, lookneeds::Event<"endShowBaoZhu">>;
    static constexpr Holder kCrab{"pangxieNode/pangxieBodyImag", "dengpaoImag2",
        "pangxieNode/rightQianZiImag1/dengpaoImag1", 0.5f, "yudengPangXieTouchLevel8", "showBaoZhu", "endShowBaoZhu"};

    DengJiGuanDengPao2InLevel8ObsControl()
        : Creatable(kCrab)
    { }
};

// The bulb behind a projector. A tap on the dark lamp lights a picture of nine pieces, each turned by some
// quarter turns; a tap on a piece turns it a quarter turn on. With every piece upright the picture gives way
// to the bulb. A tap on the lit lamp switches the projector off and puts every piece back as it started.
class DengJiGuanDengPao3InLevel8ObsControl
    : public vuq::Creatable<DengJiGuanDengPao3InLevel8ObsControl, LampBulbObsControl> {
public:
    using LookNeeds
        = lookneeds::Needs<lookneeds::Child<"taidengNode/mieDengImag">, lookneeds::Child<"taidengNode/liangDengImag">,
            lookneeds::Child<"pintuNode/pintuImag1">, lookneeds::Child<"pintuNode/pintuImag9">,
            lookneeds::Child<"movedengImag">, lookneeds::Animation<"normalAnim">, lookneeds::Animation<"kaidengAnim">,
            lookneeds::Animation<"guanDengAnim">, lookneeds::Animation<"showDengPaoAnim">,
            lookneeds::Event<"endKaiDeng">, lookneeds::Event<"endGuanDeng">, lookneeds::Event<"endShowDengPao">>;
    enum class Step { Off = 1, Picture = 2, Free = 3, Placed };
    static constexpr int kPieceCount = 9;
    static constexpr float kQuarterTurn = 90;
    // A piece within this of a quarter turn snaps onto it, and counts as upright within it of 0.
    static constexpr float kSnap = 5;
    static constexpr const char* kOnSound = "yudengTouYingKaiDengLevel8";
    static constexpr const char* kTurnSound = "yudengTouYingTouchLevel8";
    static constexpr const char* kOffSound = "yudengTouYingGuanDengLevel8";

    void initWithValueArr(engine::ValueMap& values) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void AnimFrameCall(engine::Frame* frame);
    bool havepassThePinTu() const;

    // A piece's rotation after one more quarter turn, snapped onto a quarter turn when it lies close.
    static float turnedOn(float rotation);

    Step getStep() const { return step; }
    engine::Node* getDarkLamp() const { return darkLamp; }
    engine::Node* getLitLamp() const { return litLamp; }
    engine::Node* getPiece(int n) const { return pieces.at(n - 1); }
    engine::Node* getBulb() const { return bulb; }

private:
    bool touchOnLamp(const engine::Node* lampPicture, engine::Touch* touch) const;
    bool touchOnPiece(int n, engine::Touch* touch) const;
    void switchedOn();
    void switchedOff();
    void pictureDone();

    Step step = Step::Off;
    engine::Node* darkLamp = nullptr;
    engine::Node* litLamp = nullptr;
    std::array<engine::Node*, kPieceCount> pieces{};
    std::array<float, kPieceCount> startRotations{};
    engine::Node* bulb = nullptr;
    engine::Vec2 home;
    int selectedPiece = 0;
    FrameCall frameEvents;
};
