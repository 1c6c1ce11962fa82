// The factory makes each map object's class by its type name at a game level, and the category lookup
// files it as the heroine, a solid, a trigger or nothing.

#include "ObstacleTestSupport.h"

#include "GUI/Puzzle/Obstacles/Altar.h"
#include "GUI/Puzzle/Obstacles/Chip.h"
#include "GUI/Puzzle/Obstacles/ChipCover.h"
#include "GUI/Puzzle/Obstacles/ChipTapArea.h"
#include "GUI/Puzzle/Obstacles/DeadlyDrops.h"
#include "GUI/Puzzle/Obstacles/GuideTrigger.h"
#include "GUI/Puzzle/Obstacles/HintBalloon.h"
#include "GUI/Puzzle/Obstacles/MoveObsControl.h"
#include "GUI/Puzzle/Obstacles/PlainObstacles.h"
#include "GUI/Puzzle/Obstacles/Prop.h"
#include "GUI/Puzzle/Obstacles/RoadSign.h"
#include "GUI/Puzzle/Obstacles/SavePoint.h"
#include "GUI/Puzzle/Obstacles/TouchMoveObsControl.h"
#include "GUI/Puzzle/PuzzleObsTables.h"

#include <set>
#include <typeinfo>

namespace {

// Exactly of that class: a row whose class came from another makes the other, which may be a base of it.
template <class T> bool isA(BaseObsControl* obstacle)
{
    return typeid(*obstacle) == typeid(T);
}

struct CommonName {
    const char* name;
    int category;
    bool (*isClass)(BaseObsControl*);
};

const CommonName kCommonNames[] = {
    {"Grond", OBJECT_SOLID, isA<GrondObsControl>},
    {"SaveNode", OBJECT_TRIGGER, isA<SaveNodeObsControl>},
    {"ShenYuan", OBJECT_TRIGGER, isA<ShenYuanObsControl>},
    {"GuideNode", OBJECT_TRIGGER, isA<GuideNodeObsControl>},
    {"Prop", OBJECT_TRIGGER, isA<PropObsControl>},
    {"Move", OBJECT_SOLID, isA<MoveObsControl>},
    {"TouchMove", OBJECT_SOLID, isA<TouchMoveObsControl>},
    {"ShowRoadDirLogoSwitch", OBJECT_TRIGGER, isA<ShowRoadDirLogoSwitchObsControl>},
    {"ShowRoadDirLogo", OBJECT_SOLID, isA<ShowRoadDirLogoObsControl>},
    {"PassLevelJiTan", OBJECT_TRIGGER, isA<PassLevelJiTanObsControl>},
    {"CoverChipInLevel1", OBJECT_TRIGGER, isA<SuiPianZheDangObsControl>},
    {"NullTouchLevel1", OBJECT_TRIGGER, isA<NullTouchObsControl>},
    {"ChipInLevel1", OBJECT_TRIGGER, isA<SuiPianObsControl>},
    {"SiWangShuiMian", OBJECT_TRIGGER, isA<SiWangShuiMianObsControl>},
    {"JustTuBiao", OBJECT_TRIGGER, isA<JustTuBiaoObsControl>},
    {"JustCol", OBJECT_SOLID, isA<JustColObsControl>},
    {"TipShow", OBJECT_TRIGGER, isA<TipShowObsControl>},
};

// Levels the runner carries, and some it does not.
const int kLevels[] = {-1, 0, 1, 5, 6, 10, 11, 12, 13};

class ObstacleFactoryTest : public obstest::ObstacleTest { };

TEST_F(ObstacleFactoryTest, CommonNamesMakeTheirClassAtEveryLevelWithTheirBaseType)
{
    engine::ValueMap saysTrigger{{"returnNum", engine::Value(3)}};
    for (const CommonName& common : kCommonNames) {
        for (int level : kLevels) {
            SCOPED_TRACE(std::string(common.name) + " at level " + std::to_string(level));
            BaseObsControl* made = PuzzlePublic::createObsWithValueArr(level, common.name);
            ASSERT_NE(made, nullptr);
            EXPECT_TRUE(common.isClass(made));
            EXPECT_EQ(made->getBaseType(), common.name);
            // A common name keeps its category on the levels whose objects name their own.
            EXPECT_EQ(PuzzlePublic::getTypeByTypeName(level, common.name, saysTrigger), common.category);
        }
    }
    EXPECT_EQ(commonObsTypes().size(), std::size(kCommonNames));
}

TEST_F(ObstacleFactoryTest, NamesAreComparedWholeAndTheHeroineIsNeverMade)
{
    engine::ValueMap none;
    for (const char* name : {"role", "", "grond", "Grond ", " Grond", "PassLevelJiTan\n", "StaticInLevel13"}) {
        for (int level : kLevels) {
            SCOPED_TRACE(std::string("\"") + name + "\" at level " + std::to_string(level));
            EXPECT_EQ(PuzzlePublic::createObsWithValueArr(level, name), nullptr);
            EXPECT_EQ(PuzzlePublic::getTypeByTypeName(level, name, none), name == std::string("role") ? 1 : 0);
        }
    }
}

TEST_F(ObstacleFactoryTest, ALevelsOwnNameMakesNothingOnAnotherLevel)
{
    for (int level : kLevels) {
        SCOPED_TRACE(level);
        EXPECT_EQ(PuzzlePublic::createObsWithValueArr(level, "StaticInLevel11") != nullptr, level == 11);
    }
}

TEST_F(ObstacleFactoryTest, LevelsAboveTenTakeTheCategoryTheObjectNames)
{
    struct Row {
        int level;
        const char* name;
        engine::ValueMap values;
        int category;
    };
    const Row rows[] = {
        {11, "role", {{"returnNum", engine::Value(3)}}, OBJECT_ROLE},
        {12, "SaveNode", {{"returnNum", engine::Value(2)}}, OBJECT_TRIGGER},
        // The name does not count there, only what the object says, written as text or as a number.
        {11, "ShiTaiBtnGameInLevel5", {{"returnNum", engine::Value("2")}}, OBJECT_SOLID},
        {12, "AnyNameAtAll", {{"returnNum", engine::Value(3)}}, OBJECT_TRIGGER},
        {11, "AnyNameAtAll", {}, OBJECT_NONE},
        {11, "AnyNameAtAll", {{"returnNum", engine::Value("")}}, OBJECT_NONE},
        // Up to level 10 the program knows each name's category.
        {10, "AnyNameAtAll", {{"returnNum", engine::Value(3)}}, OBJECT_NONE},
        {0, "AnyNameAtAll", {{"returnNum", engine::Value(3)}}, OBJECT_NONE},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.name) + " at level " + std::to_string(row.level));
        engine::ValueMap values = row.values;
        EXPECT_EQ(PuzzlePublic::getTypeByTypeName(row.level, row.name, values), row.category);
    }
}

