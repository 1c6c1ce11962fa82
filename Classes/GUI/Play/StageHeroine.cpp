/*
 * Builds the heroine's skeleton from the config tables and passes position, size and animation
 * calls on to it. loadSkeleton has to succeed first; until then the setters do nothing and the
 * getters answer default values.
 */
#include "GUI/Play/StageHeroine.h"

#include "Animation/SkeletonAnimation.h"
#include "Common/VuqString.h"
#include "Core/Log.h"
#include "Data/ConfigDataCenter.h"
#include "Entity/EntityMgr.h"
#include "Entity/Player.h"
#include "Spine/SpineCache.h"

std::string StageHeroine::roleRowKey()
{
    return vuq::VuqString::float2String(kRoleRow);
}

bool StageHeroine::loadSkeleton(const char* who)
{
    ConfigTable roles = ConfigDataCenter::instance()->role();
    ConfigTable animations = ConfigDataCenter::instance()->animation();
    const std::string row = roleRowKey();
    // The role row gives its animation as a number, which becomes a row key by the same conversion
    // as the role key.
    const std::string animationRow = vuq::VuqString::float2String(static_cast<float>(roles.integer(row, "aniId")));
    skeleton = SpineCache::instance()->AddSpineAni(
        animations.text(animationRow, "json"), animations.text(animationRow, "atlas"));
    if (!skeleton) {
        engine::log("%s: no skeleton for role row %s", who, row.c_str());
        return false;
    }
    addChild(skeleton);
    // Any text other than right makes this false. After a failed load it keeps its default of
    // true.
    facesRight = roles.text(row, "direction") == "right";
    return true;
}

engine::Vec2 StageHeroine::getRolePosition() const
{
    return skeleton ? skeleton->getPosition() : engine::Vec2();
}

void StageHeroine::setRolePosition(const engine::Vec2& position)
{
    if (skeleton)
        skeleton->setPosition(position);
}

engine::Size StageHeroine::getRoleSize() const
{
    if (!skeleton || !skeleton->getData())
        return {};
    return skeleton->getData()->getSize();
}

void StageHeroine::play(int track, const char* animation, bool loop)
{
    if (skeleton)
        skeleton->setAnimation(track, animation, loop);
}

void StageHeroine::markRun(bool won)
{
    // ResultForm reads this flag to choose the numbers it shows.
    if (Player* player = EntityMgr::instance()->pPlayer())
        player->setbGameWin(won);
}
