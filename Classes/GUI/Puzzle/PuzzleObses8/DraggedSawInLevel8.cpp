/*
 * Keeps dragging apart from moving: touches only change want, the place asked for, and update
 * hands it each frame to the track, which answers with the point the blade may take. The spinner
 * node both travels along the track and turns, carrying the blade with it, so the grab area turns
 * too. colWithRole tests her feet and head against the slot and the blade as they stand at that
 * moment.
 */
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

// The first point is where the blade starts. Type 3 runs left from (35, 15) to (-15, 15), then up
// and further left to (-30, 80).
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
    track = HandleTrack(trackOf(juchiType));
    if (track.getVertices().empty())
        logMapFault("has a juchiType without a track; the saw stands where its look puts it");
    if (spinner) {
        if (!track.getVertices().empty())
            spinner->setPosition(track.getVertices().front());
        engine::Action* spin = spinner->runAction(engine::repeatForever(engine::rotateBy(1, kSpinDegreesPerSecond)));
        spin->setTag(ACTION_TAG_SEA_SPIN);
        // Read after the spinner is put on the first point; taken earlier, it would make the first
        // update pull the blade towards the place its look gave it.
        want = spinner->getPosition();
    }
    hazard::makeDeadly(this);
    track.reset();
    setTheTouchEnabled(true);
    scheduleUpdate();
}

// The blade's picture widened across its short side, evenly on both sides; it turns with the blade.
bool XuanZhuanJuChiInLevel8ObsControl::inGrip(engine::Touch* touch) const
{
    if (!blade)
        return false;
    const engine::Size size = blade->getContentSize();
    // A blade of 100 by 20 gets a spread of 0.7, so the area runs from -14 to 34 across its short
    // side, 48 in all, and keeps its length of 100.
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
    // Starting from the blade's real place drops whatever an earlier drag asked for beyond the
    // track, so the blade does not jump when it is grabbed.
    want = spinner->getPosition();
    return true;
}

void XuanZhuanJuChiInLevel8ObsControl::onTouchMoved(engine::Touch* touch)
{
    if (drag != Drag::Dragging)
        return;
    // Once the finger is off the turning grab area the drag is lost until a new touch begins, even
    // if the finger comes back.
    if (!inGrip(touch)) {
        drag = Drag::Lost;
        return;
    }
    // This sum is not held to the track, so a finger that has gone past the end must come back
    // before the blade follows again.
    want += touch->getLocation() - touch->getPreviousLocation();
}

void XuanZhuanJuChiInLevel8ObsControl::update(float /*dt*/)
{
    setShouldPos(want);
}

void XuanZhuanJuChiInLevel8ObsControl::setShouldPos(const engine::Vec2& wanted)
{
    if (!spinner)
        return;
    // When the track gives no point the blade stays where it is.
    if (const std::optional<engine::Vec2> at = track.place(wanted))
        spinner->setPosition(*at);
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
