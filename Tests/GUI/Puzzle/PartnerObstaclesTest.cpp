// Obstacles that act through the runner or on a partner they find by name: check points, hazards, guides and
// the altar, road signs, the chip trio and props. The stage here is an adventure form whose runner only
// keeps its two lists and writes down what the obstacles ask of it.

#include "MechanismStageSupport.h"

#include "Animation/SkeletonAnimation.h"
#include "Data/SaveManager.h"
#include "Entity/Player.h"
#include "GUI/Puzzle/Obstacles/Altar.h"
#include "GUI/Puzzle/Obstacles/Chip.h"
#include "GUI/Puzzle/Obstacles/ChipCover.h"
#include "GUI/Puzzle/Obstacles/ChipTapArea.h"
#include "GUI/Puzzle/Obstacles/DeadlyDrops.h"
#include "GUI/Puzzle/Obstacles/GuideTrigger.h"
#include "GUI/Puzzle/Obstacles/HintBalloon.h"
#include "GUI/Puzzle/Obstacles/PlainObstacles.h"
#include "GUI/Puzzle/Obstacles/Prop.h"
#include "GUI/Puzzle/Obstacles/RoadSign.h"
#include "GUI/Puzzle/Obstacles/SavePoint.h"
#include "Ui/TimelineAction.h"

#include <vector>

namespace {

using controltest::near;
using engine::Vec2;

struct SaveCall {
    int tag;
    Vec2 position;
    float range;
    bool operator==(const SaveCall&) const = default;
};

class RecordingRunner : public obstest::DeathRecordingRunner {
public:
    void setSaveNode(int tag, const Vec2& position, float range) override { saves.push_back({tag, position, range}); }
    void doGuide(int tag, GuideNodeObsControl* /*guide*/) override { guides.push_back(tag); }
    void passGameCall() override { ++passes; }

    std::vector<SaveCall> saves;
    std::vector<int> guides;
    int passes = 0;
};

// The adventure form, unbuilt: it only writes down the hints asked for.
class RecordingForm : public PuzzleGameForm {
public:
    void addTipLayer(int tipId) override { tips.push_back(tipId); }
    std::vector<int> tips;
};

// The adventure form is registered under its window, unbuilt: only its runner is used.
class PartnerObstaclesTest : public obstest::MechanismStageTest<RecordingRunner, RecordingForm> {
protected:
    PartnerObstaclesTest()
        : MechanismStageTest("generics", kGameLevel)
    { }

    void SetUp() override
    {
        MechanismStageTest::SetUp();
        player->setCurrLevel(LEVEL_ID_1);
        player->setCurrLevelType(LEVEL_TYPE_PUZZLE);
        player->initCurrData();
    }