// Each level's table is written apart from the others; a name in two lists would make one of them unreachable
// at some level, and a row without a class or category would load as nothing.
TEST_F(ObstacleFactoryTest, EveryNameOfEveryTableIsUniqueAndMakesAnObstacleOfItsOwn)
{
    std::set<std::string_view> common;
    for (const ObsTypeRow& row : commonObsTypes()) {
        EXPECT_TRUE(common.insert(row.typeName).second) << row.typeName << " twice among the common names";
        BaseObsControl* made = row.create();
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(typeid(*made), *row.type) << row.typeName << " makes a " << typeid(*made).name();
    }
    std::set<std::string_view> everyLevel;
    for (int level = 1; level <= PuzzlePublic::kLastGameLevel; ++level) {
        for (const ObsTypeRow& row : levelObsTypes(level)) {
            SCOPED_TRACE(std::string(row.typeName) + " of level " + std::to_string(level));
            EXPECT_FALSE(common.count(row.typeName)) << "also a common name";
            EXPECT_TRUE(everyLevel.insert(row.typeName).second) << "in two lists";
            ASSERT_NE(row.create, nullptr);
            if (level <= PuzzlePublic::kLastFixedCategoryLevel) {
                EXPECT_TRUE(row.category == OBJECT_SOLID || row.category == OBJECT_TRIGGER);
            }
            BaseObsControl* made = PuzzlePublic::createObsWithValueArr(level, std::string(row.typeName));
            ASSERT_NE(made, nullptr);
            EXPECT_EQ(made->getBaseType(), row.typeName);
            ASSERT_NE(row.type, nullptr);
            EXPECT_EQ(typeid(*made), *row.type) << "makes a " << typeid(*made).name();
            // No other level makes it.
            for (int other = 1; other <= PuzzlePublic::kLastGameLevel; ++other) {
                if (other != level) {
                    EXPECT_EQ(PuzzlePublic::createObsWithValueArr(other, std::string(row.typeName)), nullptr);
                }
            }
        }
    }
}

TEST_F(ObstacleFactoryTest, StagesFiveAndSixPlayEachOthersGameLevel)
{
    const std::pair<int, int> pairs[] = {{5, 6}, {6, 5}, {1, 1}, {4, 4}, {7, 7}, {12, 12}, {0, 0}, {-1, -1}};
    for (auto [stage, game] : pairs) {
        EXPECT_EQ(PuzzlePublic::getGameLevelByGuanQiaLevel(stage), game);
        EXPECT_EQ(PuzzlePublic::getGuanQiaLevelByGameLevel(game), stage);
    }
}

} // namespace
