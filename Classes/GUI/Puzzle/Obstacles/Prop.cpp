/*
 * Sets up a collectible from its map values and the player's run, then arms a single contact that
 * plays the sound and records the prop. The run is both read at set-up and written on contact, so
 * a prop already taken comes up hidden. A pass prop starts transparent and without collision until
 * passNodeStartShow fades it in.
 */
#include "GUI/Puzzle/Obstacles/Prop.h"

#include "Actions/Actions.h"
#include "Entity/EntityMgr.h"
#include "Entity/Player.h"
#include "GUI/Puzzle/Mechanisms/Hazards.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/PuzzlePublic.h"

namespace {
constexpr const char* kPropSound = "prop";
} // namespace

void PropObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    propTag = mapvalue::readInt(values, "propTag");
    passProp = mapvalue::readInt(values, "isPassProp");
    const int stars = starsOfStage();
    // With three stars, numbers 1 to 3 pass. Without a player the count is 0, so no number does.
    if (propTag < 1 || propTag > stars) {
        // A star the stage does not count could never be kept; a missing number is reported with the needs.
        if (engine::hasKey(values, "propTag"))
            logMapFault("\"propTag\" is " + mapvalue::readText(values, "propTag")
                + ", not one of the stage's stars (1 to " + std::to_string(stars) + "); the star is left out");
        setCanCol(false);
        setShouldRemove(true);
        // Returning here also skips fireOnce, so a prop that was left out cannot be recorded.
        return;
    }
    if (isPassProp()) {
        setCanCol(false);
        // The fade of a pass prop reaches its whole look.
        PuzzlePublic::openChildrenOpacitySet(this);
        setOpacity(0);
    }
    if (collectedInRun()) {
        setCanCol(false);
        setVisible(false);
    }
    fireOnce(this, [this] {
        playTheSound(kPropSound);
        collisionShiQuProp();
    });
}

int PropObsControl::starsOfStage()
{
    Player* player = EntityMgr::instance()->pPlayer();
    return player ? player->getCurrLevelPropTota() : 0;
}

bool PropObsControl::collectedInRun() const
{
    Player* player = EntityMgr::instance()->pPlayer();
    if (!player)
        return false;
    const auto& props = player->getCurrPropMaps();
    // The run counts from 0: prop 1 is looked up under 0. A missing entry or a zero value means
    // not collected.
    auto entry = props.find(propTag - 1);
    return entry != props.end() && entry->second;
}

void PropObsControl::collisionShiQuProp()
{
    // The node is only hidden and taken out of collision here, not removed.
    setCanCol(false);
    setVisible(false);
    if (Player* player = EntityMgr::instance()->pPlayer())
        player->addCurrProp(propTag - 1, 1);
}

void PropObsControl::passNodeStartShow(std::function<void()> done)
{
    // A collected prop is hidden, so there is nothing to fade, but whoever waits for `done` must
    // still go on.
    if (collectedInRun()) {
        if (done)
            done();
        return;
    }
    // Only the opacity changes here; collision stays as it was.
    runAction(engine::sequence(engine::fadeIn(kPassPropFadeSeconds), engine::call([done = std::move(done)] {
        if (done)
            done();
    })));
}
