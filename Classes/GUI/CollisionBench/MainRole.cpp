/*
 * Moves a falling box and settles its hits with a platform. updateSpeed applies gravity,
 * updateMove only foretells the next place, and updateCollision moves the platform first, then
 * corrects the box's place and speeds if the two would overlap.
 */
#include "GUI/CollisionBench/MainRole.h"

#include "GUI/CollisionBench/AidNode.h"
#include "Ui/ImageView.h"

#include <algorithm>

namespace {
constexpr const char* kPicture = "Home/Home_bg.png";
} // namespace

bool MainRole::init()
{
    setContentSize({kSide, kSide});
    setAnchorPoint({0.5f, 0.5f});
    if (auto* picture = engine::ImageView::create(kPicture)) {
        picture->setScale9Enabled(true);
        picture->setContentSize({kSide, kSide});
        picture->setPosition({kSide / 2, kSide / 2});
        addChild(picture);
    }
    return true;
}

void MainRole::updateSpeed(float dt)
{
    speed.y -= kGravity * dt;
}

engine::Vec2 MainRole::updateMove(float dt) const
{
    return getPosition() + (speed + carried) * dt;
}

engine::Rect MainRole::getCollisionRect(const engine::Vec2& position) const
{
    return {position.x - kSide / 2, position.y - kSide / 2, kSide, kSide};
}

void MainRole::updateCollision(float dt, AidNode* platform)
{
    engine::Vec2 next = updateMove(dt);
    if (platform) {
        // Both boxes are taken before anything moves: where they stood apart tells which side was
        // hit. The sides are tested first, so a box that was beside and above counts as a side
        // hit.
        engine::Rect before = getCollisionRect(getPosition());
        engine::Rect platformBefore = platform->getCollisionRect(platform->getPosition());
        engine::Vec2 platformNext = platform->updateMove(dt);
        platform->setPosition(platformNext);
        engine::Rect box = platform->getCollisionRect(platformNext);
        if (getCollisionRect(next).intersectsRect(box)) {
            float half = kSide / 2;
            if (before.getMaxX() <= platformBefore.getMinX()) {
                next.x = box.getMinX() - half - kClearance;
                carried = {};
            } else if (before.getMinX() >= platformBefore.getMaxX()) {
                next.x = box.getMaxX() + half + kClearance;
                carried = {};
            } else if (before.getMaxY() <= platformBefore.getMinY()) {
                next.y = box.getMinY() - half - kClearance;
                speed.y = 0;
            } else {
                // Neither beside nor below before the step, so it lands on top: with the
                // platform's top at 450 the centre goes to 475.01.
                next.y = box.getMaxY() + half + kClearance;
                speed.y = 0;
                // Read after the platform's step, so this is its newest speed across. It stays
                // with the box until a side hit clears it or another landing replaces it.
                carried = {platform->getSpeed().x, 0};
            }
        }
    }
    // The limit is on the centre, not on the lower edge.
    next.y = std::max(next.y, 0.f);
    setPosition(next);
}
