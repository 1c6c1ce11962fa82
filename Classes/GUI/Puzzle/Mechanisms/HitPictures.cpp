#include "GUI/Puzzle/Mechanisms/HitPictures.h"

#include "GUI/Puzzle/Mechanisms/LayoutParts.h"

namespace hitpicture {

bool anyPointOn(const engine::Node* picture, const engine::Node* space, std::initializer_list<engine::Vec2> points)
{
    if (!picture || !space)
        return false;
    const engine::Rect box{{0, 0}, picture->getContentSize()};
    for (const engine::Vec2& point : points)
        if (box.containsPoint(pointIn(space, point, picture)))
            return true;
    return false;
}

ColStruct contactOnly(const engine::Vec2& next, const engine::Vec2& obstaclePos, bool touching)
{
    ColStruct result;
    result.rolePos = next;
    result.obsPos = obstaclePos;
    result.colType = touching ? COLLISION_CONTACT : COLLISION_NONE;
    return result;
}

} // namespace hitpicture
