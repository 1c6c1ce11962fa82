#include "GUI/Puzzle/PuzzleObses8/DraggedSawInLevel8.h"

#include "Actions/Actions.h"
#include "GUI/Puzzle/Mechanisms/ActionTags.h"
#include "GUI/Puzzle/Mechanisms/DragMath.h"
#include "GUI/Puzzle/Mechanisms/Hazards.h"
#include "GUI/Puzzle/Mechanisms/HitPictures.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/PuzzleRole.h"
#include "Input/Touch.h"

std::vector<engine::Vec2> XuanZhuanJuChiInLevel8ObsControl::trackOf(int type)
{
    switch (type) {
    case 1:
        return {{-50, 23}, {50, 23}};
    case 2:
        return {{0, 155}, {0, 30}};
    case 3:
        return {{35, 15}, {-15, 15}, {-30, 80}};
    default:
        return {};
    }
}

void XuanZhuanJuChiInLevel8ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    juchiType = mapvalue::readInt(values, "juchiType");
    engine::Node* look = getImageNode();
    background = childByPath(look, "bgImag");
    spinner = childByPath(look, "xuanzhuanNode");
    blade = childByPath(look, "xuanzhuanNode/xuanzhuanImag");
    track = trackOf(juchiType);
    if (track.empty())
        logMapFault("has a juchiType without a track; the saw stands where its look puts it");
    if (spinner) {
        if (!track.empty())
            spinner->setPosition(track.front());
        engine::Action* spin = spinner->runAction(engine::repeatForever(engine::rotateBy(1, kSpinDegreesPerSecond)));
        spin->setTag(ACTION_TAG_SEA_SPIN);
        want = spinner->getPosition();
    }
    hazard::makeDeadly(this);
    onVertex = false;
    lineTag = 1;
    setTheTouchEnabled(true);
    scheduleUpdate();
}

// The blade's picture widened across its short side, evenly on both sides; it turns with the blade.
bool XuanZhuanJuChiInLevel8ObsControl::inGrip(engine::Touch* touch) const
{
    if (!blade)
        return false;
    const engine::Size size = blade->getContentSize();
    const float spread = (kGrabWidening - 1) / 2;
    const engine::Rect grip = size.width > size.height
        ? engine::Rect{0, -spread * size.height, size.width, kGrabWidening * size.height}
        : engine::Rect{-spread * size.width, 0, kGrabWidening * size.width, size.height};
    return drag::touchInRect(blade, grip, touch);
}

bool XuanZhuanJuChiInLevel8ObsControl::onTouchBegan(engine::Touch* touch)
{
    if (!spinner || !inGrip(touch))
        return false;
    drag = Drag::Dragging;
    want = spinner->getPosition();
    return true;
}

void XuanZhuanJuChiInLevel8ObsControl::onTouchMoved(engine::Touch* touch)
{
    if (drag != Drag::Dragging)
        return;
    if (!inGrip(touch)) {
        drag = Drag::Lost;
        return;
    }
    want += touch->getLocation() - touch->getPreviousLocation();
}

void XuanZhuanJuChiInLevel8ObsControl::update(float /*dt*/)
{
    setShouldPos(want);
}

engine::Vec2 XuanZhuanJuChiInLevel8ObsControl::getLineStarPos(int stretch) const
{
    if (track.empty())
        return {};
    const int n = static_cast<int>(track.size());
    return stretch >= 1 && stretch <= n ? track[stretch - 1] : track.front();
}

engine::Vec2 XuanZhuanJuChiInLevel8ObsControl::getLineEndPos(int stretch) const
{
    if (track.empty())
        return {};
    const int n = static_cast<int>(track.size());
    return stretch >= 1 && stretch < n ? track[stretch] : track.front();
}

engine::Vec2 XuanZhuanJuChiInLevel8ObsControl::getOnLinePos(const engine::Vec2& point, int stretch) const
{
    return drag::onSegment(point, getLineStarPos(stretch), getLineEndPos(stretch));
}

int XuanZhuanJuChiInLevel8ObsControl::isOnPonit(const engine::Vec2& p) const
{
    int found = 0;
    for (size_t i = 0; i < track.size(); ++i)
        if (track[i] == p)
            found = static_cast<int>(i) + 1;
    return found;
}

void XuanZhuanJuChiInLevel8ObsControl::setLineTag(int stretch)
{
    lineTag = std::clamp(stretch, 1, std::max(1, static_cast<int>(track.size())));
}

void XuanZhuanJuChiInLevel8ObsControl::standAt(const engine::Vec2& point, int stretch)
{
    spinner->setPosition(point);
    const int vertex = isOnPonit(point);
    onVertex = vertex > 0;
    setLineTag(onVertex ? vertex : stretch);
}

void XuanZhuanJuChiInLevel8ObsControl::setShouldPos(const engine::Vec2& wanted)
{
    if (!spinner || track.empty())
        return;
    if (!onVertex) {
        standAt(getOnLinePos(wanted, lineTag), lineTag);
        return;
    }
    // At point v the stretch v - 1 ends and the stretch v starts; the last point starts none.
    const int n = static_cast<int>(track.size());
    const int previous = lineTag - 1;
    const int next = lineTag == n ? 0 : lineTag;
    float previousDistance = kNoDistance;
    float nextDistance = kNoDistance;
    engine::Vec2 onPrevious;
    engine::Vec2 onNext;
    if (previous > 0) {
        onPrevious = getOnLinePos(wanted, previous);
        previousDistance = onPrevious.distance(wanted);
    }
    if (next > 0) {
        onNext = getOnLinePos(wanted, next);
        nextDistance = onNext.distance(wanted);
    }
    if (previousDistance < nextDistance)
        standAt(onPrevious, previous);
    else
        standAt(onNext, next);
}

bool XuanZhuanJuChiInLevel8ObsControl::touches(PuzzleRole* role, engine::Node* picture) const
{
    const engine::Vec2 feet = role->getNowPos();
    return hitpicture::anyPointInTurned(
        picture, role->getParent(), {feet, feet + engine::Vec2{0, role->getCollisionSize().height}});
}

ColStruct XuanZhuanJuChiInLevel8ObsControl::colWithRole(PuzzleRole* role, const engine::Vec2& next)
{
    return hitpicture::contactOnly(next, getPosition(), touches(role, background) || touches(role, blade));
}
