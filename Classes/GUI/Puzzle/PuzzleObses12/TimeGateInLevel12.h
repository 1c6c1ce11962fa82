#pragma once

#include "GUI/Puzzle/Mechanisms/ClockFace.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/LookNeeds.h"
#include "GUI/Puzzle/Mechanisms/MapNeeds.h"
#include "GUI/Puzzle/PuzzleObses12/ClockPlatformInLevel12.h"
#include "GUI/Puzzle/PuzzleObses12/WitchGroupInLevel12.h"

#include <array>
#include <optional>
#include <string>
#include <variant>

// The time gate: six picture pieces put together uncover a clock, whose dial and minute hand wound back a
// whole turn send the snail away; the lock then dragged onto the gate opens it. At the gate the witch shows
// herself with the girl and talks; her gem, tapped, drops, and dragged onto its place drives her off and
// sends the clock-face platform on.
class ShiKongMenInLevel12ObsControl : public vuq::Creatable<ShiKongMenInLevel12ObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Solid<"needFindName", ZhongBiaoLuDiInLevel12ObsControl>>;
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"BaseNode/Img1">, lookneeds::Child<"BaseNode/YCImg1">,
        lookneeds::Child<"BaseNode/Img2">, lookneeds::Child<"BaseNode/Img3">, lookneeds::Child<"BaseNode/Img4">,
        lookneeds::Child<"BaseNode/Img5">, lookneeds::Child<"BaseNode/Img6">, lookneeds::Child<"BaseNode/Img7">,
        lookneeds::Child<"BaseNode/YCImg2">, lookneeds::Child<"BaseNode/YCImg3">, lookneeds::Child<"BaseNode/YCImg4">,
        lookneeds::Child<"BaseNode/YCImg5">, lookneeds::Child<"BaseNode/YCImg6">, lookneeds::Child<"BaseNode/YCImg7">,
        lookneeds::Child<"BaseNode/CompImg">, lookneeds::Child<"BaseNode/ImgLock">,
        lookneeds::Child<"BaseNode/YCImgLock">, lookneeds::Child<"BaseNode/KaiMenImg">,
        lookneeds::Child<"BaseNode/WoNiuNode">, lookneeds::Child<"BaseNode/ZhongBiaoNode">,
        lookneeds::Child<"BaseNode/NvWuNode1">, lookneeds::Child<"BaseNode/NvWuNode/MuDiDiImg">,
        lookneeds::Child<"BaseNode/NvWuNode/DiaoXiaNode">, lookneeds::Child<"BaseNode/GuangImage">>;

    static constexpr int kPieces = 6;

    // The steps in the order they are played. The six pieces are put together, a touch holding one by its index.
    // (Value-initialised as the first step: no default member initialisers here.)
    struct Picture {
        std::optional<int> held;
        int placed;
    };
    // The clock's dial is turned open.
    struct Dial { };
    // The minute hand is wound back a whole turn.
    struct MinuteHand { };
    // The lock is dragged onto the gate while a touch holds it.
    struct Lock {
        bool held = false;
    };
    // The open gate waits for her at the trigger, then for the tap on the witch's gem.
    struct WitchAwaited { };
    // The gem is dragged onto its place.
    struct Gem { };
    // The witch has flown off and the platform moves.
    struct Done { };
    using Step = std::variant<Picture, Dial, MinuteHand, Lock, WitchAwaited, Gem, Done>;
    // The number each step goes by, in the order above; the trigger reads it.
    static constexpr std::array<int, std::variant_size_v<Step>> kStepNumbers{2, 0, 1, 3, 4, 5, 6};
    // A piece's tag from this on says it lies in its slot.
    static constexpr int kPlacedTag = 10;
    static constexpr float kFullCircleBack = -360;
    static constexpr const char* kSnailLayout = "Map/map12/0.ShiKongWoNiuInLevel12Node.csb";
    // The snail's layout: the gate takes touches again only at the end of its walk.
    using SnailLookNeeds = lookneeds::Needs<lookneeds::Animation<"putongAnim">, lookneeds::Animation<"yizouAnim">,
        lookneeds::Event<"endyizou">>;
    static constexpr float kWitchAfter = 0.5f;
    static constexpr float kSnapSeconds = 0.15f;
    static constexpr float kBackSeconds = 0.1f;
    static constexpr float kLockOpensAfter = 1.0f;
    static constexpr float kGateFadeSeconds = 2.0f;
    static constexpr float kFlashSeconds = 0.1f;
    static constexpr float kWitchFadeSeconds = 2.0f;
    static constexpr uint8_t kWitchDim = 180;
    static constexpr float kWitchStepsInAfter = 1.0f;
    static constexpr engine::Vec2 kWitchStepsIn{227.2f, 0};
    static constexpr engine::Vec2 kFirstTalkAt{113.6f, 192};
    static constexpr float kGemDropSeconds = 0.1f;
    static constexpr float kFullFadeSeconds = 0.5f;
    static constexpr engine::Vec2 kSecondTalkAt{-56.8f, 224};
    static constexpr engine::Vec2 kWitchFliesOff{1500, 0};
    static constexpr float kFlightSeconds = 2.5f;

    ShiKongMenInLevel12ObsControl();

    void initWithValueArr(engine::ValueMap& values) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void update(float dt) override;

    int getStepNum() const { return kStepNumbers[step.index()]; }
    template <class S> bool isIn() const { return std::holds_alternative<S>(step); }
    void NvWuChuXian();
    // The picture's test, by its name in the game's rules: six pieces placed answer yes and start the count again.
    bool isPinHeWanChen();
    void biaoZhiZhenChuXian();
    void setTheFenZhenRotation(float rotation);
    void ChuangJianNvWu();
    // The snail's timeline: once it has walked off the gate takes touches again.
    void woniuFrameCall(engine::Frame* frame);

    const ClockFace& getFace() const { return face; }
    WitchGroup& getWitchGroup() { return witchGroup; }
    engine::Node* getPiece(int index) const { return pieces[index]; }
    engine::Node* getSlot(int index) const { return slots[index]; }
    engine::Node* getLock() const { return lock; }
    engine::Node* getLockSlot() const { return lockSlot; }
    engine::Node* getGemPlace() const { return gemPlace; }
    engine::Node* getOpenGate() const { return openGate; }
    engine::Node* getCompleted() const { return completed; }

