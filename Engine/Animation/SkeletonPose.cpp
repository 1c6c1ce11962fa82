/*
 * Holds the live pose of one skeleton and works out where its bones and pictures lie. Local values
 * are set from the set-up pose or by clips, updateWorldTransform combines them down the bone tree,
 * and the corners and bounds are read from the result. Changing local values does not move
 * anything until that update runs.
 */
#include "Animation/SkeletonPose.h"

#include <cmath>
#include <limits>

namespace engine {

namespace {

// Translation, then a clockwise turn, then scale, as a node's own transform.
Transform localTransform(float x, float y, float degrees, float sx, float sy)
{
    double rad = static_cast<double>(degrees) * M_PI / 180.0;
    double cs = std::cos(rad), sn = std::sin(rad);
    // With y running up, 90 degrees at scale 1 gives 0, -1, 1, 0: the x axis turns to point down,
    // which is clockwise.
    return {cs * sx, -sn * sx, sn * sy, cs * sy, x, y};
}

} // namespace

float Bone::getWorldRotation() const
{
    // Undoes the sign used in localTransform: a is 0 and b is -1 after a 90 degree turn, and
    // atan2(1, 0) gives 90 back. Results lie between -180 and 180, so 270 reads as -90.
    return static_cast<float>(std::atan2(-world.b, world.a) * 180.0 / M_PI);
}

const AttachmentData* Slot::getAttachment() const
{
    // Covers -1, the value for a hidden slot, and any index past the list.
    if (attachment < 0 || static_cast<size_t>(attachment) >= data->attachments.size())
        return nullptr;
    return &data->attachments[static_cast<size_t>(attachment)];
}

SkeletonPose::SkeletonPose(const SkeletonData& data)
{
    bones.reserve(data.getBones().size());
    for (const BoneData& b : data.getBones())
        bones.emplace_back(b);
    // Parents are linked only once every bone is in place, since a growing vector would move them.
    // Slots point into the same vector, so it must not be resized later.
    for (Bone& bone : bones)
        if (bone.data->parent >= 0)
            bone.parent = &bones[static_cast<size_t>(bone.data->parent)];
    slots.reserve(data.getSlots().size());
    for (const SlotData& s : data.getSlots())
        slots.emplace_back(s, bones[static_cast<size_t>(s.bone)]);
    setToSetupPose();
    updateWorldTransform();
}

void SkeletonPose::setToSetupPose()
{
    setBonesToSetupPose();
    setSlotsToSetupPose();
}

// Resets local values only; world transforms stay as they were until updateWorldTransform.
void SkeletonPose::setBonesToSetupPose()
{
    for (Bone& bone : bones) {
        bone.x = bone.data->x;
        bone.y = bone.data->y;
        bone.rotation = bone.data->rotation;
        bone.scaleX = bone.data->scaleX;
        bone.scaleY = bone.data->scaleY;
    }
}

void SkeletonPose::setSlotsToSetupPose()
{
    for (Slot& slot : slots) {
        slot.attachment = slot.data->setupAttachment;
        slot.color = Color4F::from(slot.data->color);
    }
}

void SkeletonPose::updateWorldTransform()
{
    for (Bone& bone : bones) {
        Transform local = localTransform(bone.x, bone.y, bone.rotation, bone.scaleX, bone.scaleY);
        // Uses the parent's world transform from this same pass, which is ready because a parent
        // has a lower index than its children.
        bone.world = bone.parent ? bone.parent->world * local : local;
    }
}

Bone* SkeletonPose::findBone(const std::string& name)
{
    for (Bone& bone : bones)
        if (bone.getName() == name)
            return &bone;
    return nullptr;
}

Slot* SkeletonPose::findSlot(const std::string& name)
{
    for (Slot& slot : slots)
        if (slot.getName() == name)
            return &slot;
    return nullptr;
}

bool SkeletonPose::attachmentCorners(const Slot& slot, std::array<Vec2, 4>& corners) const
{
    const AttachmentData* a = slot.getAttachment();
    if (!a || !a->hasRegion)
        return false;
    const AtlasRegion& r = a->region;
    // A trimmed region covers only its part of the attachment's box.
    float sx = a->width / static_cast<float>(r.originalWidth);
    float sy = a->height / static_cast<float>(r.originalHeight);
    // The box is centred on the attachment, and offsets count from its top left. At width 100 for
    // an original 200, sx is 0.5; an offset of 20 and a region 100 wide give left -40 and right
    // 10.
    float left = -a->width / 2 + static_cast<float>(r.offsetX) * sx;
    float right = left + static_cast<float>(r.width) * sx;
    float top = a->height / 2 - static_cast<float>(r.offsetY) * sy;
    float bottom = top - static_cast<float>(r.height) * sy;
    // Applied from right to left: the attachment's own offset, turn and scale first, then the
    // bone's place in the node.
    Transform toNode = slot.bone->world * localTransform(a->x, a->y, a->rotation, a->scaleX, a->scaleY);
    corners = {toNode.apply({left, bottom}), toNode.apply({right, bottom}), toNode.apply({right, top}),
        toNode.apply({left, top})};
    return true;
}

Rect SkeletonPose::getBounds() const
{
    float minX = std::numeric_limits<float>::max(), minY = minX;
    // Uses lowest because min is the smallest positive float, which would be wrong for a figure
    // lying wholly at negative coordinates.
    float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
    bool any = false;
    std::array<Vec2, 4> corners;
    // Colour is not looked at, so a slot faded to nothing still counts towards the box.
    for (const Slot& slot : slots) {
        if (!attachmentCorners(slot, corners))
            continue;
        any = true;
        for (Vec2 p : corners) {
            minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        }
    }
    return any ? Rect{minX, minY, maxX - minX, maxY - minY} : Rect{};
}

std::array<Vec2, 4> regionTextureCorners(const AtlasRegion& r, float pageWidth, float pageHeight)
{
    auto at = [&](int px, int py) {
        return Vec2{static_cast<float>(px) / pageWidth, static_cast<float>(py) / pageHeight};
    };
    if (r.rotated) {
        // Turned a quarter clockwise in the page: its top edge runs down the right side of the stored box.
        return {at(r.x, r.y), at(r.x, r.y + r.width), at(r.x + r.height, r.y + r.width), at(r.x + r.height, r.y)};
    }
    // Page y runs down, so the bottom corners have the larger y.
    return {at(r.x, r.y + r.height), at(r.x + r.width, r.y + r.height), at(r.x + r.width, r.y), at(r.x, r.y)};
}

} // namespace engine
