/*
 * Moves animation clips along a fixed set of tracks, each with one current entry and a queue
 * behind it. advance() spends the time step on each track, appending notices and posing the last
 * frame of entries that leave; apply() poses whatever is still running. Entries and event notices
 * point into the caller's clips, so a clip must outlive both.
 */
#include "Animation/SkeletonTracks.h"

#include "Animation/SkeletonPose.h"

#include <cmath>

namespace engine {

TrackEntry SkeletonTracks::makeEntry(const SkeletonClip& clip, bool loop, double delay)
{
    TrackEntry entry;
    entry.clip = &clip;
    entry.loop = loop;
    entry.delay = std::isfinite(delay) && delay > 0 ? delay : 0;
    // Time starts below zero and reaches 0 when the delay is over: a delay of 0.5 starts at -0.5.
    entry.time = -entry.delay;
    return entry;
}

void SkeletonTracks::interrupt(Track& track)
{
    // Notices already collected carry the old epoch, so isHeard() turns false for them.
    ++track.epoch;
    track.current.reset();
    track.queue.clear();
}

void SkeletonTracks::set(int track, const SkeletonClip& clip, bool loop)
{
    if (!isTrack(track))
        return;
    Track& t = tracks[static_cast<size_t>(track)];
    interrupt(t);
    t.current = makeEntry(clip, loop, 0);
}

void SkeletonTracks::add(int track, const SkeletonClip& clip, bool loop, double delay)
{
    if (!isTrack(track))
        return;
    Track& t = tracks[static_cast<size_t>(track)];
    // An entry still waiting out its delay counts as current too, so the new one queues behind it.
    if (t.current)
        t.queue.push_back(makeEntry(clip, loop, delay));
    else
        t.current = makeEntry(clip, loop, delay);
}

void SkeletonTracks::clear(int track)
{
    if (isTrack(track))
        interrupt(tracks[static_cast<size_t>(track)]);
}

void SkeletonTracks::clearAll()
{
    for (Track& t : tracks)
        interrupt(t);
}

const TrackEntry* SkeletonTracks::current(int track) const
{
    if (!isTrack(track))
        return nullptr;
    const Track& t = tracks[static_cast<size_t>(track)];
    return t.current ? &*t.current : nullptr;
}

void SkeletonTracks::advance(double dt, SkeletonPose& pose, std::vector<TrackNotice>& notices)
{
    for (int i = 0; i < kTrackCount; ++i)
        advanceTrack(i, dt, pose, notices);
}

void SkeletonTracks::advanceTrack(int index, double dt, SkeletonPose& pose, std::vector<TrackNotice>& notices)
{
    Track& track = tracks[static_cast<size_t>(index)];
    double remaining = dt;
    int passes = 0;
    while (track.current) {
        TrackEntry& entry = *track.current;
        auto notice = [&](TrackNoticeKind kind, const SkeletonEventData* event = nullptr) {
            notices.push_back({kind, index, track.epoch, entry.completedPasses, event});
        };
        auto fireEventsUpTo = [&](double time) {
            const auto& events = entry.clip->events;
            // Relies on events sorted by time, as the loop stops at the first later one. nextEvent
            // keeps an event from firing twice in a pass.
            for (; entry.nextEvent < events.size() && events[entry.nextEvent].time <= time + kTimeSlack;
                 ++entry.nextEvent)
                notice(TrackNoticeKind::Event, &events[entry.nextEvent]);
        };
        if (!entry.started) {
            if (entry.time + remaining < -kTimeSlack) {
                entry.time += remaining;
                return;
            }
            // What is left of the step after the delay plays the entry.
            remaining += std::min(entry.time, 0.0);
            entry.time = 0;
            entry.started = true;
            notice(TrackNoticeKind::Start);
        }
        double duration = entry.clip->duration;
        double target = entry.time + remaining;
        if (target < duration - kTimeSlack) {
            fireEventsUpTo(target);
            entry.time = target;
            return;
        }
        fireEventsUpTo(duration);
        // Time past the end is carried into the next pass or entry: at 0.9 of a 1 s clip, a step
        // of 0.25 leaves 0.15.
        remaining = std::max(0.0, target - duration);
        ++entry.completedPasses;
        notice(TrackNoticeKind::Complete);
        if (entry.loop && track.queue.empty()) {
            entry.time = 0;
            entry.nextEvent = 0;
            // An empty loop completes once a step; a very short one skips what would exceed the limit.
            if (duration <= kTimeSlack)
                return;
            // A 0.01 s loop given 1.005 s plays 64 passes, leaving 0.365, which fmod cuts to
            // 0.005. A remainder within the slack of a full pass would complete one more, hence
            // the zero.
            if (++passes >= kMostPassesPerStep) {
                remaining = std::fmod(remaining, duration);
                if (remaining >= duration - kTimeSlack)
                    remaining = 0;
            }
            continue;
        }
        entry.clip->apply(pose, duration);
        if (!entry.loop)
            notice(TrackNoticeKind::End);
        if (track.queue.empty()) {
            track.current.reset();
            return;
        }
        // The reference entry names this same storage, so the old entry's notices must be raised
        // before the assignment.
        track.current = track.queue.front();
        track.queue.pop_front();
    }
}

void SkeletonTracks::apply(SkeletonPose& pose) const
{
    // A time below zero means the delay is still running, so nothing is posed.
    for (const Track& t : tracks)
        if (t.current && t.current->time >= 0)
            t.current->clip->apply(pose, t.current->time);
}

} // namespace engine