private:
    void beganPicture(Picture& picture, engine::Touch* touch);
    void movedPicture(Picture& picture, engine::Touch* touch);
    void endedPicture(Picture& picture);
    void movedLock(Lock& held, engine::Touch* touch);
    void endedLock(Lock& held, engine::Touch* touch);
    void gemTapped();
    void movedGem(engine::Touch* touch);

    Step step;
    ClockFace face;
    WitchGroup witchGroup;
    LayoutWithTimeline clock;
    LayoutWithTimeline snail;
    FrameCall snailEvents;
    // Nodes of the gate's own look.
    std::array<engine::Node*, kPieces> pieces{};
    std::array<engine::Node*, kPieces> slots{};
    std::array<engine::Vec2, kPieces> pieceStarts{};
    engine::Node* wholePiece = nullptr;
    engine::Node* wholeSlot = nullptr;
    engine::Node* completed = nullptr;
    engine::Node* lock = nullptr;
    engine::Node* lockSlot = nullptr;
    engine::Node* openGate = nullptr;
    engine::Node* gemPlace = nullptr;
    engine::Node* flash = nullptr;
    engine::Vec2 lockStart;
    engine::Vec2 gemDrop;
    std::string platformName;
};

// The unseen place before the opened gate where the witch shows herself, once the gate waits for her.
class ShiKongMenStartNodeInLevel12ObsControl
    : public vuq::Creatable<ShiKongMenStartNodeInLevel12ObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Trigger<"needFindName", ShiKongMenInLevel12ObsControl>>;

    void initWithValueArr(engine::ValueMap& values) override;
    void colRoleCall();

private:
    std::string gateName;
};
