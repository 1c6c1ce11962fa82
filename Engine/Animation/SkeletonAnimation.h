#pragma once

#include "Animation/SkeletonData.h"
#include "Animation/SkeletonPose.h"
#include "Animation/SkeletonTracks.h"
#include "Scene/Node.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A skeleton on the stage: bones posed by the animations on its tracks, region pictures drawn on the bones.
// It plays from its own per-frame update, so pausing the node or taking it off stage stops it. Bone
// positions are in the node's own space, before its position, scale or mirroring, and are valid at once.
class SkeletonAnimation : public Node {
public:
    using StartListener = std::function<void(int track)>;
    using CompleteListener = std::function<void(int track, int loopCount)>;
    using EndListener = std::function<void(int track)>;
    using EventListener = std::function<void(int track, const SkeletonEventData& event)>;

    explicit SkeletonAnimation(SkeletonData& data);

    // Null (logged by the data) without data.
    static SkeletonAnimation* createWithData(SkeletonData* data);
    // Through the shared cache of loaded skeletons; null when the pair cannot be loaded.
    static SkeletonAnimation* createWithFiles(const std::string& skeletonFile, const std::string& atlasFile);

    // Plays `name` on a track from its start, replacing what the track played and queued. False, with the
    // track untouched, for an unknown name or track.
    bool setAnimation(int track, const std::string& name, bool loop);
    // Queues `name` to start `delay` seconds after the track's last animation ends, or now on an empty track.
    bool addAnimation(int track, const std::string& name, bool loop, float delay = 0);
    // Stops a track (or all) without a word to the listeners; the pose stays where it was.
    void clearTrack(int track = 0);
    void clearTracks();
    // The name of what a track plays or waits to play; empty when it is empty.
    std::string getCurrentAnimationName(int track = 0) const;

    // A factor on the time that passes for the animations; 1 is normal speed. Negative values are refused.
    void setTimeScale(float scale);
    float getTimeScale() const { return timeScale; }

    void setStartListener(StartListener listener) { startListener = std::move(listener); }
    // Each time an animation reaches its end, with the number of passes it has completed.
    void setCompleteListener(CompleteListener listener) { completeListener = std::move(listener); }
    // When a one-shot reaches its end by itself.
    void setEndListener(EndListener listener) { endListener = std::move(listener); }
    // Each named event once per pass, as the animation passes its time.
    void setEventListener(EventListener listener) { eventListener = std::move(listener); }

    Bone* findBone(const std::string& name) { return pose.findBone(name); }
    Slot* findSlot(const std::string& name) { return pose.findSlot(name); }
    void setToSetupPose();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();

    SkeletonData* getData() const { return data.get(); }
    // What is drawn, in the parent's space (the node's scale and mirroring included).
    Rect getBoundingBox() const;
    // What is drawn, in the node's own space.
    Rect getSkeletonBounds() const { return pose.getBounds(); }

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    const SkeletonClip* findClip(int track, const std::string& name) const;
    void refreshPose();
    void deliver(const std::vector<TrackNotice>& notices);

    RefPtr<SkeletonData> data;
    SkeletonPose pose;
    SkeletonTracks tracks;
    float timeScale = 1;

    StartListener startListener;
    CompleteListener completeListener;
    EndListener endListener;
    EventListener eventListener;
};

} // namespace engine
