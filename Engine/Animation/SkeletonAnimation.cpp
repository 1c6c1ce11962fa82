/*
 * A scene node that plays named clips on numbered tracks and draws the skeleton they pose. Each
 * update advances the tracks, applies them to the pose, recomputes the world transforms and only
 * then tells the listeners what happened. Setting or adding an animation applies the pose at once,
 * without waiting for an update. Whatever moves bones must be followed by updateWorldTransform(),
 * as the methods here do, so that later reads and draw() see the new places.
 */
#include "Animation/SkeletonAnimation.h"

#include "Animation/SkeletonDataCache.h"
#include "Core/Log.h"
#include "Render/Renderer.h"
#include "Render/Texture.h"

#include <cmath>

namespace engine {

SkeletonAnimation::SkeletonAnimation(SkeletonData& skeletonData)
    : data(&skeletonData)
    , pose(skeletonData)
{
    scheduleUpdate();
}

SkeletonAnimation* SkeletonAnimation::createWithData(SkeletonData* data)
{
    if (!logAssert(data != nullptr, "SkeletonAnimation::createWithData: no skeleton data"))
        return nullptr;
    return make<SkeletonAnimation>(*data);
}

SkeletonAnimation* SkeletonAnimation::createWithFiles(const std::string& skeletonFile, const std::string& atlasFile)
{
    SkeletonData* loaded = SkeletonDataCache::instance().get(skeletonFile, atlasFile);
    return loaded ? make<SkeletonAnimation>(*loaded) : nullptr;
}

// Logs which of the two went wrong, a bad track or an unknown name. On null the callers return
// false before they touch the tracks or the pose.
const SkeletonClip* SkeletonAnimation::findClip(int track, const std::string& name) const
{
    if (!SkeletonTracks::isTrack(track)) {
        logResourceError(data->getName(), "track " + std::to_string(track) + " does not exist (0 to 12)");
        return nullptr;
    }
    const SkeletonClip* clip = data->findAnimation(name);
    if (!clip)
        logResourceError(data->getName(), "no animation named " + name);
    return clip;
}

bool SkeletonAnimation::setAnimation(int track, const std::string& name, bool loop)
{
    const SkeletonClip* clip = findClip(track, name);
    if (!clip)
        return false;
    tracks.set(track, *clip, loop);
    refreshPose();
    return true;
}

bool SkeletonAnimation::addAnimation(int track, const std::string& name, bool loop, float delay)
{
    const SkeletonClip* clip = findClip(track, name);
    if (!clip)
        return false;
    tracks.add(track, *clip, loop, delay);
    refreshPose();
    return true;
}

void SkeletonAnimation::clearTrack(int track)
{
    // The pose is not refreshed here, so the skeleton is not re-posed before the next update.
    tracks.clear(track);
}

void SkeletonAnimation::clearTracks()
{
    tracks.clearAll();
}

std::string SkeletonAnimation::getCurrentAnimationName(int track) const
{
    const TrackEntry* entry = tracks.current(track);
    return entry ? entry->clip->name : std::string();
}

void SkeletonAnimation::setTimeScale(float scale)
{
    // Zero is allowed and freezes playback. A negative, infinite or NaN value is refused and the
    // old scale stays.
    if (!logAssert(std::isfinite(scale) && scale >= 0, "SkeletonAnimation::setTimeScale: not a speed"))
        return;
    timeScale = scale;
}

// The tracks are left alone, so the next update applies whatever is playing on top of the setup
// pose again.
void SkeletonAnimation::setToSetupPose()
{
    pose.setToSetupPose();
    pose.updateWorldTransform();
}

void SkeletonAnimation::setBonesToSetupPose()
{
    pose.setBonesToSetupPose();
    pose.updateWorldTransform();
}

void SkeletonAnimation::setSlotsToSetupPose()
{
    // Bones are not reset here, so the world transforms are not recomputed.
    pose.setSlotsToSetupPose();
}

// A new animation shows its first frame at once, so bones read right after setting it are where it starts.
void SkeletonAnimation::refreshPose()
{
    tracks.apply(pose);
    pose.updateWorldTransform();
}

Rect SkeletonAnimation::getBoundingBox() const
{
    // All four corners are mapped because the node may be turned: a 2 x 2 square at 45 degrees
    // needs a box about 2.83 wide, which two opposite corners alone would not give.
    Rect local = pose.getBounds();
    Transform toParent = getNodeToParentTransform();
    Vec2 corners[4] = {toParent.apply(local.origin), toParent.apply({local.getMaxX(), local.getMinY()}),
        toParent.apply({local.getMaxX(), local.getMaxY()}), toParent.apply({local.getMinX(), local.getMaxY()})};
    // Grown from the first corner, since starting from a default rectangle could pull the parent's
    // origin into the box.
    Rect box{corners[0], Size{}};
    for (Vec2 p : corners)
        box = box.unionWith({p, Size{}});
    return box;
}

void SkeletonAnimation::onEnter()
{
    Node::onEnter();
    // Scheduling again keeps one update; this brings it back after a removal with clean-up.
    scheduleUpdate();
}

void SkeletonAnimation::update(float dt)
{
    // Notices are only collected while the tracks advance, so a listener that changes tracks does
    // not do so in the middle of that work.
    std::vector<TrackNotice> notices;
    tracks.advance(static_cast<double>(dt) * timeScale, pose, notices);
    tracks.apply(pose);
    pose.updateWorldTransform();
    if (!notices.empty())
        deliver(notices);
}

// Listeners run after the pose is applied. They may change tracks, which silences the rest of what was replaced,
// or remove this node, which ends the delivery.
void SkeletonAnimation::deliver(const std::vector<TrackNotice>& notices)
{
    // A listener may drop the last other reference to this node. Holding one here keeps the
    // members valid until the loop has ended.
    RefPtr<SkeletonAnimation> hold(this);
    for (const TrackNotice& n : notices) {
        // Asked before each notice, because the listener called for the one before may have taken
        // the node out of the scene.
        if (!isRunning())
            return;
        if (!tracks.isHeard(n))
            continue;
        switch (n.kind) {
        case TrackNoticeKind::Start:
            // The listener is copied before the call, so one that replaces or clears itself does
            // not destroy the function that is running. The same holds for the cases below.
            if (auto listener = startListener)
                listener(n.track);
            break;
        case TrackNoticeKind::Event:
            if (auto listener = eventListener)
                listener(n.track, *n.event);
            break;
        case TrackNoticeKind::Complete:
            if (auto listener = completeListener)
                listener(n.track, n.loopCount);
            break;
        case TrackNoticeKind::End:
            if (auto listener = endListener)
                listener(n.track);
            break;
        }
    }
}

void SkeletonAnimation::draw(Renderer& renderer, const Transform& toWorld)
{
    Color3B tint = getDisplayedColor();
    float alpha = getDisplayedOpacity() / 255.f;
    if (alpha <= 0)
        return;
    // Two triangles that share the diagonal from corner 0 to corner 2.
    static constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};
    std::array<Vec2, 4> corners;
    // Slots are drawn in list order, so with plain blending later ones cover earlier ones.
    for (const Slot& slot : pose.getSlots()) {
        const AttachmentData* attachment = slot.getAttachment();
        // The texture is null for a slot without an attachment, an attachment without a region, or
        // a page whose picture did not load; such slots are skipped.
        Texture* texture
            = attachment && attachment->hasRegion ? data->getAtlas()->getTexture(attachment->region) : nullptr;
        if (!texture || !pose.attachmentCorners(slot, corners))
            continue;
        // The tint is in bytes and is scaled here, while alpha was already divided by 255 above. A
        // slot alpha of 0.5 on a node of opacity 128 gives about 0.25.
        const Color4F& c = slot.getColor();
        Color4B colour
            = Color4F{c.r * tint.r / 255.f, c.g * tint.g / 255.f, c.b * tint.b / 255.f, c.a * alpha}.toBytes();
        // A faint slot can still round to an alpha byte of 0, and is then not sent to the
        // renderer.
        if (colour.a == 0)
            continue;
        std::array<Vec2, 4> uv = regionTextureCorners(attachment->region, static_cast<float>(texture->getPixelsWide()),
            static_cast<float>(texture->getPixelsHigh()));
        Vertex quad[4];
        // Corner i is paired with texture corner i, so both arrays must go round the quad in the
        // same order.
        for (size_t i = 0; i < 4; ++i)
            quad[i] = {toWorld.apply(corners[i]), colour, uv[i]};
        renderer.drawTriangles(texture, slot.getData().blend, quad, 4, kQuadIndices, 6);
    }
}

} // namespace engine
