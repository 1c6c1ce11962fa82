#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

// Plays the game's sounds and music, each play under an id of its own. Without a sound device the same
// calls give the same ids, and finish callbacks come once the sound's length has passed in game time, so the
// game behaves alike with and without one. Callbacks run on the engine thread, during the step.
class AudioEngine {
public:
    static constexpr int kInvalidId = -1;

    enum class State { Stopped, Playing, Paused };
    // How sound is made: through a device, or without one (no device, or the silent driver of tests).
    enum class Output { Closed, Device, Silent };

    using FinishCallback = std::function<void(int id, const std::string& file)>;

    static AudioEngine& instance();

    // Starts a sound found through the search paths; kInvalidId when the file is missing or no sound.
    int play(const std::string& file, bool loop = false, float volume = 1.0f);
    // An effect with its pitch, pan (-1 left to 1 right) and gain. The pitch is not applied.
    int playEffect(const std::string& file, bool loop, float pitch, float pan, float gain);

    // Ends a sound without its finish callback.
    void stop(int id);
    // Pauses what plays now; resumeAll() resumes what it paused. A sound started in between plays on.
    void pauseAll();
    void resumeAll();

    float getVolume(int id) const;
    State getState(int id) const;
    // The sound's length in seconds, or 0 for an unknown id.
    double getDuration(int id) const;
    size_t getPlayingCount() const { return voices.size(); }

    // Called once when the sound ends by itself; never for a looping sound or one that is stopped.
    void setFinishCallback(int id, FinishCallback callback);

    // Decodes a file ahead of its first play. False when it is no sound.
    bool preload(const std::string& file);

    // Stops everything and closes the device; the next play opens it again.
    void end();
    Output getOutput() const { return output; }

    // Collects sounds that ended and runs their callbacks; the director calls this each step.
    void update();

private:
    struct Sound;
    struct Voice {
        std::string file;
        std::shared_ptr<Sound> sound;
        int channel = -1;
        bool loop = false;
        float volume = 1;
        float pan = 0;
        State state = State::Playing;
        // Game time this sound has played, in steps, and the step it started in (that step does not count).
        int64_t stepsPlayed = 0;
        uint64_t startFrame = 0;
        FinishCallback onFinish;
    };

    AudioEngine() = default;
    ~AudioEngine();

    void open();
    std::shared_ptr<Sound> load(const std::string& file);
    int freeChannel();
    void applyVolume(const Voice& voice) const;
    bool hasEnded(const Voice& voice) const;
    // Forgets the decoded sounds nothing plays beyond a budget, those played longest ago first.
    void letIdleSoundsGo();

    Output output = Output::Closed;
    bool mixerOpen = false;
    int nextId = 0;
    std::map<int, Voice> voices;
    // Decoded files by name; a file that is no sound is remembered as null so that it is not read again.
    struct Cached {
        std::shared_ptr<Sound> sound;
        uint64_t lastUse = 0; // The `useClock` of the last play or preload.
    };
    std::map<std::string, Cached> cache;
    uint64_t useClock = 0;
};

} // namespace engine
