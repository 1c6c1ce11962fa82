#pragma once

#include "GUI/Puzzle/Mechanisms/LookNeeds.h"
#include "GUI/Puzzle/Mechanisms/SoundZone.h"
#include "GUI/Puzzle/Obstacles/MoveObsControl.h"

#include <string>

// A bubble. The map's object is a hidden template that never moves or kills; each emitted bubble is a copy of
// it that floats its path, kills at the heroine's touch and vanishes there or at its path's end. Its deadly
// box is its picture's, centred where the look's animation carries it.
class PaoPaoInLevel8ObsControl : public vuq::Creatable<PaoPaoInLevel8ObsControl, MoveObsControl> {
public:
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"paopaoImag">, lookneeds::Animation<"normalAnim">>;

    bool init() override;
    void initWithValueArr(engine::ValueMap& values) override;
    engine::Vec2 getNowPos() override;
    engine::Rect getCollisionRectByPosition(const engine::Vec2& position) override;

    using MoveObsControl::cloneWithObs;
    virtual void cloneWithObs(PaoPaoInLevel8ObsControl* source);
    // A new copy of this template, not yet placed or moving; null when none can be made.
    PaoPaoInLevel8ObsControl* clonePaoPao();
    void paopaoStartMove();

    engine::Node* getPicture() const { return picture; }

private:
    // Of the look; null when the look lacks it, and the bubble's box is then its map box.
    engine::Node* picture = nullptr;
};

// A bubble base on the sea floor, or hanging from a ceiling ("jizuoType" 2). Its first bubble comes alone
// and silent after its first wait; from then on it spits a burst of 11 to 13 bubbles, one each time its spout
// swells, rests, and spits again, for as long as the part lives. Each bubble rises from the spout, drifts up
// to 119 to one side on its way to the template's second point and is up to 99 faster than the template. A
// burst's bubbling is heard when it starts with the heroine in the base's zone, and ends with the burst.
class TuPaoPaoJiZuoInLevel8ObsControl : public vuq::Creatable<TuPaoPaoJiZuoInLevel8ObsControl, BaseObsControl> {
public:
    using MapNeeds
        = mapneeds::Needs<mapneeds::Trigger<"paopaoName", PaoPaoInLevel8ObsControl>, mapneeds::Key<"jizuoType">>;
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"paopaoImag1">, lookneeds::Animation<"tuAnim">,
        lookneeds::Event<"endTuAnim">>;

    static constexpr int kHanging = 2;
    static constexpr float kLookSpeed = 3;
    static constexpr int kFewestInBurst = 11;
    static constexpr int kBurstSpread = 3;
    static constexpr int kDrift = 120;
    static constexpr int kExtraSpeed = 100;

    void initWithValueArr(engine::ValueMap& values) override;
    void startTuPaoPao();
    void tuPaoPaoCall();
    void setCanPlaySound(bool on) { canPlaySound = on; }

    const std::string& getSoundName() const { return soundName; }
    int getPaoPaoCount() const { return paopaoCount; }
    int getLeftPaoPaoNum() const { return leftPaoPaoNum; }
    bool getCanPlaySound() const { return canPlaySound; }

private:
    // Swells the spout for the next bubble; false when the look cannot, and the burst ends.
    bool swell();
    void emit();

    engine::Node* spout = nullptr;
    int jizuoType = 0;
    std::string paopaoName;
    std::string soundName;
    float beforeStartDelayTime = 0;
    float paopaodelayTime = 0;
    int paopaoCount = 0;
    int leftPaoPaoNum = 0;
    bool canPlaySound = false;
};

// Where a bubble base's bubbling is heard.
class PaoPaoSoundControlInLevel8ObsControl
    : public vuq::Creatable<PaoPaoSoundControlInLevel8ObsControl,
          PartnerSoundZone<TuPaoPaoJiZuoInLevel8ObsControl, ObsList::Solid, "paopaojizuoObsName">> { };
