#include "GUI/Puzzle/Mechanisms/Platforms.h"

#include "GUI/Puzzle/Mechanisms/LayoutParts.h"

ColStruct landingOnly(const ColStruct& swept, const engine::Vec2& wanted)
{
    if (swept.colType == COLLISION_TOP)
        return swept;
    ColStruct passing = swept;
    passing.rolePos = wanted;
    passing.colType = COLLISION_NONE;
    return passing;
}

engine::Rect AnimatedHitBox::rect() const
{
    return isSet() ? boxIn(box, space) : engine::Rect{};
}

engine::Vec2 AnimatedHitBox::bottomCentre() const
{
    const engine::Rect now = rect();
    return {now.getMidX(), now.getMinY()};
}

engine::Rect AnimatedHitBox::rectAt(const engine::Vec2& position) const
{
    const engine::Size size = rect().size;
    return {position.x - size.width / 2, position.y, size.width, size.height};
}

engine::Vec2 AnimatedHitBox::centre() const
{
    const engine::Rect now = rect();
    return {now.getMidX(), now.getMidY()};
}

engine::Rect AnimatedHitBox::rectCentredAt(const engine::Vec2& position) const
{
    const engine::Size size = rect().size;
    return {position.x - size.width / 2, position.y - size.height / 2, size.width, size.height};
}
