/*
 * Answers contact questions from pictures in two ways: an upright box worked out from a picture's
 * size at a given place, and single points carried into a picture's own space. Places and points
 * are converted by the functions of LayoutParts, and `contactOnly` packs an answer into the result
 * form of a collision test.
 */
#include "GUI/Puzzle/Mechanisms/HitPictures.h"

#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/PuzzleRole.h"
#include "Scene/Node.h"

namespace hitpicture {

AnchoredBox::AnchoredBox(engine::Node* picture, Hang hang, Scaling scaling)
    : picture(picture)
    , hang(hang)
    , scaling(scaling)
{
    if (picture)
        picture->setVisible(false);
}

engine::Vec2 AnchoredBox::nowPos(const engine::Node* obstacle) const
{
    if (!picture || !obstacle || !obstacle->getParent())
        return {};
    return positionIn(picture, obstacle->getParent());
}

engine::Rect AnchoredBox::rectAt(const engine::Vec2& position) const
{
    if (!picture)
        return {position.x, position.y, 0, 0};
    engine::Size size = picture->getContentSize();
    if (scaling == Scaling::Scaled) {
        size.width *= picture->getScaleX();
        size.height *= picture->getScaleY();
    }
    // The hang changes the bottom edge alone. At (100, 50) a 40 by 20 box has its bottom at 50
    // when it stands on the point, 30 when it hangs from it and 40 around it; its left edge is at
    // 80 each time.
    float bottom = position.y;
    if (hang == Hang::FromTopCentre)
        bottom -= size.height;
    else if (hang == Hang::AroundCentre)
        bottom -= size.height / 2;
    return {position.x - size.width / 2, bottom, size.width, size.height};
}

bool anyPointInTurned(
    const engine::Node* picture, const engine::Node* space, std::initializer_list<engine::Vec2> points)
{
    if (!picture || !space)
        return false;
    // The box starts at the origin because the points are brought into the picture's own space,
    // where its turn and scale are already undone.
    const engine::Rect box{{0, 0}, picture->getContentSize()};
    for (const engine::Vec2& point : points)
        if (box.containsPoint(pointIn(space, point, picture)))
            return true;
    return false;
}

bool heroineTouchesTurned(const engine::Node* picture, const PuzzleRole* role)
{
    if (!role)
        return false;
    const engine::Size her = role->getCollisionSize();
    const engine::Vec2 p = role->getPosition();
    // Her position is taken as the middle of her feet: a size of 40 by 80 at (100, 0) gives (100,
    // 0), (100, 80), (80, 40) and (120, 40).
    return anyPointInTurned(picture, role->getParent(),
        {p, p + engine::Vec2{0, her.height}, p + engine::Vec2{-her.width / 2, her.height / 2},
            p + engine::Vec2{her.width / 2, her.height / 2}});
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
