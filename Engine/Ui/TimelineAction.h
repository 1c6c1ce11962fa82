#pragma once

#include "Actions/Action.h"
#include "Ui/Timeline.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

// Plays the animations of a layout file on the nodes loaded from it. It is loaded apart from the tree
// (loadTimeline) and run as an action on the layout's root or on that root's parent; it never finishes
// as an action. Running it applies its current frame (0 unless told otherwise); it then stays there,
// silent, until an animation is played.
//
// While playing it writes only the properties it keys, and a property whose value holds still is left
// alone, so code may move such a node meanwhile. Every event in the played range fires once per pass,
// first and last frame included, at any speed, after that frame's values are applied. A finished
// animation holds its last pose and writes no more.
class TimelineAction : public Action {
public:
    using FrameEventCallback = std::function<void(Frame*)>;
    using Callback = std::function<void()>;

    explicit TimelineAction(std::shared_ptr<const TimelineData> data);
    static TimelineAction* create(std::shared_ptr<const TimelineData> data);

    // Plays an animation by name from its first frame; an unknown name is logged and changes nothing.
    // Playing restarts, clears a pause and drops what was left of the animation before.
    void play(const std::string& animation, bool loop);
    // Plays from a frame to the end of the timeline, or to `end`.
    void gotoFrameAndPlay(int start, bool loop = true);
    void gotoFrameAndPlay(int start, int end, bool loop);
    // Shows a frame and stops there, firing nothing. Resuming afterwards does nothing.
    void gotoFrameAndPause(int frame);
    // Stops where it stands; resume goes on from there. Resuming a finished or unplayed timeline does nothing.
    void pause();
    void resume();
    bool isPlaying() const { return state == State::Playing; }

    // Frames per step at speed 1 is one; 0.5 plays at half speed.
    void setTimeSpeed(float speed);
    float getTimeSpeed() const { return speed; }

    int getCurrentFrame() const;
    // The last frame of the whole timeline.
    int getDuration() const { return data->lastFrame; }
    bool hasAnimation(const std::string& animation) const { return data->findAnimation(animation) != nullptr; }
    const TimelineData& getData() const { return *data; }

    // Called with an EventFrame for every event that fires.
    void setFrameEventCallFunc(FrameEventCallback callback) { frameEventCallback = std::move(callback); }
    // Called at the end of every pass of whatever is playing, after that frame's events.
    void setLastFrameCallFunc(Callback callback) { lastFrameCallback = std::move(callback); }
    // Called at the end of every pass of the named animation, after the last-frame callback.
    void setAnimationEndCallFunc(const std::string& animation, Callback callback);

    void startWithTarget(Node* target) override;
    // Frame 0 is posed when the timeline is run, on stage or not.
    bool beginsWhenRun() const override { return true; }
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    TimelineAction* clone() const override;

    // The most passes of a looping animation that one step may cover.
    static constexpr int kMaxPassesPerStep = 64;

private:
    enum class State { Unplayed, Posed, Playing, Paused, Finished };

    struct Written {
        bool valid = false;
        Vec2 value;
        std::string picture;
    };

    void startRange(int start, int end, bool loop);
    bool resolve(bool logFailure);
    // Writes the pose at a frame; `full` writes every keyed property, otherwise only those that changed.
    void applyPose(double frame, bool full);
    // Fires the events in the frame range; false when a handler restarted or stopped the timeline.
    bool fireEvents(double from, double to);
    bool fire(size_t index);
    bool endPass();
    bool interrupted(unsigned since) const { return generation != since || !target || state != State::Playing; }

    std::shared_ptr<const TimelineData> data;
    State state = State::Unplayed;
    double position = 0;
    int rangeStart = 0;
    int rangeEnd = 0;
    bool looping = false;
    // The index of the last event fired in this pass: a frame's events that are still to fire when a handler
    // pauses fire on the resume, and those that fired never fire again in the pass.
    long lastFired = -1;
    std::string playingName;
    float speed = 1;
    unsigned generation = 0;

    WeakPtr<Node> root;
    std::vector<WeakPtr<Node>> trackNodes;
    std::vector<std::vector<Written>> written;

    FrameEventCallback frameEventCallback;
    Callback lastFrameCallback;
    std::map<std::string, Callback> animationEndCallbacks;
};

} // namespace engine
