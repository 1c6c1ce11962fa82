#pragma once

#include "Audio/AudioEngine.h"
#include "Common/VuqSingleton.h"
#include "Core/Ref.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

// Every sound of the game, played by its name in the sound table, and the player's sound switch. Looping
// sounds are remembered by name, every instance of them, so that they can be stopped by name and are started
// when the switch is turned on.
class SoundManage : public vuq::Singleton<SoundManage, engine::Ref> {
public:
    using FinishCallback = engine::AudioEngine::FinishCallback;

    SoundManage();

    // The audio id, or the invalid id when the name is not in the table, the switch is off or the file
    // cannot be played. The callback runs when a sound that was started ends by itself.
    int playSound(const std::string& name, FinishCallback onFinish = {});
    // Stops every instance of a remembered loop and forgets it, also one still waiting for the switch.
    void stopSound(const std::string& name);
    bool findPlaySound(const std::string& name) const;
    // Stops and forgets every remembered loop; sounds that do not loop play on.
    void stopAllSound();

    void pauseSound();
    // Only while the switch is on.
    void resumeSound();

    bool isSoundOn() const { return soundOn; }
    void setSoundOn(bool on);

    float getBackgroundMusicVolume() const { return musicVolume; }
    float getEffectsVolume() const { return effectVolume; }
    void setBackgroundMusicVolume(float volume) { musicVolume = volume; }
    void setEffectsVolume(float volume) { effectVolume = volume; }

private:
    enum class Kind { Music, Effect };
    struct Row {
        std::string file;
        bool loop = false;
        Kind kind = Kind::Effect;
        float volume = 1;
    };

    static std::optional<Row> findRow(const std::string& name);
    static int start(const Row& row);

    bool soundOn = true;
    std::string currentMusic;
    // The instances of each loop that was asked for; none while it waits for the switch or failed to start.
    std::map<std::string, std::vector<int>> loops;
    float musicVolume = 1;
    float effectVolume = 1;
};
