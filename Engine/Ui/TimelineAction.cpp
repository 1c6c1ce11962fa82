/*
 * Plays keyed values onto the nodes of a loaded layout and calls handlers as frames pass. resolve
 * ties the tracks to nodes at or below the target, and applyPose samples the tracks at a frame and
 * writes the result. step moves the position forward pass by pass: due events go through
 * fireEvents and fire, then the reached pose is written, then endPass runs the end callbacks.
 * Handlers may restart, pause or stop the timeline from inside a call, so generation, target and
 * state are checked afterwards and an interrupted step ends there.
 */
#include "Ui/TimelineAction.h"

#include "Core/Log.h"
#include "Ui/LayoutRoot.h"
#include "Ui/NodeLookup.h"

#include <algorithm>
#include <cmath>

namespace engine {

const TimelineAnimation* TimelineData::findAnimation(const std::string& name) const
{
    for (const auto& animation : animations)
        if (animation.name == name)
            return &animation;
    return nullptr;
}

Vec2 TimelinePropertyTrack::sampleValue(double frame) const
{
    if (keys.empty())
        return {};
    if (frame <= keys.front().frame)
        return keys.front().value;
    if (frame >= keys.back().frame)
        return keys.back().value;
    // Past the two checks above the frame lies strictly between the first and last key, so both
    // neighbours exist. With keys at frame 10 (x = 0) and 20 (x = 100), frame 12.5 gives t = 0.25
    // and x = 25.
    auto next = std::upper_bound(
        keys.begin(), keys.end(), frame, [](double f, const TimelineFrameKey& key) { return f < key.frame; });
    const TimelineFrameKey& b = *next;
    const TimelineFrameKey& a = *(next - 1);
    // Visibility must not be blended: halfway from 1 to 0 would be 0.5, which applyPose counts as
    // visible.
    if (property == TimelineProperty::Visible)
        return a.value;
    double t = (frame - a.frame) / static_cast<double>(b.frame - a.frame);
    return {static_cast<float>(a.value.x + (b.value.x - a.value.x) * t),
        static_cast<float>(a.value.y + (b.value.y - a.value.y) * t)};
}

const std::string& TimelinePropertyTrack::samplePicture(double frame) const
{
    static const std::string none;
    if (keys.empty())
        return none;
    auto next = std::upper_bound(
        keys.begin(), keys.end(), frame, [](double f, const TimelineFrameKey& key) { return f < key.frame; });
    return next == keys.begin() ? keys.front().picture : (next - 1)->picture;
}

// Null data becomes an empty timeline, which is why the other methods dereference data unchecked.
TimelineAction::TimelineAction(std::shared_ptr<const TimelineData> timeline)
    : data(timeline ? std::move(timeline) : std::make_shared<TimelineData>())
{
    rangeEnd = data->lastFrame;
}

TimelineAction* TimelineAction::create(std::shared_ptr<const TimelineData> timeline)
{
    return make<TimelineAction>(std::move(timeline));
}

// The copy shares the data and takes over the speed; callbacks, position and play state start out
// fresh.
TimelineAction* TimelineAction::clone() const
{
    auto* copy = create(data);
    copy->speed = speed;
    return copy;
}

void TimelineAction::setAnimationEndCallFunc(const std::string& animation, Callback callback)
{
    if (callback)
        animationEndCallbacks[animation] = std::move(callback);
    else
        animationEndCallbacks.erase(animation);
}

void TimelineAction::setTimeSpeed(float newSpeed)
{
    if (!logAssert(std::isfinite(newSpeed) && newSpeed >= 0, "TimelineAction: speed must be finite and not negative"))
        return;
    speed = newSpeed;
}

int TimelineAction::getCurrentFrame() const
{
    return static_cast<int>(std::floor(position));
}

void TimelineAction::play(const std::string& animation, bool loop)
{
    const TimelineAnimation* found = data->findAnimation(animation);
    if (!found) {
        logResourceError(data->file, "no animation named \"" + animation + "\"");
        return;
    }
    startRange(found->start, found->end, loop);
    // startRange clears playingName, so the name has to be set after it; endPass uses it to find
    // the animation's own callback.
    playingName = animation;
}

void TimelineAction::gotoFrameAndPlay(int start, bool loop)
{
    gotoFrameAndPlay(start, data->lastFrame, loop);
}

void TimelineAction::gotoFrameAndPlay(int start, int end, bool loop)
{
    start = std::clamp(start, 0, data->lastFrame);
    // Clamped against the already clamped start, so the range is not reversed: with a last frame
    // of 60, start 50 and end 20 give the single frame 50.
    end = std::clamp(end, start, data->lastFrame);
    startRange(start, end, loop);
}

void TimelineAction::startRange(int start, int end, bool loop)
{
    // A step whose handler led here sees the new number and returns without touching the range set
    // below.
    ++generation;
    playingName.clear();
    rangeStart = start;
    rangeEnd = end;
    looping = loop;
    position = start;
    state = State::Playing;
    lastFired = -1;
    // A timeline run on a parent before the layout was added to it finds the layout now.
    if (target && !root)
        resolve(true);
    if (target)
        applyPose(position, true);
}

void TimelineAction::gotoFrameAndPause(int frame)
{
    ++generation;
    playingName.clear();
    position = std::clamp(frame, 0, data->lastFrame);
    state = State::Posed;
    if (target)
        applyPose(position, true);
}

void TimelineAction::pause()
{
    if (state == State::Playing)
        state = State::Paused;
}

void TimelineAction::resume()
{
    if (state == State::Paused)
        state = State::Playing;
}

void TimelineAction::startWithTarget(Node* node)
{
    Action::startWithTarget(node);
    ++generation;
    // Quiet here: the layout may be added to this node before anything is played.
    resolve(false);
    // State and position are kept, so a timeline told to play before it had a target begins from
    // that frame. If no layout was found, the tracks have no nodes and nothing is written.
    applyPose(position, true);
}

void TimelineAction::stop()
{
    ++generation;
    Action::stop();
}

bool TimelineAction::resolve(bool logFailure)
{
    root = nullptr;
    // trackNodes and written run parallel to data->tracks, and written[i] to that track's
    // properties; applyPose indexes them together. They are reset before the search, so a failed
    // search leaves no node to write to.
    trackNodes.assign(data->tracks.size(), WeakPtr<Node>());
    written.assign(data->tracks.size(), {});
    Node* found = nullptr;
    auto isOurs = [&](Node* node) {
        auto* layout = dynamic_cast<LayoutRoot*>(node);
        return layout && layout->getLayoutFile() == data->file;
    };
    if (isOurs(target)) {
        found = target;
    } else {
        for (Node* child : target->getChildren())
            if (isOurs(child)) {
                found = child;
                break;
            }
    }
    if (!found && dynamic_cast<LayoutRoot*>(target))
        found = target; // Loaded under another spelling of the same name.
    if (!found) {
        if (logFailure)
            logResourceError(
                data->file, "timeline played on a node that is neither its layout nor that layout's parent");
        return false;
    }
    root = found;
    for (size_t i = 0; i < data->tracks.size(); ++i) {
        const auto& track = data->tracks[i];
        trackNodes[i] = findNodeByPath(found, track.path);
        written[i].resize(track.properties.size());
        if (!trackNodes[i])
            logResourceError(data->file, "timeline track \"" + track.path + "\" names no node of the layout");
    }
    return true;
}

// Compares with what this timeline wrote last, not with the node's present value. A node moved by
// other code therefore keeps its place until the sampled value changes or a full pose is asked
// for.
void TimelineAction::applyPose(double frame, bool full)
{
    for (size_t i = 0; i < trackNodes.size(); ++i) {
        Node* node = trackNodes[i].get();
        if (!node)
            continue;
        const auto& track = data->tracks[i];
        for (size_t p = 0; p < track.properties.size(); ++p) {
            const auto& property = track.properties[p];
            Written& last = written[i][p];
            if (property.property == TimelineProperty::Picture) {
                const std::string& picture = property.samplePicture(frame);
                if (!full && last.valid && last.picture == picture)
                    continue;
                last.valid = true;
                last.picture = picture;
                setNodePicture(node, picture);
                continue;
            }
            Vec2 value = property.sampleValue(frame);
            if (!full && last.valid && last.value == value)
                continue;
            last.valid = true;
            last.value = value;
            switch (property.property) {
            case TimelineProperty::Position:
                node->setPosition(value);
                break;
            case TimelineProperty::Scale:
                node->setScaleX(value.x);
                node->setScaleY(value.y);
                break;
            case TimelineProperty::Rotation:
                node->setRotation(value.x);
                break;
            case TimelineProperty::Opacity:
                // Clamped before the cast, which would otherwise wrap values outside 0 to 255;
                // 127.5 rounds to 128 and 300 becomes 255.
                node->setOpacity(static_cast<uint8_t>(std::lround(std::clamp(value.x, 0.f, 255.f))));
                break;
            case TimelineProperty::Visible:
                node->setVisible(value.x != 0);
                break;
            case TimelineProperty::Size:
                node->setContentSize({value.x, value.y});
                break;
            case TimelineProperty::Picture:
                break;
            }
        }
    }
}

bool TimelineAction::fire(size_t index)
{
    const TimelineEventKey& event = data->events[index];
    // Set before the handler runs: a restart in the handler resets it to -1, and a later write
    // would undo that.
    lastFired = static_cast<long>(index);
    unsigned since = generation;
    // The handler sees the nodes and getCurrentFrame at the event's own frame, even when the step
    // goes well beyond it.
    applyPose(event.frame, false);
    position = event.frame;
    if (frameEventCallback) {
        // The handler may replace the callback or drop the timeline; keep both alive for the call.
        RefPtr<Action> hold(this);
        FrameEventCallback callback = frameEventCallback;
        EventFrame frame(event.frame, root.get(), event.name);
        callback(&frame);
    }
    return !interrupted(since);
}

bool TimelineAction::fireEvents(double from, double to)
{
    // The search includes events at from itself, because the first frame of a range must fire. An
    // event at frame 10 is thus found again by a step that starts at 10 after it fired, and the
    // lastFired test drops it.
    auto first = std::lower_bound(data->events.begin(), data->events.end(), from,
        [](const TimelineEventKey& e, double f) { return e.frame < f; });
    // The events are indexed, not iterated, in case a handler's restart swaps nothing but generation.
    for (size_t i = static_cast<size_t>(first - data->events.begin()); i < data->events.size(); ++i) {
        const auto& event = data->events[i];
        if (event.frame > to)
            break;
        if (static_cast<long>(i) <= lastFired)
            continue;
        if (!fire(i))
            return false;
    }
    return true;
}

bool TimelineAction::endPass()
{
    unsigned since = generation;
    RefPtr<Action> hold(this);
    // Copied because a callback may start another animation and change playingName. Ranges played
    // by frame number have an empty name and reach only the last-frame callback.
    std::string name = playingName;
    if (lastFrameCallback) {
        Callback callback = lastFrameCallback;
        callback();
        if (interrupted(since))
            return false;
    }
    auto it = animationEndCallbacks.find(name);
    if (!name.empty() && it != animationEndCallbacks.end()) {
        Callback callback = it->second;
        callback();
        if (interrupted(since))
            return false;
    }
    return true;
}

void TimelineAction::step(float dt)
{
    if (state != State::Playing || !target)
        return;
    unsigned since = generation;
    // One frame a step at speed 1, exactly: the step's float seconds are rounded back to whole frames.
    double frames = std::round(static_cast<double>(dt) * 60.0 * 1e6) / 1e6;
    double advance = static_cast<double>(speed) * frames;
    double from = position;
    double to = position + advance;
    for (int pass = 0; pass < kMaxPassesPerStep; ++pass) {
        // Cut at the range end so that no event beyond it fires. In a looping range from 10 to 20,
        // position 18 with an advance of 5 gives to = 23: this pass reaches 20, 3 frames are left
        // over, and the next pass runs from 10 to 13.
        double reach = std::min(to, static_cast<double>(rangeEnd));
        if (!fireEvents(from, reach))
            return;
        applyPose(reach, false);
        position = reach;
        if (to < rangeEnd)
            return;
        if (!endPass())
            return;
        if (!looping) {
            // Set after endPass, so a callback that starts a new animation does not have it marked
            // finished.
            state = State::Finished;
            return;
        }
        // The time left over carries into the next pass, which fires its first frame again.
        double leftover = to - rangeEnd;
        from = rangeStart;
        to = rangeStart + leftover;
        position = rangeStart;
        lastFired = -1;
        applyPose(position, false);
        // In a range of one frame the leftover never shrinks, so a step takes one pass instead of
        // running up to kMaxPassesPerStep.
        if (rangeEnd == rangeStart || interrupted(since))
            return;
    }
}

} // namespace engine
