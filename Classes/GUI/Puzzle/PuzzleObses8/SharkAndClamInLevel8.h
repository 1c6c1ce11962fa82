#pragma once

#include "Core/Ref.h"
#include "GUI/Puzzle/Mechanisms/LookNeeds.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"
#include "GUI/Puzzle/PuzzleRole.h"

#include <string>

// A shark that waits, harmless, at its place until she passes its start node; then it chases her middle, each
// axis at its own speed, and kills at a touch. After her death it follows on harmlessly until a revive at its
// own check point sends it back, hidden. A clam that shuts on it kills it for good.
class ShaRenYuInLevel8ObsControl : public vuq::Creatable<ShaRenYuInLevel8ObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Key<"moveSpeedx">, mapneeds::Key<"moveSpeedy">>;
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"yuNode">, lookneeds::Animation<"normalAnim">>;

    enum class State { Waiting, Chasing, Dead };

    // The fish's turn, clockwise in degrees within [0, 360), for a heading; the fish is mirrored upright
    // between 90 and 270.
    static float headingOf(const engine::Vec2& towards);
    static bool mirroredAt(float heading) { return heading >= 90 && heading <= 270; }

    void initWithValueArr(engine::ValueMap& values) override;
    engine::Vec2 getNowPos() override;
    engine::Rect getCollisionRectByPosition(const engine::Vec2& position) override;
    void update(float dt) override;

    void sharenyuStartMove();
    void sharenyuToInitState();
    void killedByBeiKe();

    State getState() const { return state; }
    engine::Node* getFish() const { return fish; }

private:
    State state = State::Waiting;
    engine::WeakPtr<PuzzleRole> quarry;
    engine::Vec2 startPos;
    float speedX = 0;
    float speedY = 0;
    engine::Node* fish = nullptr;
};

// The node whose first touch sets the shark on her; a revive at its own check point arms it again.
class ShaRenYuStartNodeInLevel8ObsControl : public vuq::Creatable<ShaRenYuStartNodeInLevel8ObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Trigger<"sharenyuName", ShaRenYuInLevel8ObsControl>>;

    void initWithValueArr(engine::ValueMap& values) override;

private:
    std::string sharenyuName;
};

// A giant clam she can stand on, open or shut. A tap on its upper shell shuts it, and a shark inside its kill
// area at that moment dies; a tap on the shut clam opens it again, unless she stands on it.
class StopYuBeiKeInLevel8ObsControl : public vuq::Creatable<StopYuBeiKeInLevel8ObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Trigger<"sharenyuname", ShaRenYuInLevel8ObsControl>>;
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"beikeNode/upImag">, lookneeds::Child<"openImag">,
        lookneeds::Child<"colseImag">, lookneeds::Child<"baseImag">, lookneeds::Child<"killYuImag">>;

    enum class State { Open, Closing, Closed, Opening };

    static constexpr float kOpenAngle = -70;
    static constexpr float kClosedAngle = 8;
    static constexpr float kTurnSeconds = 0.1f;
    static constexpr const char* kSound = "beikeopenLevel8";

    void initWithValueArr(engine::ValueMap& values) override;
    engine::Vec2 getNowPos() override;
    engine::Rect getCollisionRectByPosition(const engine::Vec2& position) override;
    void notCollisionWithRoleCall(float dt) override;
    bool onTouchBegan(engine::Touch* touch) override;

    void judgeKillTheShaRenYu();

    State getState() const { return state; }
    engine::Node* getUpperShell() const { return upperShell; }

private:
    // Shut, or shut and opening: the state changes when a turn of the shell ends.
    bool isShut() const { return state == State::Closed || state == State::Opening; }
    // The box of the clam as it stands: the open or the shut one.
    engine::Node* box() const;
    void turnShell(float angle, State turning, State then);

    engine::Node* upperShell = nullptr;
    engine::Node* openBox = nullptr;
    engine::Node* closedBox = nullptr;
    engine::Node* killArea = nullptr;
    State state = State::Open;
    bool heroineOnTop = false;
    std::string sharenyuname;
};
