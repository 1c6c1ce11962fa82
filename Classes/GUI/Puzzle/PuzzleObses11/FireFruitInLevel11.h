#pragma once

#include "GUI/Puzzle/Mechanisms/LookNeeds.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"
#include "GUI/Puzzle/PuzzleObses11/CrocodilesInLevel11.h"
#include "GUI/Puzzle/PuzzleObses11/FireRockInLevel11.h"

#include <string>

// A fire fruit hanging over the fruit-eating crocodile. Its rock's fire makes it fall; at the end of the fall
// it calls the crocodile over to eat it. It never meets the heroine. A revive at its own save point shows it
// hanging again, though nothing makes it fall a second time.
class HuoYanGuoShiInLevel11ObsControl : public vuq::Creatable<HuoYanGuoShiInLevel11ObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Solid<"eyuObsName", HuoYanGuoShiEYuInLevel11ObsControl>>;
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"GuoShiYeZiImage">, lookneeds::Animation<"normalAnim">,
        lookneeds::Animation<"zhunbeixialuoAnim">, lookneeds::Animation<"xialuoAnim">,
        lookneeds::Event<"startFallDown">, lookneeds::Event<"endMoveDown">>;

    static constexpr const char* kFallSound = "shuiGuoFallDownLevel9";
    // It trembles this long before it drops, and is eaten this long after it lands.
    static constexpr float kTrembleSeconds = 0.7f;
    static constexpr float kEatenAfter = 2.2f;

    void initWithValueArr(engine::ValueMap& values) override;
    // The fruit's picture, where the look's animations carry it.
    engine::Vec2 getNowPos() override;
    engine::Rect getCollisionRectByPosition(const engine::Vec2& position) override;

    void shuiGuoNormalAnim();
    void shuiGuoFallDownAnim();

    engine::Node* getFruit() const { return fruit; }

private:
    void landed();

    engine::Node* fruit = nullptr;
    std::string crocodileName;
};

// A rock whose one nozzle sprays fire; a box in the fire's way kills until the nozzle is first turned away.
// Each tap turns the nozzle a quarter turn clockwise; the third turn sets the fruit falling, and the rock
// turns no more. The rock itself burns at a touch.
class DianJiGuoShiPenHuoShiInLevel11ObsControl
    : public vuq::Creatable<DianJiGuoShiPenHuoShiInLevel11ObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Solid<"huoyanguoshiObsName", HuoYanGuoShiInLevel11ObsControl>,
        mapneeds::Trigger<"needFindName", HuoYanPengZhuangInLevel11ObsControl>>;
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"PenHuoShiNode">, lookneeds::Animation<"chixuAnim">,
        lookneeds::Animation<"xiaoshiAnim">, lookneeds::Animation<"chuxianAnim">>;

    static constexpr float kTurnSeconds = 0.5f;
    static constexpr float kQuarterTurn = 90;
    // The turn that reaches the fruit; the rock takes no tap after it.
    static constexpr int kLastTurn = 3;

    void initWithValueArr(engine::ValueMap& values) override;
    void PenHuoKouRotaAct();
    void guoshistartdown();

    int getTurns() const { return turns; }
    engine::Node* getNozzle() const { return nozzle; }

private:
    void turned();

    engine::Node* nozzle = nullptr;
    int turns = 0;
    std::string fruitName;
    std::string boxName;
};
