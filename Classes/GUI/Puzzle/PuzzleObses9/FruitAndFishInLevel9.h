#pragma once

#include "Core/Ref.h"
#include "GUI/Puzzle/Mechanisms/HitPictures.h"
#include "GUI/Puzzle/Mechanisms/LookNeeds.h"
#include "GUI/Puzzle/Mechanisms/LookTimeline.h"
#include "GUI/Puzzle/Mechanisms/LoopWhileMoving.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

#include <string>

namespace engine {
class Widget;
}

// The big fish in the water: a platform she can stand on, whose body is a hidden picture of its look that
// moves with it. Told where a fruit fell, it swims there at "moveSpeed", eats the fruit as its body reaches
// it and stays where it arrived. A check point puts it back where it started.
class BigFishInLevel9ObsControl : public vuq::Creatable<BigFishInLevel9ObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Key<"moveSpeed">>;
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"daYuNode/daYuColImag">,
        lookneeds::Child<"daYuNode/huolongguo">, lookneeds::Animation<"normalAnim">, lookneeds::Animation<"moveAnim">,
        lookneeds::Animation<"zhangzui">, lookneeds::Event<"endEatFruit">>;

    static constexpr const char* kSplashLook = "Map/map9/dayu_shuihua";
    static constexpr engine::Vec2 kSplashAt{-100, 20};
    static constexpr const char* kSwimSound = "dayuMoveLevel9";

    void initWithValueArr(engine::ValueMap& values) override;
    engine::Rect getCollisionRectByPosition(const engine::Vec2& position) override { return body.rectAt(position); }
    engine::Vec2 getNowPos() override { return body.nowPos(this); }

    // Swims along x to `x`, where it then idles.
    void moveToPos(float x);
    // The fruit reached its body: the fruit shows in its mouth and it snaps.
    void eatFruit();

    bool isSwimming() const { return swim.isOn(); }
    const engine::Vec2& getStartPos() const { return startPos; }
    engine::Node* getFruitInMouth() const { return fruitInMouth; }

private:
    // The snap's end swallows the fruit in its mouth.
    void animFrameCall(engine::Frame* frame);
    void fishNormalAnim() { playLook(this, "normalAnim", true); }
    void fishMoveAnim() { playLook(this, "moveAnim", true); }
    void fishOpenMouthAnim() { playLook(this, "zhangzui", false); }
    void backToStart();

    FrameCall frameEvents;
    float moveSpeed = 0;
    engine::Node* fishNode = nullptr;
    hitpicture::AnchoredBox body;
    engine::Node* fruitInMouth = nullptr;
    engine::Vec2 startPos;
    // Heard while it swims.
    LoopWhileMoving swim{this, SoundRoad::Straight, kSwimSound};
};

// A fruit hanging over the water. A tap on it (or near it: twice its picture's size around its middle) makes it
// fall, once; when it lands the fish ("fishObsName") swims to where it fell and eats it. A check point hangs it
// back on its branch.
class ShuiGuoInLevel9ObsControl : public vuq::Creatable<ShuiGuoInLevel9ObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Solid<"fishObsName", BigFishInLevel9ObsControl>>;
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"shuiguoNode/shuiGuoImag">, lookneeds::Animation<"normalAnim">,
        lookneeds::Animation<"moveDownAnim">, lookneeds::Event<"startFallDown">, lookneeds::Event<"endMoveDown">>;

    static constexpr const char* kFallSound = "shuiGuoFallDownLevel9";
    static constexpr const char* kEatSound = "dayuEatLevel9";

    enum class State { Hanging, Falling, InWater, Eaten };

    void initWithValueArr(engine::ValueMap& values) override;
    void update(float dt) override;
    // The fruit's picture, wherever its animations carry it, in the fruit's parent space.
    engine::Vec2 getNowPos() override;
    engine::Rect getCollisionRectByPosition(const engine::Vec2& position) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

    State getState() const { return state; }
    engine::Widget* getFruit() const { return fruit; }

private:
    // The fall is heard as it starts; where it ends the fish is sent for.
    void animFrameCall(engine::Frame* frame);
    void shuiGuoNormalAnim() { playLook(this, "normalAnim"); }
    void shuiGuoFallDownAnim();
    bool onFruit(const engine::Touch* touch) const;
    void landed();
    BigFishInLevel9ObsControl* fish();

    FrameCall frameEvents;
    std::string fishName;
    engine::Widget* fruit = nullptr;
    engine::WeakPtr<BigFishInLevel9ObsControl> fishFound;
    State state = State::Hanging;
};
