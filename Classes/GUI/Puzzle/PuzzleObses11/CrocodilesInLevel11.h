#pragma once

#include "GUI/Puzzle/Mechanisms/LookNeeds.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

#include <functional>
#include <map>
#include <string>

// A crocodile with spikes on its back, a solid she walks against: landing on it kills while the spikes are
// up. A tap on its mouth lowers them; "UpDelayTime" seconds after they are fully down they rise again.
class SpikedCrocodileObsControl : public BaseObsControl {
public:
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"CiEYuNode/EYuZuiImage">, lookneeds::Animation<"cishangAnim">,
        lookneeds::Animation<"cixiaAnim">, lookneeds::Event<"cishangjieshu">, lookneeds::Event<"cixiajieshu">>;

    void initWithValueArr(engine::ValueMap& values) override;
    bool onTouchBegan(engine::Touch* touch) override;

    virtual void CiMoveDown();
    virtual void CiMoveUp();

    bool areSpikesDown() const { return spikesDown; }
    engine::Node* getMouth() const { return mouth; }

protected:
    // Whether a tap on the mouth is taken while the spikes are up.
    virtual bool takesTaps() const { return true; }
    // Whether it hears taps from the start.
    virtual bool tappableAtLoad() const { return true; }
    virtual std::map<std::string, std::function<void()>> moreEvents() { return {}; }

private:
    engine::Node* mouth = nullptr;
    bool spikesDown = false;
    float upDelay = 0;
};

// The spiked crocodile, tappable from the start.
class CiEYuInLevel11ObsControl : public vuq::Creatable<CiEYuInLevel11ObsControl, SpikedCrocodileObsControl> { };

// The crocodile under the fire fruit: it answers taps only once it has eaten the fruit, which calls it over.
class HuoYanGuoShiEYuInLevel11ObsControl
    : public vuq::Creatable<HuoYanGuoShiEYuInLevel11ObsControl, SpikedCrocodileObsControl> {
public:
    using LookNeeds = lookneeds::Needs<SpikedCrocodileObsControl::LookNeeds, lookneeds::Animation<"chidongxiAnim">,
        lookneeds::Event<"chiwanguoshi">>;

    // It waits this long where the fruit is before it eats.
    static constexpr float kBeforeEating = 0.5f;

    void initWithValueArr(engine::ValueMap& values) override;
    // Moves straight up or down to `y` of its parent's space at "moveSpeed", starting over from where it is
    // when called again, and eats.
    void moveToPos(float y);
    void EYuChiGuoShiAnim();

    bool hasEaten() const { return eaten; }

protected:
    bool takesTaps() const override { return eaten; }
    bool tappableAtLoad() const override { return false; }
    std::map<std::string, std::function<void()>> moreEvents() override;

private:
    float moveSpeed = 0;
    bool eaten = false;
};
