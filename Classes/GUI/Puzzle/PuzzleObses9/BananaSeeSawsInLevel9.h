#pragma once

#include "GUI/Puzzle/Mechanisms/LookNeeds.h"
#include "GUI/Puzzle/Mechanisms/SinkingPlatform.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

#include <optional>
#include <string>

// A banana board on a pivot that tilts, a little every frame, towards the side she stands on and carries her
// along its slanting top, creaking while it turns; when she leaves it, it swings back level in a second.
// Only her feet and her head count: her feet on the board stand her on its outline, her head in it bumps her
// down under it. The two bananas differ in their creak and in when a landing stops the swing back.
class BananaSeeSaw : public BaseObsControl {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Key<"rotaRate">, mapneeds::Key<"rotaRange">>;
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"xiangjiaoNode/xiangJiaoColImag">>;

    // The gap left between her and the board's outline.
    static constexpr float kClearance = 0.5f;
    // A turn below this is no turn: the creak stops.
    static constexpr float kStillTurn = 0.001f;
    static constexpr float kSwingBackSeconds = 1;

    void initWithValueArr(engine::ValueMap& values) override;
    engine::Rect getCollisionRectByPosition(const engine::Vec2& position) override;
    ColStruct colWithRole(PuzzleRole* role, const engine::Vec2& next) override;
    engine::Vec2 getMoveInDis(PuzzleRole* role) override;
    void notCollisionWithRoleCall(float dt) override;
    void roleDiedCall() override { stopCreak(); }

    // The y of the line through `a` and `b` at `x`, truncated to two decimals; none for an upright line.
    static std::optional<float> getPosYByPosXInTwoPosLine(float x, const engine::Vec2& a, const engine::Vec2& b);

    engine::Node* getBoard() const { return board; }
    bool isStanding() const { return standing; }
    const std::string& getCreakName() const { return creakName; }

protected:
    // Whether the landing itself (rather than the collision callback after it) stops the swing back.
    virtual bool landingStopsSwing() const = 0;
    // What a contact other than a landing does to the creak.
    virtual bool bumpStopsCreak() const = 0;

    std::string creakName;

private:
    void startStanding();
    void tilt(PuzzleRole* role);
    void stopCreak();
    // Her points carried from her parent's space to the hit picture's, or back.
    engine::Vec2 ontoBoard(PuzzleRole* role, const engine::Vec2& p) const;
    engine::Vec2 offBoard(PuzzleRole* role, const engine::Vec2& p) const;
    // The highest or lowest crossing of the board's outline with the upright line through x, starting at y.
    float outlineCrossing(PuzzleRole* role, float x, float y, bool fromBelow) const;

    float rotaRate = 0;
    engine::Node* board = nullptr;
    engine::Node* boardBox = nullptr;
    engine::Vec2 landing;
    engine::Vec2 landingOnBoard;
    bool riding = false;
    float rotaRange = 0;
    bool standing = false;
};

// The balance banana: its creak is "xiangjiaoXieLevel9_<soundTag>", which a bump from below also stops.
class PinghengxiangjiaoInLevel9ObsControl : public vuq::Creatable<PinghengxiangjiaoInLevel9ObsControl, BananaSeeSaw> {
public:
    using MapNeeds = mapneeds::Needs<BananaSeeSaw::MapNeeds, mapneeds::Key<"soundTag">>;

    void initWithValueArr(engine::ValueMap& values) override;

protected:
    bool landingStopsSwing() const override { return false; }
    bool bumpStopsCreak() const override { return true; }
};

// The beak banana, whose landing stops its swing back at once.
class YingZuiXiangJiaoInLevel9ObsControl : public vuq::Creatable<YingZuiXiangJiaoInLevel9ObsControl, BananaSeeSaw> {
public:
    YingZuiXiangJiaoInLevel9ObsControl() { creakName = "yingtouXiangJiaoXieLevel9"; }

protected:
    bool landingStopsSwing() const override { return true; }
    bool bumpStopsCreak() const override { return false; }
};

// A floating log that sinks under her to "minPosy" and rises back to where it floated when she steps off or
// a check point puts things back.
class PiaofuwuInLevel9ObsControl : public vuq::Creatable<PiaofuwuInLevel9ObsControl, SinkingPlatformObsControl> {
public:
    using MapNeeds
        = mapneeds::Needs<mapneeds::Key<"moveDownSpeed">, mapneeds::Key<"moveUpSpeed">, mapneeds::Key<"minPosy">>;

    PiaofuwuInLevel9ObsControl()
        : Creatable(SinkingPlatformObsControl::Rule{"moveDownSpeed", "moveUpSpeed", "minPosy", nullptr, true})
    { }
};
