#pragma once

#include "GUI/Puzzle/Mechanisms/ControlsHold.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/LookNeeds.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

#include <array>
#include <optional>

// A gorilla that bars her way: at her touch it strikes and throws her back "roleBackDis" towards smaller x,
// with a small bump of the screen. Three birds sit on a rack beside it; a tapped bird sings and the gorilla
// pulls a face of its own at each song. Three songs in a row of the first bird lull it to sleep for good: it
// snores while she is near ("soundDis") and lets her pass.
class DaXingXingInLevel9ObsControl : public vuq::Creatable<DaXingXingInLevel9ObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Key<"roleBackDis">, mapneeds::Key<"soundDis">>;
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"MoneyNode">, lookneeds::Child<"jiaziImag/birdNode1/birdImag">,
        lookneeds::Child<"jiaziImag/birdNode2/birdImag">, lookneeds::Child<"jiaziImag/birdNode3/birdImag">>;

    static constexpr int kBirds = 3;
    static constexpr int kRightBird = 1;
    static constexpr int kSongsToSleep = 3;
    static constexpr const char* kGorillaLook = "Map/map9/MoneyNode";
    static constexpr const char* kHitSound = "monkeyHitLevel9";
    static constexpr const char* kSnore = "monkeySleepLevel9";
    static constexpr float kThrowSeconds = 0.5f;
    // Taps a little off the bird still count: a fifth of its size on every side.
    static constexpr float kTapMargin = 0.2f;

    enum class State { Awake, Singing, Asleep };

    void initWithValueArr(engine::ValueMap& values) override;
    void updateChange(float dt) override;
    bool onTouchBegan(engine::Touch* touch) override;

    State getState() const { return state; }
    bool isStriking() const { return thrown.has_value(); }
    engine::Node* getBirdPicture(int tag) const { return birdPictures[tag - 1]; }

private:
    // The strike's end bumps the screen; a song's end lets the birds be tapped again, or lulls the gorilla.
    void moneyAnimFrameCall(engine::Frame* frame);
    void birdAnimFrameCall(engine::Frame* frame);
    void songEnded();
    void collisionWithRoleCall();
    void hitEnded();
    void moneySleepCall();

    FrameCall gorillaEvents;
    FrameCall birdEvents;
    State state = State::Awake;
    LayoutWithTimeline gorilla;
    std::array<LayoutWithTimeline, kBirds> birds{};
    std::array<engine::Node*, kBirds> birdPictures{};
    int rightTaps = 0;
    int tappedBird = 0;
    // While the strike throws her back: her controls, away meanwhile.
    std::optional<ControlsHold> thrown;
    float roleBackDis = 0;
    float soundDis = 0;
};
