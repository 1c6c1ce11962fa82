#pragma once

#include "GUI/Puzzle/Mechanisms/LookNeeds.h"
#include "GUI/Puzzle/Mechanisms/SlidingGate.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class ImageView;
}

// A panel of nine lamps, each switched on or off by a tap on it. Every lamp counts as off at first, whatever
// the look shows. When the lamps show the panel's target the panel locks for good and sets off its partner.
class LampGridInLevel5 : public BaseObsControl {
public:
    static constexpr int kLamps = 9;
    using Pattern = std::array<bool, kLamps>;
    using LookNeeds
        = lookneeds::Needs<lookneeds::Child<"BtnImag1">, lookneeds::Child<"BtnImag2">, lookneeds::Child<"BtnImag3">,
            lookneeds::Child<"BtnImag4">, lookneeds::Child<"BtnImag5">, lookneeds::Child<"BtnImag6">,
            lookneeds::Child<"BtnImag7">, lookneeds::Child<"BtnImag8">, lookneeds::Child<"BtnImag9">>;
    static constexpr const char* kLitPicture = "Map/map5/dj_2_2.png";
    static constexpr const char* kUnlitPicture = "Map/map5/dj_2_4.png";
    static constexpr const char* kSwitchSound = "dengpaoLevel5";

    explicit LampGridInLevel5(Pattern target)
        : target(target)
    { }

    void initWithValueArr(engine::ValueMap& values) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

    // Switches a lamp (by its tag, its number from 1) and judges the pattern.
    void touchChangeBtnImag(engine::ImageView* lamp);

    bool isLit(int lamp) const { return lamp >= 1 && lamp <= kLamps && lit[lamp - 1]; }
    bool isSolved() const { return solved; }
    // The lamp picture of a number from 1; null when the look lacks it.
    engine::ImageView* getLamp(int lamp) const;

protected:
    virtual void passGameCall() = 0;

private:
    void panDuanIsPass();

    Pattern target{};
    Pattern lit{};
    // The look's own pictures, in lamp order; a lamp the look lacks is null.
    std::array<engine::ImageView*, kLamps> lamps{};
    engine::ImageView* pressed = nullptr;
    bool solved = false;
};

// A box that stands unseen by the heroine until its lamp panel is solved; then it is solid and slides once
// along its path, with a scrape until the path ends.
class ShiTaiBtnGameShiTaiInLevel5ObsControl
    : public vuq::Creatable<ShiTaiBtnGameShiTaiInLevel5ObsControl, SlidingGateObsControl> {
public:
    static constexpr const char* kMoveSound = "xiaoxiangziMoveOutLevel5";

    ShiTaiBtnGameShiTaiInLevel5ObsControl()
        : Creatable(kMoveSound)
    { }

    void initWithValueArr(engine::ValueMap& values) override;
    // Solid from now on, and moving; a second call is ignored.
    void shiTaiBeEffected();
};

// A trapdoor she stands on until its lamp panel opens it: she falls through at the opening's "beOpend" event.
class JiGuanBtnGameBtnInLevel5ObsControl : public vuq::Creatable<JiGuanBtnGameBtnInLevel5ObsControl, BaseObsControl> {
public:
    using LookNeeds = lookneeds::Needs<lookneeds::Animation<"normalAnim">, lookneeds::Animation<"openAnim">,
        lookneeds::Animation<"closeAnim">, lookneeds::Event<"beOpend">, lookneeds::Event<"endClose">>;
    static constexpr const char* kOpenSound = "shuilaojiguanLevel5";

    enum class State { Closed, Opening, Open, Closing };

    void initWithValueArr(engine::ValueMap& values) override;
    // Opens a closed trapdoor; otherwise nothing. A look without the opening opens it at once.
    void opendiban();
    // Closes an open one; otherwise nothing.
    void closediban();

    State getState() const { return state; }

private:
    void opened();
    void closed();

    State state = State::Closed;
};

// The lamp panel that sets off the boxes ("shiTaiNames", solids separated by "|"). It is solid itself.
class ShiTaiBtnGameInLevel5ObsControl : public vuq::Creatable<ShiTaiBtnGameInLevel5ObsControl, LampGridInLevel5> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Solid<"shiTaiNames", ShiTaiBtnGameShiTaiInLevel5ObsControl>>;
    // Lamps 2 and 5 stay dark.
    static constexpr Pattern kTarget{true, false, true, true, false, true, true, true, true};

    ShiTaiBtnGameInLevel5ObsControl()
        : Creatable(kTarget)
    { }

    void initWithValueArr(engine::ValueMap& values) override;

protected:
    void passGameCall() override;

private:
    std::vector<std::string> boxNames;
};

// The lamp panel that opens the trapdoor ("dibanjiguanName"). Touching it does nothing.
class JiGuanBtnGameInLevel5ObsControl : public vuq::Creatable<JiGuanBtnGameInLevel5ObsControl, LampGridInLevel5> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Solid<"dibanjiguanName", JiGuanBtnGameBtnInLevel5ObsControl>>;
    // Lamps 5 and 6 stay dark.
    static constexpr Pattern kTarget{true, true, true, true, false, false, true, true, true};

    JiGuanBtnGameInLevel5ObsControl()
        : Creatable(kTarget)
    { }

    void initWithValueArr(engine::ValueMap& values) override;

protected:
    void passGameCall() override;

private:
    std::string trapdoorName;
};
