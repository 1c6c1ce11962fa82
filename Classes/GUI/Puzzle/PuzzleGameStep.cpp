// One step of play: the heroine moves by her velocity, every obstacle runs its hooks, the solid obstacles
// correct her in list order, the terrain catches her, the triggers hear her, flagged obstacles leave, and
// the camera follows.

#include "GUI/Puzzle/PuzzleGame.h"

#include "Actions/Actions.h"
#include "Common/ES_PubFunc.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"
#include "GUI/Puzzle/PuzzleRole.h"

#include <algorithm>

namespace {

constexpr float kRemoveDelay = 0.1f;

// The obstacle at an index of a list a hook may have shortened meanwhile; null past its end.
BaseObsControl* at(const PuzzleBaseGame::ObstacleList& list, size_t index)
{
    return index < list.size() ? list[index].get() : nullptr;
}

// Every obstacle's own change of the step, whether or not it collides.
void changeAll(const PuzzleBaseGame::ObstacleList& list, float dt)
{
    size_t count = list.size();
    for (size_t i = 0; i < count; ++i)
        if (engine::RefPtr<BaseObsControl> obstacle = at(list, i))
            obstacle->updateChange(dt);
}

} // namespace

void PuzzleBaseGame::onUpdate(float dt)
{
    PuzzleRole* heroine = getRole();
    if (heroine && heroine->getRoleState() == PUZZLE_ROLE_PLAYING) {
        heroine->setIsBeSlowed(heroine->getshouldBeSlowed());
        heroine->onUpdate(dt);
        heroine->setshouldBeSlowed(false);
        engine::Vec2 will = heroine->getWillPos(dt);

        changeAll(colArr, dt);
        changeAll(pickArr, dt);

        BaseObsControl* sled = nullptr;
        if (BaseObsControl* ride = getRideObstacle()) {
            will += ride->getMoveInDis(heroine);
            if (ES_PubFunc::isSameStr(ride->getBaseType(), kSledType))
                sled = ride;
        }
        rideObstacle = nullptr;
        bool onRoad = collideWithSolids(will, dt, sled);

        if (!sled) {
            will.x = std::max(will.x, 0.f);
            float halfWidth = heroine->getCollisionSize().width / 2;
            float ground = std::max(getPosyByPosx(will.x - halfWidth), getPosyByPosx(will.x + halfWidth));
            if (will.y <= ground + kGroundSnap) {
                will.y = ground;
                onRoad = true;
                heroine->setBaseSpeed({heroine->getBaseSpeed().x, heroine->getInitBaseSpeed().y});
            }
        }
        heroine->setIsOnRoad(onRoad);
        heroine->roleAnimUpdate();
        heroine->setPosition(will);
        touchTriggers(will, dt);
    }
    checkHaveShouldRemoveObs();
    setRoleInCenter();
}

bool PuzzleBaseGame::collideWithSolids(engine::Vec2& will, float dt, BaseObsControl* sled)
{
    bool onRoad = false;
    if (sled) {
        // On the sled nothing else is in her way.
        engine::RefPtr<BaseObsControl> keep(sled);
        collideWithOne(sled, will, dt, onRoad);
        return onRoad;
    }
    size_t count = colArr.size();
    for (size_t i = 0; i < count; ++i) {
        BaseObsControl* obstacle = at(colArr, i);
        if (!obstacle || !obstacle->getCanCol())
            continue;
        // A hook may take the obstacle out of the list; it lives until the test is done.
        engine::RefPtr<BaseObsControl> keep(obstacle);
        collideWithOne(obstacle, will, dt, onRoad);
    }
    return onRoad;
}

void PuzzleBaseGame::collideWithOne(BaseObsControl* obstacle, engine::Vec2& will, float dt, bool& onRoad)
{
    PuzzleRole* heroine = getRole();
    ColStruct contact = obstacle->colWithRole(heroine, will);
    engine::Vec2 speed = heroine->getBaseSpeed();
    if (contact.colType == COLLISION_BELOW)
        heroine->setBaseSpeed({speed.x, heroine->getInitBaseSpeed().y});
    if (contact.colType == COLLISION_TOP) {
        rideObstacle = obstacle;
        onRoad = true;
        heroine->setBaseSpeed({speed.x, heroine->getInitBaseSpeed().y});
    }
    if (contact.colType != COLLISION_NONE)
        obstacle->CollisionWithRole(contact.colType);
    else
        obstacle->notCollisionWithRoleCall(dt);
    obstacle->otherRelationWithRoleInUpdate(dt);
    obstacle->recardLastPos(contact.obsPos);
    will = contact.rolePos;
}

void PuzzleBaseGame::touchTriggers(const engine::Vec2& will, float dt)
{
    PuzzleRole* heroine = getRole();
    size_t count = pickArr.size();
    for (size_t i = 0; i < count; ++i) {
        BaseObsControl* trigger = at(pickArr, i);
        if (!trigger || !trigger->getCanCol())
            continue;
        engine::RefPtr<BaseObsControl> keep(trigger);
        engine::Vec2 position = trigger->getNowPos();
        engine::Rect herBox = heroine->getCollisionRectByPos(will);
        engine::Rect box = trigger->getCollisionRectByPosition(position);
        trigger->recardLastPos(position);
        if (herBox.intersectsRect(box))
            trigger->CollisionWithRole(COLLISION_CONTACT);
        else
            trigger->notCollisionWithRoleCall(dt);
        trigger->otherRelationWithRoleInUpdate(dt);
    }
}

void PuzzleBaseGame::checkHaveShouldRemoveObs()
{
    dropFlagged(colArr);
    dropFlagged(pickArr);
}

void PuzzleBaseGame::dropFlagged(ObstacleList& list)
{
    for (auto it = list.begin(); it != list.end();) {
        BaseObsControl* obstacle = it->get();
        if (!obstacle->getShouldRemove()) {
            ++it;
            continue;
        }
        obstacle->setVisible(false);
        obstacle->runAction(engine::sequence(engine::delayTime(kRemoveDelay), engine::removeSelf()));
        it = list.erase(it);
    }
}
