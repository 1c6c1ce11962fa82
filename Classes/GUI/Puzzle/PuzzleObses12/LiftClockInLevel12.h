#pragma once

#include "GUI/Puzzle/Mechanisms/ClockFace.h"
#include "GUI/Puzzle/Mechanisms/LookNeeds.h"
#include "GUI/Puzzle/Mechanisms/MapNeeds.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

#include <array>
#include <string>
#include <vector>

// A platform of the lift clock: it rises to its high place or sinks back to its low one when the clock
// says so, but never while she stands on it. She lands on it from above and passes it from below and the
// sides.
class ShiZhongSiLuDiInLevel12ObsControl : public vuq::Creatable<ShiZhongSiLuDiInLevel12ObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Key<"upSpeed">, mapneeds::Key<"downSpeed">>;

    static constexpr float kStartDelay = 0.2f;

    void initWithValueArr(engine::ValueMap& values) override;
    ColStruct colWithRole(PuzzleRole* role, const engine::Vec2& next) override;
    void notCollisionWithRoleCall(float dt) override;

    bool getDownCol() const { return heroineOnIt; }
    void moveUpAct();
    void movedownAct();

    const engine::Vec2& lowPosition() const { return low; }
    const engine::Vec2& highPosition() const { return high; }

private:
    void travelTo(const engine::Vec2& place, float speed);

    engine::Vec2 low;
    engine::Vec2 high;
    float upSpeed = 0;
    float downSpeed = 0;
    bool heroineOnIt = false;
};

// A clock with only an hour hand, driving four lift platforms. The dial turned back uncovers the hand; each
// time the hand, turned clockwise, enters the next quarter, one platform rises and the one raised before
// sinks, the scene shaking and the clock resting meanwhile.
class ShiZhongInLevel12ObsControl : public vuq::Creatable<ShiZhongInLevel12ObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Solid<"relationObses", ShiZhongSiLuDiInLevel12ObsControl>>;
    using LookNeeds = ClockFace::OwnLookNeeds;

    enum class Phase { Dial, Hand };

    static constexpr int kPlatformCount = 4;
    static constexpr float kHandStart = -90;
    // How long a platform's move keeps the scene shaking and the clock from taking touches.
    static constexpr float kMoveRestSeconds = 2.3f;

    void initWithValueArr(engine::ValueMap& values) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void update(float dt) override;

    void setTheFenZhenRotation(float rotation);
    void biaoZhiZhenChuXian();

    Phase getPhase() const { return phase; }
    int getQuarter() const { return quarter; }
    bool isRaised(int index) const { return raised.at(index); }
    const ClockFace& getFace() const { return face; }

private:
    void stepQuarter(int chosen);
    void restWhileMoving();

    ClockFace face;
    Phase phase = Phase::Dial;
    int quarter = 12;
    std::array<bool, kPlatformCount> raised{};
    std::vector<std::string> platformNames;
};
