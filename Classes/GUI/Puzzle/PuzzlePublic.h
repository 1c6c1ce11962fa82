#pragma once

#include "Core/Geometry.h"
#include "Core/Value.h"
#include "Entity/PlayerTypes.h"
#include "GUI/Puzzle/Obstacles/ColStruct.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Node;
}

class BaseObsControl;
class PuzzleRole;

// What the runner makes of a map object.
enum EObjectCategory : int {
    OBJECT_NONE = 0,
    OBJECT_ROLE = 1,
    // Swept against the heroine; kept in the runner's collision list.
    OBJECT_SOLID = 2,
    // Reports an overlap with the heroine; kept in the runner's pick list.
    OBJECT_TRIGGER = 3,
};

// The adventure mode's static operations: the obstacle factory and categories, the swept collision test,
// node-tree walks, the two level numberings and the saved flag of a stage won.
class PuzzlePublic {
public:
    // The highest game level the runner carries: the game levels are the level numbers in another order.
    static constexpr int kLastGameLevel = kLevelCount;
    // Above this game level each map object names its own category in "returnNum".
    static constexpr int kLastFixedCategoryLevel = 10;

    // A new obstacle of the class that the type name stands for at that game level, with its base type
    // set, not yet configured; null for a name the common list and the level's list do not hold.
    static BaseObsControl* createObsWithValueArr(int gameLevel, const std::string& baseType);
    // The list a map object goes into, or OBJECT_NONE. On the levels whose objects name their own list, an
    // object that names neither (which would otherwise be dropped, or made a second heroine) gives OBJECT_NONE
    // and, in `fault`, what is wrong with it.
    static int getTypeByTypeName(
        int gameLevel, const std::string& baseType, engine::ValueMap& values, std::string* fault = nullptr);

    // The swept test of the heroine's wanted position against an obstacle's last and current boxes.
    static ColStruct roleColWithObs(PuzzleRole* role, const engine::Vec2& next, BaseObsControl* obstacle);
    // The same on plain rectangles: the heroine now and wanted, the obstacle before and now.
    static int sweptKind(const engine::Rect& roleNow, const engine::Rect& roleNext, const engine::Rect& obsBefore,
        const engine::Rect& obsNow, engine::Vec2& corrected);

    // Stages 5 and 6 play each other's content; every other number is the same in both numberings.
    static int getGameLevelByGuanQiaLevel(int stage);
    static int getGuanQiaLevelByGameLevel(int gameLevel);
    // The saved flag that a game level has been won once, kept under the stage number the player sees.
    static std::string passedGuideKey(int gameLevel);

    static void openChildrenOpacitySet(engine::Node* node);
    static void pauseNodeAndChildren(engine::Node* node);
    static void resumeNodeAndChildren(engine::Node* node);
    // Moves the node through the points from the `index`-th (1-based) on, each leg timed by its larger axis,
    // then calls `done`. A speed that is not above 0 or an index outside the points is logged and nothing moves.
    static void nodeMoveToSeveralPonit(
        engine::Node* node, std::vector<engine::Vec2> points, float speed, int index, std::function<void()> done);
};
