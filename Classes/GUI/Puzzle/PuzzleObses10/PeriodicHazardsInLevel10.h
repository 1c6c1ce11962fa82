#pragma once

#include "GUI/Puzzle/Mechanisms/CyclingHazard.h"
#include "GUI/Puzzle/Mechanisms/HitPictures.h"
#include "GUI/Puzzle/Mechanisms/LookNeeds.h"
#include "GUI/Puzzle/Mechanisms/SoundZone.h"

// A long-legged bird that jumps again and again; its legs and body, wherever the jump carries them, kill.
// Out of her hearing it stays where its jump ended until the next one.
class ChangTuiNiaoInLevel10ObsControl : public vuq::Creatable<ChangTuiNiaoInLevel10ObsControl, CyclingHazard> {
public:
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"NiaoNode/niaoColImag">, lookneeds::Animation<"normalAnim">,
        lookneeds::Animation<"tiaoAnim">, lookneeds::Event<"endUpInTiaoAnim">, lookneeds::Event<"endTiaoAnim">>;

    static constexpr const char* kRiseSound = "longBirdUpLevel10";
    static constexpr const char* kLandingSound = "longBirdDownLevel10";

    ChangTuiNiaoInLevel10ObsControl()
        : Creatable(Rules{"NiaoNode/niaoColImag", hitpicture::AnchoredBox::Hang::FromBottomCentre, "tiaoAnim",
            kRiseSound, "endUpInTiaoAnim", kLandingSound, "endTiaoAnim", Rest::WhenHeard})
    { }
};

// A branch that swings down across the path and back up again and again; its end kills.
class ShuZhiInLevel10ObsControl : public vuq::Creatable<ShuZhiInLevel10ObsControl, CyclingHazard> {
public:
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"bitiImag3/bitiColImag">, lookneeds::Animation<"normalAnim">,
        lookneeds::Animation<"dowmAnim">, lookneeds::Event<"endDownInDownAnim">, lookneeds::Event<"endDownAnim">>;

    static constexpr const char* kDownSound = "biTiDownLevel10";
    static constexpr const char* kUpSound = "biTiUpLevel10";

    ShuZhiInLevel10ObsControl()
        : Creatable(Rules{"bitiImag3/bitiColImag", hitpicture::AnchoredBox::Hang::AroundCentre, "dowmAnim", kDownSound,
            "endDownInDownAnim", kUpSound, "endDownAnim", Rest::Always})
    { }
};

// A swing whose plank sways for ever from its start delay on; she stands on the plank and rides it. It
// never kills.
class QiuQianInLevel10ObsControl : public vuq::Creatable<QiuQianInLevel10ObsControl, BaseObsControl> {
public:
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"qiuqian/muBanImag/muBanColImag">,
        lookneeds::Animation<"normalAnim">, lookneeds::Animation<"yaoHuangAnim">, lookneeds::Event<"playSound">>;

    static constexpr const char* kSwaySound = "qiuQianBaiDongLevel10";

    void initWithValueArr(engine::ValueMap& values) override;
    engine::Vec2 getNowPos() override { return plank.nowPos(this); }
    engine::Rect getCollisionRectByPosition(const engine::Vec2& position) override { return plank.rectAt(position); }

    void startYaoHuang();
    bool getCanPlaySound() const;

private:
    hitpicture::AnchoredBox plank;
    float soundDistance = 0;
};

// The swamp's unseen area: its loop ("zhaoZeSound<zhaozeTag>") sounds while she is inside it, and stops as
// she leaves or dies.
class DuZhaoSoundAreaInLevel10ObsControl : public vuq::Creatable<DuZhaoSoundAreaInLevel10ObsControl, LoopSoundZone> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Key<"zhaozeTag">>;

    DuZhaoSoundAreaInLevel10ObsControl()
        : Creatable("zhaozeTag", "zhaoZeSound", AfterTheResult::Heard)
    { }
};
