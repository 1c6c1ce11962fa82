/*
 * Turns a hidden picture inside an obstacle's look into the position and box used for its
 * collisions. Both are worked out from the picture at each call, so they follow whatever moves or
 * scales it.
 */
#include "GUI/Puzzle/Mechanisms/CollisionPicture.h"

#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "Scene/Node.h"

CollisionPicture::CollisionPicture(engine::Node* picture, Hang hang, Scaling scaling)
    : picture(picture)
    , hang(hang)
    , scaling(scaling)
{
    if (picture)
        picture->setVisible(false);
}

engine::Vec2 CollisionPicture::nowPos(const engine::Node* obstacle) const
{
    if (!picture || !obstacle || !obstacle->getParent())
        return {};
    return positionIn(picture, obstacle->getParent());
}

engine::Rect CollisionPicture::rectAt(const engine::Vec2& position) const
{
    if (!picture)
        return {position.x, position.y, 0, 0};
    engine::Size size = picture->getContentSize();
    if (scaling == Scaling::Scaled) {
        size.width *= picture->getScaleX();
        size.height *= picture->getScaleY();
    }
    // For a 40 by 20 box at (100, 50), the left edge is 80 and the bottom is 50 when standing, 30
    // when hanging and 40 when centred.
    float bottom = position.y;
    if (hang == Hang::FromTopCentre)
        bottom -= size.height;
    else if (hang == Hang::AroundCentre)
        bottom -= size.height / 2;
    return {position.x - size.width / 2, bottom, size.width, size.height};
}
