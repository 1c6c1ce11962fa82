#pragma once

#include "GUI/Puzzle/Mechanisms/DialTurn.h"
#include "GUI/Puzzle/Mechanisms/LookNeeds.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

#include <string>

// A platform hung from the picture frame's gear: it stands a tenth of the gear's angle lower than its map
// place (a turn back raises it), and she rides it.
class HuaKuangJiGuanDownTaiInLevel7ObsControl
    : public vuq::Creatable<HuaKuangJiGuanDownTaiInLevel7ObsControl, BaseObsControl> {
public:
    static constexpr float kDegreesPerPoint = 10;

    void initWithValueArr(engine::ValueMap& values) override;
    void setPosByRotanum(float angle);

    const engine::Vec2& getStartPos() const { return startPos; }

private:
    engine::Vec2 startPos;
};

// A picture frame whose cover a tap swings open, showing a gear. Turned by a finger going round it, within
// its angle limits ("minRotaNum", "maxRotaNum"), the gear lowers or raises its platform ("liftName") for as
// long as the player turns it; there is nothing to solve.
class HuaKuangJiGuanInLevel7ObsControl : public vuq::Creatable<HuaKuangJiGuanInLevel7ObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Solid<"liftName", HuaKuangJiGuanDownTaiInLevel7ObsControl>>;
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"chiLunNode/chiLunImag">, lookneeds::Child<"coverImag">,
        lookneeds::Animation<"coverOpenAnim">, lookneeds::Event<"endCoverOpenAnim">>;

    // Open for good once the cover has swung aside; a finger holds the gear from a grip until it strays too
    // near or too far, or lifts.
    enum class State { Covered, Opening, Open, Gripped };

    static constexpr float kGripMin = 10;
    static constexpr float kGripMax = 70;
    static constexpr float kReachMax = 200;
    static constexpr const char* kGearSound = "chilunLevel7";

    void initWithValueArr(engine::ValueMap& values) override;
    void update(float dt) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

    State getState() const { return state; }
    engine::Node* getGear() const { return gearImage; }
    engine::Node* getGearNode() const { return gearNode; }
    bool isGripped() const { return state == State::Gripped; }
    bool isGearSoundOn() const { return turn.isCreaking(); }

private:
    void letGo();

    State state = State::Covered;
    engine::Node* gearNode = nullptr;
    engine::Node* gearImage = nullptr;
    engine::Node* cover = nullptr;
    std::string platformName;
    float minAngle = 0;
    float maxAngle = 0;
    DialTurn turn{this, SoundRoad::Stage, kGearSound};
};
