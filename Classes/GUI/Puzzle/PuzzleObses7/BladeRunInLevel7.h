#pragma once

#include "GUI/Puzzle/Mechanisms/LookNeeds.h"
#include "GUI/Puzzle/Mechanisms/SoundZone.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

#include <array>
#include <string>
#include <vector>

// A great blade hung from the ceiling. Started, it waits its delay ("delayBeforeMoveTime"), swings out to
// -60 degrees and then swings from side to side for good, six seconds a period, with a swish in each half
// swing that its sound zone lets her hear. Its touch kills, once until the next check point; nothing stops
// it. One with "startRunBegin" 1 swings from the moment it is set up.
class YaoBaiDaoInLevel7ObsControl : public vuq::Creatable<YaoBaiDaoInLevel7ObsControl, BaseObsControl> {
public:
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"dadaoNode/lineImag/dadaoImag">>;

    enum class State { Still, Waiting, Swinging };

    static constexpr float kSwingTo = 60;
    static constexpr float kFirstStrokeSeconds = 3;
    static constexpr float kHalfSwingSeconds = 3;
    static constexpr float kSwingEase = 2;
    static constexpr float kSwishAfter = 1;
    static constexpr int kStartsAtLoad = 1;
    static constexpr const char* kSwishSound = "dadaoLevel7";

    void initWithValueArr(engine::ValueMap& values) override;
    // The start order; a blade already waiting or swinging is logged and goes on as it was.
    void startRun();
    void playDaDaoAnim();
    void setCanPlaySound(bool on) { canPlaySound = on; }
    // Where the blade's picture is, in the space the runner tests it in.
    engine::Vec2 getNowPos() override;
    // The blade's size, upright, centred on the point.
    engine::Rect getCollisionRectByPosition(const engine::Vec2& position) override;

    State getState() const { return state; }
    engine::Node* getPivot() const { return pivot; }
    bool getCanPlaySound() const { return canPlaySound; }
    float getStartDelay() const { return startDelay; }

private:
    void swish();

    State state = State::Still;
    engine::Node* pivot = nullptr;
    engine::Node* blade = nullptr;
    engine::Size bladeSize;
    float startDelay = 0;
    bool canPlaySound = false;
};

// Where a blade's swish is heard: while she is inside it.
class DaDaoSoundControlInLevel7ObsControl
    : public vuq::Creatable<DaDaoSoundControlInLevel7ObsControl,
          PartnerSoundZone<YaoBaiDaoInLevel7ObsControl, ObsList::Trigger, "dadaoObsName">> { };

// A stone panel of four rune slots on the wall. A tap opens it; the player drags each of the four runes onto
// the slot of its own number (within 10 either way), a wrong drop sliding back. The fourth right drop closes
// the panel and starts every blade it names ("DaDaoNames").
class StartDaDaoRunGameInLevel7ObsControl : public vuq::Creatable<StartDaDaoRunGameInLevel7ObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Trigger<"DaDaoNames", YaoBaiDaoInLevel7ObsControl>>;
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"bgImag/fuwenImag1">, lookneeds::Child<"bgImag/fuwenImag2">,
        lookneeds::Child<"bgImag/fuwenImag3">, lookneeds::Child<"bgImag/fuwenImag4">,
        lookneeds::Child<"bgImag/correctFuWenImag1">, lookneeds::Child<"bgImag/correctFuWenImag2">,
        lookneeds::Child<"bgImag/correctFuWenImag3">, lookneeds::Child<"bgImag/correctFuWenImag4">,
        lookneeds::Animation<"showAnim">, lookneeds::Animation<"hideAnim">, lookneeds::Event<"endShow">,
        lookneeds::Event<"endHide">>;

    enum class State { Closed, Opening, Open, Closing, Finished };

    static constexpr int kRuneCount = 4;
    static constexpr float kSlotReach = 10;
    static constexpr float kRuneMoveSeconds = 0.1f;
    static constexpr const char* kOpenSound = "startdadaoGameXiaLaLevel7";
    static constexpr const char* kPickSound = "touchStartDaDaoGameTuXingLevel7";
    static constexpr const char* kRightSound = "imagCorrectStartDaDaoLevel7";
    static constexpr const char* kWrongSound = "imagErrorStartDaDaoLevel7";
    static constexpr const char* kCloseSound = "startdadaoUpLevel7";

    void initWithValueArr(engine::ValueMap& values) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

    bool isPassGame() const;
    void passGameCall();

    State getState() const { return state; }
    // Runes and slots 1 to 4.
    engine::Node* getRune(int number) const { return runes[number - 1]; }
    engine::Node* getSlot(int number) const { return slots[number - 1]; }
    bool isPlaced(int number) const { return placed[number - 1]; }

private:
    void dropRune();

    State state = State::Closed;
    std::vector<std::string> bladeNames;
    engine::Node* panel = nullptr;
    std::array<engine::Node*, kRuneCount> runes{};
    std::array<engine::Node*, kRuneCount> slots{};
    std::array<bool, kRuneCount> placed{};
    std::array<engine::Vec2, kRuneCount> runeStarts{};
    // The rune in the finger, 1 to 4, or 0.
    int dragged = 0;
};
