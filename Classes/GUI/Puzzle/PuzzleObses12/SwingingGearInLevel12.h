#pragma once

#include "GUI/Puzzle/Mechanisms/LookNeeds.h"
#include "GUI/Puzzle/Mechanisms/MapNeeds.h"
#include "GUI/Puzzle/Mechanisms/PictureHazard.h"
#include "GUI/Puzzle/PuzzleObses12/HourglassInLevel12.h"

#include <string>
#include <vector>

// A deadly gear that spins while it swings on its chain; the hourglass switch that names it freezes it and
// sets it going again.
class BaiDongChiLunInLevel12ObsControl
    : public vuq::Creatable<BaiDongChiLunInLevel12ObsControl, PictureHazardObsControl> {
public:
    using LookNeeds
        = lookneeds::Needs<lookneeds::Child<"Node_1/Image_2/Image_3/bitiColImag">, lookneeds::Animation<"baidongAnim">>;

    // Two whole turns a second, clockwise.
    static constexpr float kSpinSeconds = 0.5f;

    void initWithValueArr(engine::ValueMap& values) override;

    void startBaiDongAnim();
    // The swing and the spin stop where they are. The spin is taken away rather than the node paused, so
    // that the game's resume of the whole stage after its pause board leaves the gear frozen.
    void pauseBaiDongAnim();
    void resumeBaiDongAnim();

    bool isHeld() const { return motion == Motion::Held; }
    engine::Node* getSpinner() const { return spinner; }

private:
    // Going: it swings and spins as its look and its delay say; held by its hourglass: both stand still.
    enum class Motion { Going, Held };

    void spin();

    // The spinning picture of the gear's own look.
    engine::Node* spinner = nullptr;
    Motion motion = Motion::Going;
};

// An hourglass whose tap stops its sand and every gear it names, and whose next tap sets them all going
// again from where they stood.
class BaiDongChiLunKongZhiQiInLevel12ObsControl
    : public vuq::Creatable<BaiDongChiLunKongZhiQiInLevel12ObsControl, HourglassObsControl> {
public:
    using MapNeeds
        = mapneeds::Needs<mapneeds::Optional<mapneeds::Trigger<"relationObses", BaiDongChiLunInLevel12ObsControl>>>;

    void initWithValueArr(engine::ValueMap& values) override;

private:
    void toggle();

    std::vector<std::string> gearNames;
};
