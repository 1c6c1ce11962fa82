#pragma once

#include "GUI/Puzzle/Obstacles/MoveObsControl.h"

#include <string>

class UpDownStoneStartMoveInLevel3ObsControl;

// A stone that a trigger raises once along its path. Once it rests (or from the start, when no trigger
// raises it) it sinks while the heroine stands on it, without limit, and rises back to its resting height when
// she steps off; its picture dips a little under her feet.
class UpDownStoneInLevel3ObsControl : public vuq::Creatable<UpDownStoneInLevel3ObsControl, MoveObsControl> {
public:
    using MapNeeds
        = mapneeds::Needs<MoveObsControl::MapNeeds, mapneeds::Key<"stoneUpSpeedy">, mapneeds::Key<"stoneDownSpeedy">,
            mapneeds::Optional<mapneeds::Trigger<"startMoveUpNodeName", UpDownStoneStartMoveInLevel3ObsControl>>>;
    static constexpr float kPictureDip = -5;

    void initWithValueArr(engine::ValueMap& values) override;
    void otherRelationWithRoleInUpdate(float dt) override;
    void updateChange(float dt) override;

    void beEffected();

    // Whether its path lets it make the one rise a trigger waits for.
    bool canRise() const { return moveType == MOVE_TYPE_ONCE && canMove(); }
    const std::string& getStartNodeName() const { return startNodeName; }
    const engine::Vec2& getRestPos() const { return restPos; }
    bool getIsSinkActive() const { return isSinkActive; }
    bool getIsRoleOnTop() const { return isRoleOnTop; }

private:
    void moveEnded();

    std::string startNodeName;
    float riseSpeed = 0;
    float sinkSpeed = 0;
    engine::Vec2 restPos;
    engine::Vec2 imageRestPos;
    bool isRoleOnTop = false;
    bool isSinkActive = false;
};
