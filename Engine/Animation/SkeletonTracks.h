#pragma once

#include "Animation/SkeletonClip.h"
#include "Core/Scheduler.h"

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

namespace engine {

class SkeletonPose;

// An animation on a track: playing, or waiting its delay after the one before it.
struct TrackEntry {
    const SkeletonClip* clip = nullptr;
    bool loop = false;
    double delay = 0;
    double time = 0; // Within the current pass; below 0 while the delay runs.
    int completedPasses = 0;
    size_t nextEvent = 0; // The first event of this pass not yet fired.
    bool started = false;
};

enum class TrackNoticeKind { Start, Event, Complete, End };

// Something a listener hears about, collected while the tracks move and handed out afterwards.
struct TrackNotice {
    TrackNoticeKind kind = TrackNoticeKind::Start;
    int track = 0;
    uint64_t epoch = 0; // The track's count of clearings when it happened.
    int loopCount = 0;
    const SkeletonEventData* event = nullptr;
};

// The numbered tracks of one skeleton and the queues behind them. Tracks are applied from the lowest up,
// so a higher track covers what it keys of a lower one until it finishes.
class SkeletonTracks {
public:
    static constexpr int kTrackCount = 13;
    // However fast a short loop runs, one step plays at most this many passes of it; the rest are skipped.
    static constexpr int kMostPassesPerStep = 64;

    static bool isTrack(int track) { return track >= 0 && track < kTrackCount; }

    // Replaces what the track plays and its queue.
    void set(int track, const SkeletonClip& clip, bool loop);
    // Queues an animation to start `delay` seconds after the last one queued ends, or from now on an empty track.
    void add(int track, const SkeletonClip& clip, bool loop, double delay);
    void clear(int track);
    void clearAll();

    // Moves every track on by `dt`, appending what happened in order. As a one-shot ends its last frame is
    // posed, so the skeleton holds it where no other track writes.
    void advance(double dt, SkeletonPose& pose, std::vector<TrackNotice>& notices);
    // Poses every playing track at its time, lowest first.
    void apply(SkeletonPose& pose) const;

    const TrackEntry* current(int track) const;
    // False once the notice's track was cleared or replaced: a listener that does so silences whatever else
    // that track had to say in the same step.
    bool isHeard(const TrackNotice& notice) const
    {
        return isTrack(notice.track) && tracks[static_cast<size_t>(notice.track)].epoch == notice.epoch;
    }

private:
    struct Track {
        std::optional<TrackEntry> current;
        std::deque<TrackEntry> queue;
        uint64_t epoch = 0;
    };

    TrackEntry makeEntry(const SkeletonClip& clip, bool loop, double delay);
    void advanceTrack(int index, double dt, SkeletonPose& pose, std::vector<TrackNotice>& notices);
    void interrupt(Track& track);

    std::array<Track, kTrackCount> tracks;
};

} // namespace engine