    // What the runner does with an armed trigger that the heroine overlaps, frame after frame.
    static void overlap(BaseObsControl* trigger, int frames = 3)
    {
        for (int i = 0; i < frames; ++i)
            if (trigger->getCanCol())
                trigger->CollisionWithRole(COLLISION_CONTACT);
    }
    // The runner's frame for one trigger while the heroine stands where she is.
    void frame(BaseObsControl* trigger, PuzzleRole* role)
    {
        const engine::Rect at = role->getCollisionRectByPos(role->getPosition());
        if (trigger->getCanCol()) {
            if (trigger->getCollisionRectByPosition(trigger->getNowPos()).intersectsRect(at))
                trigger->CollisionWithRole(COLLISION_CONTACT);
            trigger->otherRelationWithRoleInUpdate(1.f / kFramesPerSecond);
        }
        play.step();
    }
};

TEST_F(PartnerObstaclesTest, APartnerIsFoundByNameInItsListWhenItIsOfTheWantedKind)
{
    auto* plain = place<GrondObsControl>("plain");
    auto* sign = place<ShowRoadDirLogoObsControl>("sign");
    auto* asker = place<ShowRoadDirLogoSwitchObsControl>("signSwitch");
    EXPECT_EQ(asker->findSolid<ShowRoadDirLogoObsControl>("sign"), sign);
    EXPECT_EQ(asker->findSolid<BaseObsControl>("plain"), plain);

    struct Miss {
        const char* name;
        const char* logged;
    };
    const Miss misses[] = {
        {"plain", "finds the solid \"plain\" of another kind"},
        {"nowhere", "finds no solid \"nowhere\""},
        {"", "names no solid partner"},
    };
    for (const Miss& miss : misses) {
        play.expectLog(miss.logged);
        EXPECT_EQ(asker->findSolid<ShowRoadDirLogoObsControl>(miss.name), nullptr);
        EXPECT_TRUE(play.logged(miss.logged)) << miss.logged;
    }
    // The lists are apart: a solid is no trigger.
    play.expectLog("finds no trigger \"sign\"");
    EXPECT_EQ(asker->findTrigger<BaseObsControl>("sign"), nullptr);
}

TEST_F(PartnerObstaclesTest, ASwitchWhosePartnerIsMissingStillSpendsItself)
{
    place<GrondObsControl>("plain");
    for (const char* name : {"wrongSwitch", "missingSwitch", "blankSwitch"}) {
        SCOPED_TRACE(name);
        play.expectLog(name);
        auto* sw = place<ShowRoadDirLogoSwitchObsControl>(name);
        overlap(sw);
        EXPECT_FALSE(sw->getCanCol());
    }
    auto* sign = place<ShowRoadDirLogoObsControl>("sign");
    auto* sw = place<ShowRoadDirLogoSwitchObsControl>("signSwitch");
    overlap(sw);
    EXPECT_TRUE(sign->isVisible());
    EXPECT_FALSE(sign->getCanCol());
}

TEST_F(PartnerObstaclesTest, ACheckPointRecordsItselfOnceAtItsBottomCentre)
{
    auto* save = place<SaveNodeObsControl>("save2");
    overlap(save, 5);
    EXPECT_EQ(runner->saves, (std::vector<SaveCall>{{2, {120, 200}, 900}}));
    // A revive does not arm it again.
    save->onCheckPonit(2);
    overlap(save);
    EXPECT_EQ(runner->saves.size(), 1u);
}

TEST_F(PartnerObstaclesTest, AHazardKillsOncePerContactAndAgainAfterEveryRevive)
{
    auto* abyss = place<ShenYuanObsControl>("abyss");
    auto* water = place<SiWangShuiMianObsControl>("water");
    overlap(abyss, 4);
    overlap(water, 4);
    EXPECT_EQ(runner->deaths, (std::vector<float>{3.8f, 3.8f}));
    abyss->onCheckPonit(1);
    water->onCheckPonit(5);
    overlap(abyss);
    overlap(water);
    EXPECT_EQ(runner->deaths.size(), 4u);
}

TEST_F(PartnerObstaclesTest, AGuideHandsOverItsStepOnceAndLightsItsAltar)
{
    auto* altar = place<PassLevelJiTanObsControl>("altar1");
    ASSERT_NE(altar->getJiTanAnim(), nullptr);
    EXPECT_FALSE(altar->getCanCol()) << "dark until a guide lights it";
    EXPECT_EQ(altar->getJiTanAnim()->getCurrentAnimationName(0), "mie");
    auto* guide = place<GuideNodeObsControl>("guide");
    overlap(guide);
    EXPECT_EQ(runner->guides, std::vector<int>{4});
    guide->makeJiTanEffected();
    EXPECT_TRUE(altar->getCanCol());
    EXPECT_EQ(altar->getJiTanAnim()->getCurrentAnimationName(0), "jihuo");
    // A dark altar never passes; a lit one passes only once the heroine is at its near strip.
    EXPECT_EQ(runner->passes, 0);
}

TEST_F(PartnerObstaclesTest, TheCoverLetsItsChipFallAlongItsPath)
{
    auto* chip = place<SuiPianObsControl>("chip1");
    auto* cover = place<SuiPianZheDangObsControl>("cover");
    ASSERT_TRUE(chip->getCanCol());
    press(1, {470, 340});
    Vec2 finger{470, 340};
    for (int move = 0; move < 20 && !cover->isReleased(); ++move)
        moveFinger(1, finger += Vec2{-4, 0});
    lift(1, finger);
    ASSERT_TRUE(cover->isReleased());
    // A shake of 0.12 s, then 200 down at 200 a second.
    wait(1.3f);
    EXPECT_TRUE(near(chip->getPosition(), {420, 200})) << chip->getPosition();
}

TEST_F(PartnerObstaclesTest, TheThirdTapRevealsTheHiddenChipAndTheAreaTakesNoMore)
{
    auto* hidden = place<SuiPianObsControl>("hiddenChip");
    auto* tapArea = place<NullTouchObsControl>("tapArea");
    auto* inert = place<NullTouchObsControl>("inertTap");
    EXPECT_EQ(hidden->getOpacity(), 0);
    EXPECT_FALSE(hidden->getCanCol());
    // The tap areas are 80 square about their middles (520, 500) and (620, 500).
    for (int tap = 1; tap <= 4; ++tap)
        tapAt(10 + tap, {620, 500});
    EXPECT_EQ(inert->getTapCount(), 0);
    tapAt(1, {520, 500});
    tapAt(2, {550, 530});
    EXPECT_FALSE(hidden->getCanCol());
    tapAt(3, {490, 470});
    EXPECT_FALSE(tapArea->isTouchEnabled());
    wait(0.4f);
    EXPECT_EQ(hidden->getOpacity(), 255);
    EXPECT_TRUE(hidden->getCanCol());
    tapAt(4, {520, 500});
    EXPECT_EQ(tapArea->getTapCount(), 3);
}

TEST_F(PartnerObstaclesTest, ACollectedChipVanishesAndIsTheRunsChip)
{
    // The stage here is no scene of the scene manager's, so the message that floats up has nowhere to go.
    play.expectLog("TipsControl: there is no scene");
    auto* chip = place<SuiPianObsControl>("chip1");
    ASSERT_FALSE(player->getCurrChip());
    chip->startFallDown();
    wait(0.3f);
    overlap(chip);
    EXPECT_FALSE(chip->isVisible());
    EXPECT_FALSE(chip->getCanCol());
    EXPECT_TRUE(player->getCurrChip());
    EXPECT_TRUE(SaveManager::instance()->GetDataBoolForKey("chipTip", false));
    EXPECT_TRUE(play.logged("TipsControl")) << "the found-a-chip message was asked for";

    // With the run's chip held, the next chip of the part is hidden and does not fall.
    auto* again = place<SuiPianObsControl>("chip1");
    EXPECT_FALSE(again->isVisible());
    EXPECT_FALSE(again->getCanCol());
    const Vec2 start = again->getPosition();
    again->startFallDown();
    wait(1);
    EXPECT_EQ(again->getPosition(), start);
}

TEST_F(PartnerObstaclesTest, APropIsCollectedOnceAndAPassPropWaitsOutOfPlay)
{
    ASSERT_EQ(player->getCurrPropMaps().count(0), 1u) << "the sample level holds props";
    auto* prop = place<PropObsControl>("prop1");
    overlap(prop, 3);
    EXPECT_FALSE(prop->isVisible());
    EXPECT_EQ(player->getCurrProp(), 1);
    EXPECT_TRUE(player->getCurrPropMaps().at(0));

    // The part loaded again: the prop taken stays taken, and its pass prop shows at once.
    auto* reloaded = place<PropObsControl>("prop1");
    EXPECT_FALSE(reloaded->isVisible());
    EXPECT_FALSE(reloaded->getCanCol());
    auto* pass = place<PropObsControl>("passProp");
    EXPECT_FALSE(pass->getCanCol());
    int shown = 0;
    pass->passNodeStartShow([&] { ++shown; });
    EXPECT_EQ(shown, 1);
}

TEST_F(PartnerObstaclesTest, ALitAltarFadesTheHeroineOutAndPassesTheStageAtItsNearStrip)
{
    auto* altar = place<PassLevelJiTanObsControl>("altar1");
    PuzzleRole* role = heroine();
    // The altar's middle is at x 960: she fades crossing 760..790 and passes at 910..940.
    role->setPosition({745, 200});
    frame(altar, role);
    EXPECT_FALSE(altar->isRoleFaded()) << "a dark altar does nothing";
    altar->jiTanJiHuo();
    role->setPosition({700, 200});
    frame(altar, role);
    EXPECT_FALSE(altar->isRoleFaded());
    role->setPosition({745, 200});
    frame(altar, role);
    EXPECT_TRUE(altar->isRoleFaded());
    wait(0.5f);
    EXPECT_EQ(role->getSkeleton()->getOpacity(), 0);
    role->setPosition({850, 200});
    frame(altar, role);
    EXPECT_EQ(runner->passes, 0) << "she meets the altar's box but not yet its near strip";
    role->setPosition({890, 200});
    frame(altar, role);
    EXPECT_EQ(runner->passes, 1);
}

TEST_F(PartnerObstaclesTest, TheBalloonRisesForANearHeroineAndATapOnItOpensItsHint)
{
    auto* balloon = place<TipShowObsControl>("balloon");
    PuzzleRole* role = heroine();
    EXPECT_FALSE(balloon->isVisible());
    role->setPosition({400, 300});
    frame(balloon, role);
    EXPECT_FALSE(balloon->getIsShown());
    // Near: it rises over ten frames and only then takes a tap.
    role->setPosition({700, 300});
    frame(balloon, role);
    EXPECT_TRUE(balloon->isVisible());
    EXPECT_FALSE(balloon->isTouchEnabled());
    for (int i = 0; i < 12; ++i)
        frame(balloon, role);
    EXPECT_TRUE(balloon->isTouchEnabled());
    // The balloon's picture is 720..780 by 320..380 once risen; its lower left quarter takes the tap.
    press(1, {730, 330});
    lift(1, {730, 330});
    EXPECT_EQ(form->tips, std::vector<int>{7});
    EXPECT_FALSE(balloon->isTouchEnabled());
    wait(0.2f);
    EXPECT_TRUE(balloon->isTouchEnabled());
    press(2, {770, 370});
    lift(2, {770, 370});
    EXPECT_EQ(form->tips.size(), 1u);

    // Away, it sinks and hides; back near and away again before it has risen, it sinks at once, untouchable.
    role->setPosition({400, 300});
    for (int i = 0; i < 12; ++i)
        frame(balloon, role);
    EXPECT_FALSE(balloon->isVisible());
    EXPECT_FALSE(balloon->isTouchEnabled());
    role->setPosition({700, 300});
    frame(balloon, role);
    role->setPosition({400, 300});
    frame(balloon, role);
    EXPECT_FALSE(balloon->getIsShown());
    for (int i = 0; i < 12; ++i) {
        frame(balloon, role);
        EXPECT_FALSE(balloon->isTouchEnabled());
    }
    EXPECT_FALSE(balloon->isVisible());
}

} // namespace
