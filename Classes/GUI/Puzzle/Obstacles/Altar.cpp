/*
 * Shows the altar's dark or lit animation, fades the heroine in one strip and passes the stage in
 * another. Collision stays off until jiTanJiHuo switches it on, and the collision listener then
 * leads to passLevelCall. The fade runs from the per-frame relation hook and happens once.
 */
#include "GUI/Puzzle/Obstacles/Altar.h"

#include "Actions/Actions.h"
#include "Animation/SkeletonAnimation.h"
#include "GUI/Puzzle/PuzzleRole.h"
#include "Spine/SpineCache.h"

namespace {
constexpr const char* kDark = "mie";
constexpr const char* kLit = "jihuo";
constexpr const char* kPassSound = "jitanjihuo";
constexpr int kTrack = 0;
} // namespace

void PassLevelJiTanObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    jiTanAnim = SpineCache::instance()->AddSpineAni("SpineAni/jitan.json", "SpineAni/jitan.atlas");
    // The animation may be missing; lighting and passing still work without it.
    if (jiTanAnim) {
        jiTanAnim->setPosition({0, 0});
        addChild(jiTanAnim, kAnimationZ);
        jiTanAnim->setAnimation(kTrack, kDark, true);
    }
    setCollisionCallListener([this](int kind) {
        // She passes at the near strip only, after the far one has faded her out.
        if (kind != COLLISION_NONE && roleMeets(strip(kPassStripLeft)))
            passLevelCall(kind);
    });
    setCanCol(false);
}

void PassLevelJiTanObsControl::jiTanJiHuo()
{
    lit = true;
    if (jiTanAnim)
        jiTanAnim->setAnimation(kTrack, kLit, true);
    setCanCol(true);
}

void PassLevelJiTanObsControl::passLevelCall(int /*kind*/)
{
    playTheSound(kPassSound);
    stage().passGame();
}

// With the altar at x = 1000, the fade strip covers 800 to 830 and the pass strip 950 to 980.
engine::Rect PassLevelJiTanObsControl::strip(float leftOfCentre)
{
    const engine::Vec2 at = getNowPos();
    return {at.x - leftOfCentre, at.y, kStripWidth, collisionSize.height + kStripExtraHeight};
}

bool PassLevelJiTanObsControl::roleMeets(const engine::Rect& area) const
{
    PuzzleRole* role = stage().heroine();
    return role && role->getCollisionRectByPos(role->getNowPos()).intersectsRect(area);
}

void PassLevelJiTanObsControl::otherRelationWithRoleInUpdate(float /*dt*/)
{
    if (roleFaded || !roleMeets(strip(kFadeStripLeft)))
        return;
    // Set before the skeleton is looked up, so a heroine without one counts as faded and is not
    // tried again.
    roleFaded = true;
    if (PuzzleRole* role = stage().heroine(); role && role->getSkeleton())
        role->getSkeleton()->runAction(engine::fadeOut(kRoleFadeSeconds));
}
