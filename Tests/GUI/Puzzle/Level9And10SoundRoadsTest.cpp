// Which sounds of the jungle and the forest are still heard once the result form is up: every mechanism of
// levels 9 and 10 plays straight to the sound manager, so the result form silences none of them, but for the
// arrow tower's shot, which goes through the stage and is silent under it.

#include "MechanismStageSupport.h"
#include "RecordingStage.h"

#include "GUI/Puzzle/PuzzleObses10/BalanceScaleInLevel10.h"
#include "GUI/Puzzle/PuzzleObses10/ElephantLeverInLevel10.h"
#include "GUI/Puzzle/PuzzleObses10/SpikesInLevel10.h"
#include "GUI/Puzzle/PuzzleObses9/ArrowTowerInLevel9.h"
#include "GUI/Puzzle/PuzzleObses9/FaceTilesInLevel9.h"
#include "GUI/Puzzle/PuzzleObses9/FruitAndFishInLevel9.h"
#include "GUI/Puzzle/PuzzleObses9/GorillaInLevel9.h"

#include <algorithm>
#include <functional>
#include <list>
#include <string>

namespace {

using engine::Vec2;

// A mechanism's sound: the mechanism made from the test map (its partners filed on the recording stage), and
// what it is then asked to do to sound it.
template <class Fixture> struct SoundRow {
    const char* sound;
    bool heardUnderTheResultForm;
    std::function<BaseObsControl*(Fixture&, obstest::RecordingStage&)> make;
    std::function<void(BaseObsControl*)> play;
};

template <class Fixture> void expectRoads(Fixture& test, const std::vector<SoundRow<Fixture>>& rows)
{
    for (const SoundRow<Fixture>& row : rows) {
        SCOPED_TRACE(row.sound);
        obstest::RecordingStage& recording = test.stages.emplace_back();
        BaseObsControl* obstacle = row.make(test, recording);
        ASSERT_NE(obstacle, nullptr);
        recording.her = test.her;
        obstacle->setStage(recording);
        obstacle->setHaveShowResultForm(true);
        row.play(obstacle);
        const bool heard = std::count(recording.sounds.begin(), recording.sounds.end(), row.sound) > 0;
        EXPECT_EQ(heard, row.heardUnderTheResultForm);
    }
}

template <int Level>
class SoundRoadsTest : public obstest::MechanismStageTest<obstest::DeathRecordingRunner, obstest::ShakeRecordingForm> {
public:
    template <class T> T* made(const char* name)
    {
        T* obstacle = place<T>(name);
        if (!her) {
            her = heroine();
            her->setPosition(herPlace);
        }
        return obstacle;
    }

    PuzzleRole* her = nullptr;
    Vec2 herPlace;
    // One for each row, kept as long as the obstacles that were set on them.
    std::list<obstest::RecordingStage> stages;

protected:
    SoundRoadsTest(const char* map, Vec2 at)
        : MechanismStageTest(map, Level)
        , herPlace(at)
    { }
};

class Level9ASoundRoadsTest : public SoundRoadsTest<9> {
protected:
    Level9ASoundRoadsTest()
        : SoundRoadsTest("level9amechs", {1100, 100})
    { }
};

class Level9BSoundRoadsTest : public SoundRoadsTest<9> {
protected:
    // Within the tower's reach, so that only the road can keep its shot silent.
    Level9BSoundRoadsTest()
        : SoundRoadsTest("level9bmechs", {960 - 100, 100})
    { }
};

class Level10ASoundRoadsTest : public SoundRoadsTest<10> {
protected:
    Level10ASoundRoadsTest()
        : SoundRoadsTest("level10amechs", {950, 100})
    { }
};

TEST_F(Level9ASoundRoadsTest, TheGorillasBlowIsHeardUnderTheResultForm)
{
    using T = Level9ASoundRoadsTest;
    expectRoads<T>(*this,
        {
            {DaXingXingInLevel9ObsControl::kHitSound, true,
                [](T& t, obstest::RecordingStage&) { return t.made<DaXingXingInLevel9ObsControl>("gorilla"); },
                [](BaseObsControl* o) { o->CollisionWithRole(COLLISION_CONTACT); }},
        });
}

TEST_F(Level9BSoundRoadsTest, OnlyTheArrowTowersShotFallsSilentUnderTheResultForm)
{
    using T = Level9BSoundRoadsTest;
    expectRoads<T>(*this,
        {
            {JianTaInLevel9ObsControl::kShotSound, false,
                [](T& t, obstest::RecordingStage& r) {
                    r.triggers["arrow"] = t.made<JianTaPaoDanInLevel9ObsControl>("arrow");
                    return t.made<JianTaInLevel9ObsControl>("tower");
                },
                [](BaseObsControl* o) { static_cast<JianTaInLevel9ObsControl*>(o)->startKaiPao(); }},
            {MainJuXiangJiaoJiGuanInLevel9ObsControl::kOpenSound, true,
                [](T& t, obstest::RecordingStage& r) {
                    r.solids["mask"] = t.made<MainJuXiangJiaoJiGuanInLevel9ObsControl>("mask");
                    return t.made<XiaoLianJiGuanInLevel9ObsControl>("tiles");
                },
                [](BaseObsControl* o) { static_cast<XiaoLianJiGuanInLevel9ObsControl*>(o)->passJiGuanCall(); }},
            {BigFishInLevel9ObsControl::kSwimSound, true,
                [](T& t, obstest::RecordingStage&) { return t.made<BigFishInLevel9ObsControl>("fish"); },
                [](BaseObsControl* o) { static_cast<BigFishInLevel9ObsControl*>(o)->moveToPos(700); }},
        });
}

TEST_F(Level10ASoundRoadsTest, TheForestsMechanismsAreHeardUnderTheResultForm)
{
    using T = Level10ASoundRoadsTest;
    expectRoads<T>(*this,
        {
            {TianPingDaNiaoInLevel10ObsControl::kFlySound, true,
                [](T& t, obstest::RecordingStage&) { return t.made<TianPingDaNiaoInLevel10ObsControl>("bigBird"); },
                [](BaseObsControl* o) { static_cast<TianPingDaNiaoInLevel10ObsControl*>(o)->passGameCall(); }},
            {DaXiangJiGuanRoadInLevel10ObsControl::kRoadSound, true,
                [](T& t, obstest::RecordingStage&) { return t.made<DaXiangJiGuanRoadInLevel10ObsControl>("road"); },
                [](BaseObsControl* o) { static_cast<DaXiangJiGuanRoadInLevel10ObsControl*>(o)->passJiGuanCall(); }},
        });
}

} // namespace
