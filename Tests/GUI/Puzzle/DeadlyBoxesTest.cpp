// Every deadly thing of every shipped adventure map part kills only where the player sees something that
// could: at each step of its first seconds, an armed deadly box within her reach lies inside what is drawn for
// it (its own look and the looks of the mechanisms that name it), but for a few points. An abyss draws
// nothing of its own: it kills at the top of what is painted across it, the water, the lava or the depths
// that fill the gap in the ground.

#include "PuzzleStageSupport.h"

#include "Animation/SkeletonAnimation.h"
#include "Map/TMXLayer.h"
#include "Map/TMXObjectGroup.h"
#include "Map/TMXTiledMap.h"
#include "Render/Sprite.h"
#include "Ui/ImageView.h"

#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <sstream>

using namespace puzzletest;

namespace {

// How far a deadly box may stand beyond its picture.
constexpr float kMargin = 3;
constexpr int kWatchedSeconds = 8;

// The mechanisms whose kill is a rule of their own at a contact with the box the runner tests, rather than
// the shared deadly contact.
const std::set<std::string> kOwnKillRules
    = {"RunRockInLevel1", "ZhuangShiInLevel2", "CiShiInLevel2", "UpDownMoveShiTaiInLevel2", "FallRockJiGuanInLevel2",
        "DiCiInLevel10", "CiEYuInLevel11", "HuoYanGuoShiEYuInLevel11", "HuoYanJingLingInLevel11", "PenHuoZhuInLevel11",
        "PenHuoJiGuanInLevel11", "ShaRenYuInLevel8", "YuLeiInLevel8", "FengChaoInLevel9", "JianTaPaoDanInLevel9"};

// The mechanisms whose contact is tested on their drawn pictures themselves (a blade, a claw), the box being
// only where the runner starts to ask.
const std::set<std::string> kKillByTheirPictures = {"XuanZhuanJuChiInLevel8", "PangXieInLevel8", "WuJiaoJiGuanInLevel8",
    "SheJiGuanInLevel10", "HuoYanZhuanLunInLevel11"};

bool killsAtItsBox(const BaseObsControl* obstacle)
{
    if (kKillByTheirPictures.count(obstacle->getBaseType()))
        return false;
    const char* owner = obstacle->callSlotOwner(BaseObsControl::CallSlot::Collision);
    return (owner && std::string(owner) == "hazard::makeDeadly") || kOwnKillRules.count(obstacle->getBaseType());
}

// A rectangle of a node's space as it lies in world space.
engine::Rect inWorld(const engine::Node* space, const engine::Rect& box)
{
    const engine::Vec2 corners[] = {space->convertToWorldSpace({box.getMinX(), box.getMinY()}),
        space->convertToWorldSpace({box.getMaxX(), box.getMinY()}),
        space->convertToWorldSpace({box.getMinX(), box.getMaxY()}),
        space->convertToWorldSpace({box.getMaxX(), box.getMaxY()})};
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (const engine::Vec2& p : corners) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// What a node and what it holds draw, in world space: its shown pictures and skeletons.
void addDrawn(const engine::Node* node, std::optional<engine::Rect>& drawn)
{
    if (!node->isVisible() || node->getOpacity() == 0)
        return;
    std::optional<engine::Rect> own;
    if (auto* skeleton = dynamic_cast<const engine::SkeletonAnimation*>(node)) {
        if (const engine::Rect bounds = skeleton->getSkeletonBounds(); bounds.size.width > 0)
            own = inWorld(node, bounds);
    } else if (dynamic_cast<const engine::Sprite*>(node) || dynamic_cast<const engine::ImageView*>(node)) {
        if (const engine::Size size = node->getContentSize(); size.width > 0 && size.height > 0)
            own = inWorld(node, {0, 0, size.width, size.height});
    }
    if (own)
        drawn = drawn ? drawn->unionWith(*own) : *own;
    for (const engine::Node* child : node->getChildren())
        addDrawn(child, drawn);
}

std::string describe(const engine::Rect& box)
{
    std::ostringstream out;
    out << "(" << box.getMinX() << ", " << box.getMinY() << ") to (" << box.getMaxX() << ", " << box.getMaxY() << ")";
    return out.str();
}

class DeadlyBoxesTest : public PuzzleStageTest {
protected:
    DeadlyBoxesTest()
        : PuzzleStageTest(shippedSetup())
    { }

    // Who names whom among the part's objects: a mechanism draws what its partner does.
    void readPartners(const MapPart& map)
    {
        namers.clear();
        engine::TMXTiledMap* tiles = engine::TMXTiledMap::create("res/Map/" + mapFileOf(map) + ".tmx");
        ASSERT_TRUE(tiles);
        for (const auto& group : tiles->getObjectGroups())
            for (const engine::Value& value : group->getObjects()) {
                const engine::ValueMap& object = value.asValueMap();
                const std::string name = engine::valueAt(object, "name").asString();
                for (const auto& [key, entry] : object) {
                    if (key == "name" || entry.getType() != engine::Value::Type::String)
                        continue;
                    std::istringstream names(entry.asString());
                    for (std::string named; std::getline(names, named, '|');)
                        namers[named].push_back(name);
                }
            }
    }

    std::optional<engine::Rect> drawnFor(BaseObsControl* obstacle)
    {
        std::optional<engine::Rect> drawn;
        addDrawn(obstacle, drawn);
        for (const std::string& namer : namers[obstacle->getName()]) {
            BaseObsControl* partner = runner()->getObsInColArr(namer);
            if (!partner)
                partner = runner()->getObsInPickArr(namer);
            if (partner)
                addDrawn(partner, drawn);
        }
        return drawn;
    }

    // Whether the box lies wholly under the ground along its width, or off the map: out of her reach.
    bool outOfReach(const engine::Rect& box) const
    {
        const engine::Size map = runner()->getMapSize();
        if (box.getMaxY() <= 0 || box.getMinY() >= map.height || box.getMaxX() <= 0 || box.getMinX() >= map.width)
            return true;
        for (float x = box.getMinX(); x <= box.getMaxX(); x += 10)
            if (runner()->getPosyByPosx(x) < box.getMaxY())
                return false;
        return runner()->getPosyByPosx(box.getMaxX()) >= box.getMaxY();
    }

    // Whether a tile of the part's block layers is painted at a point of the map, to the tile.
    bool painted(float x, float y) const
    {
        for (const char* name : {"BackBlock1", "BackBlock2", "BackBlock3", "MidBlock1", "MidBlock2", "MidBlock3",
                 "FrontBlock1", "FrontBlock2", "FrontBlock3"}) {
            engine::Node* holder = runner()->getContentHolder(name);
            for (engine::Node* child : holder ? holder->getChildren() : std::vector<engine::Node*>{}) {
                auto* layer = dynamic_cast<engine::TMXLayer*>(child);
                if (!layer)
                    continue;
                const engine::Size tile = layer->getMapTileSize();
                const engine::Vec2 cell{
                    std::floor(x / tile.width), std::floor((runner()->getMapSize().height - y) / tile.height)};
                if (cell.x >= 0 && cell.y >= 0 && cell.x < layer->getLayerSize().width
                    && cell.y < layer->getLayerSize().height && layer->getTileGIDAt(cell) != 0)
                    return true;
            }
        }
        return false;
    }

    // Whether scenery is painted all across the top of a box that has no ground in it, a tile in from its ends.
    bool paintedAcrossTheTop(const engine::Rect& box) const
    {
        constexpr float kTile = 32;
        if (box.size.width <= 2 * kTile)
            return false;
        for (float x = box.getMinX() + kTile; x <= box.getMaxX() - kTile; x += kTile / 2)
            if (!painted(x, box.getMaxY() - kMargin))
                return false;
        return true;
    }

    // What is wrong with where the obstacle kills now, or nothing.
    std::optional<std::string> faultOf(BaseObsControl* obstacle)
    {
        const engine::Rect box = obstacle->getCollisionRectByPosition(obstacle->getNowPos());
        if (outOfReach(box))
            return std::nullopt;
        if (const std::optional<engine::Rect> drawn = drawnFor(obstacle)) {
            const engine::Rect seen = inWorld(obstacle->getParent(), box);
            const float beyond = std::max({drawn->getMinX() - seen.getMinX(), seen.getMaxX() - drawn->getMaxX(),
                drawn->getMinY() - seen.getMinY(), seen.getMaxY() - drawn->getMaxY()});
            if (beyond <= kMargin)
                return std::nullopt;
            return "kills at " + describe(seen) + " on the screen, " + std::to_string(beyond)
                + " beyond what is drawn for it, " + describe(*drawn);
        }
        if (paintedAcrossTheTop(box))
            return std::nullopt;
        return "draws nothing and has nothing painted across its top at " + describe(box);
    }

    std::map<std::string, std::vector<std::string>> namers;
};

TEST_F(DeadlyBoxesTest, EveryDeadlyBoxOfTheShippedPartsLiesInWhatIsDrawnForIt)
{
    ASSERT_NO_FATAL_FAILURE(launchToHome(window));
    std::map<std::string, std::string> faults;
    std::set<std::string> judged;
    for (const MapPart& map : shippedParts()) {
        const std::string file = mapFileOf(map);
        SCOPED_TRACE(file);
        ASSERT_NO_FATAL_FAILURE(openPart(map));
        ASSERT_NO_FATAL_FAILURE(readPartners(map));
        for (int frame = 0; frame <= kWatchedSeconds * kFramesPerSecond; ++frame, play.step())
            for (PuzzleBaseGame::ObstacleList* list : {&runner()->getColArr(), &runner()->getPickArr()})
                for (const engine::RefPtr<BaseObsControl>& obstacle : *list) {
                    if (!killsAtItsBox(obstacle.get()) || !obstacle->getCanCol() || !obstacle->getParent())
                        continue;
                    const std::string what = file + ": " + obstacle->getName() + " (" + obstacle->getBaseType() + ")";
                    judged.insert(what);
                    if (faults.count(what))
                        continue;
                    if (std::optional<std::string> fault = faultOf(obstacle.get()))
                        faults[what] = *fault;
                }
    }
    std::string report;
    for (const auto& [what, fault] : faults)
        report += what + " " + fault + "\n";
    EXPECT_TRUE(faults.empty()) << report;
    for (const char* spider : {"Puzzle_map_05_1: spider1 (SmallSpiderInLevel5)",
             "Puzzle_map_07_1: spider1 (SmallSpiderInLevel7)", "Puzzle_map_08_1: spider1 (SmallSpiderInLevel8)"})
        EXPECT_TRUE(judged.count(spider)) << spider << " is among the deadly things judged";
}

} // namespace
