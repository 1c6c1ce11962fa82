#pragma once

#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

#include <string>

class PassLevelJiTanObsControl;

// What a guide trigger's "guideType" means.
enum EGuideType : int {
    // Shown only until the stage has been won once.
    GUIDE_FIRST_PLAY = 2,
};

// The guide trigger ("GuideNode"): on first contact it hands its guide step to the runner, which decides
// what the step means; the step that ends a level lights the altar through `makeJiTanEffected`. A first-play
// guide of a stage already won starts switched off.
class GuideNodeObsControl : public vuq::Creatable<GuideNodeObsControl, BaseObsControl> {
public:
    // Its step is all it hands the runner; the altar is named only by the trigger that ends a level.
    using MapNeeds = mapneeds::Needs<mapneeds::Key<"guideTag">,
        mapneeds::Optional<mapneeds::Trigger<"jitanName", PassLevelJiTanObsControl>>>;
    void initWithValueArr(engine::ValueMap& values) override;
    // Lights the altar of `jitanName` in the trigger list.
    void makeJiTanEffected();

    // Where the level-1 runner opens its guide dialogues, in map coordinates.
    const engine::Vec2& getDreamPos() const { return dreamPos; }
    // Where the level-1 runner puts its tap hint, in the coordinates of the level node its camera moves.
    const engine::Vec2& getHandPos() const { return handPos; }
    const std::string& getJitanName() const { return jitanName; }

private:
    engine::Vec2 dreamPos;
    engine::Vec2 handPos;
    int guideTag = 0;
    int guideType = 0;
    std::string jitanName;
};
