#pragma once

#include "GUI/Puzzle/Mechanisms/CrankRule.h"
#include "GUI/Puzzle/Mechanisms/LookNeeds.h"
#include "GUI/Puzzle/PuzzleObses5/LiftCrankInLevel5.h"

#include <array>
#include <string>
#include <variant>

// Four flowers dragged into four pots, each pot wanting the flower of its colour. With every pot holding its
// own flower a crank shows itself, and turning it counter-clockwise raises the iron door ("tieMenName"). A
// flower never goes below where it started nor off the screen; one dropped on no empty pot flies home.
class ColorGameInLevel5ObsControl : public vuq::Creatable<ColorGameInLevel5ObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Solid<"tieMenName", ColorGameTieMenInLevel5ObsControl>>;
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"huaPenImag1">, lookneeds::Child<"huaPenImag2">,
        lookneeds::Child<"huaPenImag3">, lookneeds::Child<"huaPenImag4">, lookneeds::Child<"huaImag1">,
        lookneeds::Child<"huaImag2">, lookneeds::Child<"huaImag3">, lookneeds::Child<"huaImag4">,
        lookneeds::Child<"JiGuanNode/JiGuanImag">, lookneeds::Animation<"JiGuanShowAnim">,
        lookneeds::Event<"endJiGuanShow">>;
    static constexpr int kPots = 4;
    static constexpr int kPotTagBase = 100;
    static constexpr int kPotZ = 20;
    static constexpr int kFlowerZ = 30;
    static constexpr int kDraggedZ = 40;
    static constexpr int kPlantedZ = 10;
    static constexpr float kFlightSeconds = 0.2f;
    static constexpr const char* kPlantSound = "chahuaLevel5";
    static constexpr const char* kGearSound = "chilunLevel5";

    // In the order of the state's steps below.
    enum class Phase { Flowers, Showing, Crank, Done };

    void initWithValueArr(engine::ValueMap& values) override;
    void update(float dt) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

    Phase getPhase() const { return static_cast<Phase>(phase.index()); }
    // The flower in pot 1 to 4, 0 for none.
    int flowerInPot(int pot) const { return pot >= 1 && pot <= kPots ? potFlowers[pot - 1] : 0; }
    engine::Node* getFlower(int flower) const { return flower >= 1 && flower <= kPots ? flowers[flower - 1] : nullptr; }
    engine::Node* getPot(int pot) const { return pot >= 1 && pot <= kPots ? pots[pot - 1] : nullptr; }
    const CrankRule& getCrank() const { return crank; }

private:
    void panduanIsColorPassGame();
    void passColorGameCall();
    void crankShown();
    void drop(engine::Node* flower);
    bool onFlower(const engine::Node* flower, const engine::Touch* touch) const;
    static engine::Rect centredBox(const engine::Node* node);

    // Planting; the flower a touch holds, which follows the finger while the finger stays on it.
    struct Flowers {
        engine::Node* dragged = nullptr;
        bool following = false;
    };
    struct Showing { };
    struct Crank { };
    struct Done { };

    std::string doorName;
    std::variant<Flowers, Showing, Crank, Done> phase = Flowers{};
    // Children of the look; a missing one is logged and left out.
    std::array<engine::Node*, kPots> pots{};
    std::array<int, kPots> potFlowers{};
    std::array<engine::Node*, kPots> flowers{};
    std::array<engine::Vec2, kPots> flowerHomes{};
    std::array<int, kPots> flowerPlaces{};
    CrankRule crank{this, kGearSound, CrankRule::GripEdge::Inside, CrankRule::LetGo::AfterStep};
};
