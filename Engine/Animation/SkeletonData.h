#pragma once

#include "Animation/Atlas.h"
#include "Animation/SkeletonClip.h"
#include "Core/Geometry.h"
#include "Core/Ref.h"
#include "Render/Renderer.h"

#include <string>
#include <vector>

namespace engine {

// A bone in its set-up pose, relative to its parent (or to the skeleton node when it has none).
// Rotation is in degrees, clockwise, like a node's.
struct BoneData {
    std::string name;
    int parent = -1; // Always an earlier bone, so a pass in order poses parents first.
    float x = 0;
    float y = 0;
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;
    float length = 0;
};

// A picture carried by a bone: a region of the atlas drawn as a quad of the given size, centred on
// its offset from the bone.
struct AttachmentData {
    std::string name;
    AtlasRegion region;
    bool hasRegion = false; // False when the atlas lacks the region: the attachment draws nothing.
    float x = 0;
    float y = 0;
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;
    float width = 0;
    float height = 0;
};

// A place in the draw order, on one bone, showing at most one of its attachments.
struct SlotData {
    std::string name;
    int bone = 0;
    Color4B color;
    BlendMode blend = BlendMode::Alpha;
    std::vector<AttachmentData> attachments;
    int setupAttachment = -1; // -1 shows nothing.
};

// A parsed skeleton file with the atlas it was read against. Loaded once and shared by every node that
// shows it; nothing in it changes after loading.
class SkeletonData : public Ref {
public:
    // Reads a skeleton file against an atlas. Null (logged with the file's name) when it is missing or malformed,
    // with the reason in `error` when asked; a faulty slot or animation is logged and left out.
    static SkeletonData* load(const std::string& file, Atlas* atlas, std::string* error = nullptr);
    static SkeletonData* parse(
        const std::string& name, const std::string& text, Atlas* atlas, std::string* error = nullptr);

    const std::string& getName() const { return name; }
    // The size the file declares, which the game uses as the figure's size.
    float getWidth() const { return width; }
    float getHeight() const { return height; }
    Size getSize() const { return {width, height}; }

    const std::vector<BoneData>& getBones() const { return bones; }
    const std::vector<SlotData>& getSlots() const { return slots; }
    int findBoneIndex(const std::string& boneName) const;
    int findSlotIndex(const std::string& slotName) const;
    const SkeletonClip* findAnimation(const std::string& animationName) const;
    Atlas* getAtlas() const { return atlas.get(); }

    static constexpr size_t kMaxBones = 1024;
    static constexpr size_t kMaxSlots = 1024;
    // Longer than any animation of this game; a longer duration is a slip in the file.
    static constexpr double kLongestAnimation = 3600;
    // No coordinate, size, angle or scale in a skeleton file is larger.
    static constexpr double kLargestValue = 1e6;

private:
    friend class SkeletonReader;

    std::string name;
    float width = 0;
    float height = 0;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<SkeletonClip> animations;
    RefPtr<Atlas> atlas;
};

} // namespace engine
