#pragma once

#include "Animation/SkeletonData.h"
#include "Core/Geometry.h"

#include <array>
#include <string>
#include <vector>

namespace engine {

// A bone of a shown skeleton: the local pose that animations write, and where that puts it in the skeleton
// node's own space (before the node's position, scale or mirroring).
class Bone {
public:
    explicit Bone(const BoneData& data)
        : data(&data)
    { }

    const BoneData& getData() const { return *data; }
    const std::string& getName() const { return data->name; }
    Bone* getParent() const { return parent; }

    float getX() const { return x; }
    float getY() const { return y; }
    Vec2 getPosition() const { return {x, y}; }
    float getRotation() const { return rotation; }
    float getScaleX() const { return scaleX; }
    float getScaleY() const { return scaleY; }

    float getWorldX() const { return static_cast<float>(world.tx); }
    float getWorldY() const { return static_cast<float>(world.ty); }
    Vec2 getWorldPosition() const { return {getWorldX(), getWorldY()}; }
    // The direction of the bone in the node's space, degrees clockwise.
    float getWorldRotation() const;

private:
    friend class SkeletonPose;
    friend struct SkeletonClip;

    const BoneData* data = nullptr;
    Bone* parent = nullptr;
    float x = 0;
    float y = 0;
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;
    Transform world;
};

// A slot of a shown skeleton: which attachment it shows and in what colour.
class Slot {
public:
    Slot(const SlotData& data, Bone& bone)
        : data(&data)
        , bone(&bone)
    { }

    const SlotData& getData() const { return *data; }
    const std::string& getName() const { return data->name; }
    // Null when the slot shows nothing.
    const AttachmentData* getAttachment() const;
    const Color4F& getColor() const { return color; }

private:
    friend class SkeletonPose;
    friend struct SkeletonClip;

    const SlotData* data = nullptr;
    Bone* bone = nullptr;
    int attachment = -1;
    Color4F color;
};

// The bones and slots of one shown skeleton. It starts in the set-up pose with its world transforms made,
// so bone positions can be read before anything has played.
class SkeletonPose {
public:
    explicit SkeletonPose(const SkeletonData& data);
    SkeletonPose(const SkeletonPose&) = delete;
    SkeletonPose& operator=(const SkeletonPose&) = delete;

    void setToSetupPose();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();
    // Places every bone after its local pose changed; parents come before their children.
    void updateWorldTransform();

    Bone* findBone(const std::string& name);
    Slot* findSlot(const std::string& name);
    std::vector<Bone>& getBones() { return bones; }
    const std::vector<Slot>& getSlots() const { return slots; }

    // The corners of what a slot shows, in the node's space: bottom left, bottom right, top right, top left.
    // False when it shows nothing.
    bool attachmentCorners(const Slot& slot, std::array<Vec2, 4>& corners) const;
    // The box around everything shown, in the node's space; an empty box at the origin when nothing is.
    Rect getBounds() const;

private:
    friend struct SkeletonClip;

    std::vector<Bone> bones;
    std::vector<Slot> slots;
};

// Where the corners of a region lie on its page, normalised, in the order of attachmentCorners.
std::array<Vec2, 4> regionTextureCorners(const AtlasRegion& region, float pageWidth, float pageHeight);

} // namespace engine
