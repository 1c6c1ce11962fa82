/*
 * Starts a stage behind its load form and finds the ground by casting a ray straight down through
 * the physics world. A height query first turns the track position into a natural one through the
 * loop, then casts there. InitPhysicsWorld has to run before; without a world the query answers
 * level ground at height 0.
 */
#include "GUI/Play/PlayScene.h"

#include "Common/SoundManage.h"
#include "Common/VuqLayout.h"
#include "Core/Log.h"
#include "Entity/EntityMgr.h"
#include "Entity/Player.h"
#include "GUI/Play/LoadForm.h"
#include "GUI/UIFactory.h"
#include "Map/PhysicsWorld.h"

namespace {
// Above every fraction a ray cast reports (they lie between 0 and 1).
constexpr float kNoHitYet = 1136.0f;
} // namespace

PlayScene::PlayScene()
{
    SoundManage::instance()->stopAllSound();
}

bool PlayScene::init()
{
    if (!SceneBase::init())
        return false;
    // Every stage starts from the load form, with the run's counters reset.
    addForm(UIFactory::instance()->showLoadForm(), 0);
    if (Player* player = EntityMgr::instance()->pPlayer())
        player->initCurrData();
    return true;
}

bool PlayScene::InitPhysicsWorld()
{
    // Gravity is set only when the world is created, so a repeated call changes nothing.
    if (!getPhysicsWorld())
        initPhysicsWorld()->setGravity({0, kGravityY});
    return true;
}

void PlayScene::GetPhysicsWorldTerrainHeigtAndNormal(float x, HeightAndNormal& result) const
{
    engine::PhysicsWorld* world = getPhysicsWorld();
    if (!world)
        return;
    float best = kNoHitYet;
    world->rayCast(
        [&](const engine::RayCastHit& hit) {
            // Hits need not come in order of distance, so the cast goes on through them. The ray
            // runs downwards, which makes the smallest fraction the highest ground: of 0.7, 0.3
            // and 0.5, the hit at 0.3 stays.
            if (hit.fraction < best) {
                best = hit.fraction;
                result.height = hit.point.y;
                result.normal = hit.normal;
            }
            return true;
        },
        {x, VUQ_DEFAULT_H}, {x, 0});
}

HeightAndNormal PlayScene::GetTerrainHeigtAndNormal(float x) const
{
    HeightAndNormal result;
    GetPhysicsWorldTerrainHeigtAndNormal(static_cast<float>(loop.GetLoopPosition(static_cast<int>(x))), result);
    engine::log("result.y = %f, rolePos.x = %f", result.height, x);
    return result;
}
