/*
 * Sets up ground spikes, flying spikes and the unseen trigger that fires the flying ones. The
 * ground spikes only re-anchor and shrink their picture and leave the rest to OneShotHazard. The
 * flying spikes go from Idle through Flying to Spent: the trigger finds them by name and calls
 * effectFeiXingCi, which turns collision on, and the end of the flight turns it off. While they
 * fly, colWithRole tests three boxes carried by the look, and the collision listener kills her on
 * contact.
 */
#include "GUI/Puzzle/PuzzleObses10/SpikesInLevel10.h"

#include "GUI/Puzzle/Mechanisms/FrameEvents.h"
#include "GUI/Puzzle/Mechanisms/Hazards.h"
#include "GUI/Puzzle/Mechanisms/HitPictures.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/LookTimeline.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/PuzzleRole.h"

#include <string>

void DiCiInLevel10ObsControl::initWithValueArr(engine::ValueMap& values)
{
    OneShotHazard::initWithValueArr(values);
    engine::Node* picture = getImageNode();
    if (!picture) {
        logMapFault("the spikes have no picture");
        return;
    }
    const engine::Size size = picture->getContentSize();
    const engine::Vec2 anchor = picture->getAnchorPoint();
    // Worked out with the old anchor, before it is replaced. A picture of 100 by 40 anchored at
    // its centre and placed at (50, 20) gives (50, 0).
    const engine::Vec2 bottomCentre
        = picture->getPosition() + engine::Vec2{(0.5f - anchor.x) * size.width, -anchor.y * size.height};
    // With the anchor on the bottom centre, the scaling below shrinks the picture towards the
    // ground instead of lifting it off.
    picture->setAnchorPoint({0.5f, 0});
    picture->setPosition(bottomCentre);
    picture->setScale(kPictureScale);
}

void FeiXingDiCiInLevel10ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    engine::Node* spikes = childByPath(getImageNode(), "contentNode/feixingciNode");
    for (size_t i = 0; i < hitPictures.size(); ++i) {
        const std::string path = "feixingciNode" + std::to_string(i + 1) + "/feixingciColImag";
        // A node that is not found gives an unset box, for which hitBoxOf returns kNoBox.
        hitPictures[i] = hitpicture::AnchoredBox(spikes ? childByPath(spikes, path) : nullptr,
            hitpicture::AnchoredBox::Hang::AroundCentre, hitpicture::AnchoredBox::Scaling::Unscaled);
    }
    setActionTimeLineCallLinstener(byFrameEvent({{"endFaSheAnim", [this] {
                                                      state = State::Spent;
                                                      setCanCol(false);
                                                  }}}));
    setCollisionCallListener([this](int kind) {
        if (kind == COLLISION_NONE)
            return;
        state = State::Spent;
        hazard::killHeroine(this);
    });
    playLook(this, "normalAnim");
    // Collision stays off until effectFeiXingCi, which keeps the idle spikes harmless.
    setCanCol(false);
}

void FeiXingDiCiInLevel10ObsControl::effectFeiXingCi()
{
    // State and collision are set before the animation is tried, because the fallback below has to
    // undo them.
    state = State::Flying;
    setCanCol(true);
    playSound(SoundRoad::Straight, kFlightSound);
    // Without its flight the spikes would stay deadly where they hang.
    if (!playLookUntil(this, "fasheAnim", "endFaSheAnim")) {
        state = State::Spent;
        setCanCol(false);
    }
}

engine::Rect FeiXingDiCiInLevel10ObsControl::hitBoxOf(int spike) const
{
    // Spikes count from 1, so spike 3 reads index 2. A number outside 1 to 3, 0 included, makes
    // at() throw.
    const hitpicture::AnchoredBox& picture = hitPictures.at(static_cast<size_t>(spike - 1));
    if (!picture.isSet() || !getParent())
        return kNoBox;
    return picture.rectAt(picture.nowPos(this));
}

ColStruct FeiXingDiCiInLevel10ObsControl::colWithRole(PuzzleRole* role, const engine::Vec2& next)
{
    const engine::Rect her = role->getCollisionRectByPos(role->getNowPos());
    bool touching = false;
    for (int spike = 1; spike <= static_cast<int>(hitPictures.size()) && !touching; ++spike)
        touching = her.intersectsRect(hitBoxOf(spike));
    return hitpicture::contactOnly(next, getPosition(), touching);
}

void FeiXingCiEffectNodeInLevel10ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    spikesName = mapvalue::readText(values, "feiXingCiName");
    // The spikes are looked up when the trigger fires, not here, so it does not matter which of
    // the two parts is set up first.
    fireOnce(this, [this] {
        if (auto* spikes = findSolid<FeiXingDiCiInLevel10ObsControl>(spikesName))
            spikes->effectFeiXingCi();
    });
}
