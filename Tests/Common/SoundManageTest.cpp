/*
 * Plays sounds through the sound manager and the audio engine, from a table and silent waves
 * written to a temporary folder. SetUp points the file lookup at that folder; TearDown releases
 * the singletons, so a test does not inherit another's sounds or switch, and restores the old
 * paths. The tests compare two views: which loops the manager remembers by name, and what state
 * the engine reports for an id.
 */
#include "Common/SoundManage.h"

#include "Core/Director.h"
#include "Data/ConfigDataCenter.h"
#include "Io/FileUtils.h"
#include "Io/UserDefault.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using engine::AudioEngine;
using State = AudioEngine::State;

// The rows differ where the tests look: a volume of 0.5 cannot be mistaken for full volume, and a
// loop flag of 1.9 shows how a fraction is read. File names stand without the extension that SetUp
// gives the files.
constexpr const char* kSoundTable = R"({
  "m_loop":  {"file": "music_loop", "loop": 1, "type": 0, "volume": 0.5},
  "m_once":  {"file": "music_once", "loop": 0, "type": 0, "volume": 1},
  "e_hum":   {"file": "hum", "loop": 1.9, "type": 1, "volume": 1},
  "e_click": {"file": "click", "loop": 0, "type": 2, "volume": 1}
})";

// A silent mono wave of the given length; the engine tells sounds by their content, not their name.
std::string wave(double seconds)
{
    // Samples are 16 bits wide, so a sample takes two bytes: half a second is 11025 samples and
    // 22050 bytes of data.
    const uint32_t rate = 22050;
    const uint32_t samples = static_cast<uint32_t>(seconds * rate);
    const uint32_t dataBytes = samples * 2;
    std::string out;
    // WAV numbers are little-endian. Shifting the bytes out one by one gives that order on any
    // machine.
    auto put32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    auto put16 = [&](uint16_t v) {
        out.push_back(static_cast<char>(v & 0xff));
        out.push_back(static_cast<char>(v >> 8));
    };
    out += "RIFF";
    // The RIFF size leaves out the first 8 bytes of the file: 36 remaining header bytes plus the
    // data, so 22086 for half a second.
    put32(36 + dataBytes);
    out += "WAVEfmt ";
    // The format block: its length of 16, plain PCM, one channel, the sample rate, bytes per
    // second, bytes per sample frame and bits per sample. The rate-dependent fields have to agree
    // with the data written below.
    put32(16);
    put16(1);
    put16(1);
    put32(rate);
    put32(rate * 2);
    put16(2);
    put16(16);
    out += "data";
    put32(dataBytes);
    // Zero is the rest level of signed 16-bit samples, hence silence.
    out.append(dataBytes, '\0');
    return out;
}

// A resource folder with a sound table and its sounds, and a writable folder for the switch.
class SoundManageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test programs that run at the same time out of each other's
        // folders.
        root = fs::temp_directory_path() / ("sound-manage-" + std::to_string(::getpid()));
        fs::create_directories(root / "Config");
        fs::create_directories(root / "Sound");
        fs::create_directories(root / "saves");
        write("Config/TabSound.json", kSoundTable);
        write("Sound/music_loop.ogg", wave(1.0));
        write("Sound/music_once.ogg", wave(0.5));
        write("Sound/hum.ogg", wave(0.5));
        write("Sound/click.ogg", wave(0.1));
        auto& files = engine::FileUtils::instance();
        // The file utilities are shared by the whole test program, so the old settings are read
        // before they are replaced.
        oldRoot = files.getResourceRoot();
        oldPaths = files.getSearchPaths();
        oldWritable = files.getWritablePath();
        files.setResourceRoot(root.string());
        files.setSearchPaths({"Config", "Sound"});
        files.setWritablePath((root / "saves").string());
    }
    void TearDown() override
    {
        // The manager and the table go first, then the engine and the store are closed. The folder
        // is deleted last, after the paths no longer point into it.
        SoundManage::release();
        ConfigDataCenter::release();
        AudioEngine::instance().end();
        engine::UserDefault::instance().close();
        auto& files = engine::FileUtils::instance();
        files.setResourceRoot(oldRoot);
        files.setSearchPaths(oldPaths);
        files.setWritablePath(oldWritable);
        fs::remove_all(root);
    }
    void write(const std::string& name, const std::string& bytes)
    {
        // The temporary stream closes at the end of the statement, so the file is complete when
        // write() returns.
        std::ofstream(root / name, std::ios::binary) << bytes;
    }
    static State state(int id) { return AudioEngine::instance().getState(id); }

    fs::path root;
    std::string oldRoot;
    std::vector<std::string> oldPaths;
    std::string oldWritable;
};

TEST_F(SoundManageTest, NamesPlayTheirRowsAndOnlyLoopsAreRemembered)
{
    SoundManage* sound = SoundManage::instance();
    // An unknown name is refused with the invalid id, and nothing starts playing.
    EXPECT_EQ(sound->playSound("not_in_table"), AudioEngine::kInvalidId);
    EXPECT_EQ(AudioEngine::instance().getPlayingCount(), 0u);

    int music = sound->playSound("m_loop");
    ASSERT_NE(music, AudioEngine::kInvalidId);
    EXPECT_FLOAT_EQ(AudioEngine::instance().getVolume(music), 0.5f) << "the table's volume";
    EXPECT_TRUE(sound->findPlaySound("m_loop"));
    EXPECT_TRUE(sound->playSound("e_hum") != AudioEngine::kInvalidId);
    EXPECT_TRUE(sound->findPlaySound("e_hum")) << "a loop flag of 1.9 is read as 1";

    bool finished = false;
    int click = sound->playSound("e_click", [&](int, const std::string&) { finished = true; });
    ASSERT_NE(click, AudioEngine::kInvalidId);
    EXPECT_FALSE(sound->findPlaySound("e_click"));
    // Ends as soon as the callback has run. The limit of 30 steps makes a callback that never
    // comes a failed check instead of an endless loop.
    for (int i = 0; i < 30 && !finished; ++i)
        engine::Director::instance().step();
    EXPECT_TRUE(finished) << "the finish callback runs once the click has sounded";
    EXPECT_EQ(state(music), State::Playing);
}

TEST_F(SoundManageTest, EveryInstanceOfALoopStopsByName)
{
    SoundManage* sound = SoundManage::instance();
    // Playing the same effect twice gives two sounds with ids of their own, so one stop by name
    // has to reach both.
    int first = sound->playSound("e_hum");
    int second = sound->playSound("e_hum");
    int click = sound->playSound("e_click");
    ASSERT_NE(first, second);
    sound->stopSound("e_hum");
    EXPECT_EQ(state(first), State::Stopped);
    EXPECT_EQ(state(second), State::Stopped);
    EXPECT_FALSE(sound->findPlaySound("e_hum"));

    // Music behaves differently from the hum: asking for it again stops the running one, so only
    // musicAgain is left for stopAllSound().
    int musicBefore = sound->playSound("m_loop");
    int musicAgain = sound->playSound("m_loop");
    EXPECT_EQ(state(musicBefore), State::Stopped) << "the same music starts again from its beginning";
    int hum = sound->playSound("e_hum");
    int humAgain = sound->playSound("e_hum");
    sound->stopAllSound();
    for (int id : {musicAgain, hum, humAgain})
        EXPECT_EQ(state(id), State::Stopped);
    EXPECT_FALSE(sound->findPlaySound("m_loop"));
    EXPECT_EQ(state(click), State::Playing) << "a sound that does not loop plays on";
}

TEST_F(SoundManageTest, LoopAskedForWhileOffWaitsForTheSwitchUnlessStopped)
{
    SoundManage* sound = SoundManage::instance();
    sound->setSoundOn(false);
    // The invalid id says that nothing sounds yet, while the manager still notes the loop by name
    // for when the switch goes on.
    EXPECT_EQ(sound->playSound("e_hum"), AudioEngine::kInvalidId);
    EXPECT_TRUE(sound->findPlaySound("e_hum"));
    sound->stopSound("e_hum");
    EXPECT_FALSE(sound->findPlaySound("e_hum")) << "stopping forgets a loop that never started";
    sound->setSoundOn(true);
    EXPECT_EQ(AudioEngine::instance().getPlayingCount(), 0u);

    // The second round leaves the request standing. Of the loop and the click asked for while off,
    // only the loop is made up for, hence a count of 1.
    sound->setSoundOn(false);
    EXPECT_EQ(sound->playSound("m_loop"), AudioEngine::kInvalidId);
    EXPECT_EQ(sound->playSound("e_click"), AudioEngine::kInvalidId);
    sound->setSoundOn(true);
    EXPECT_EQ(AudioEngine::instance().getPlayingCount(), 1u) << "the waiting loop starts, the click does not";
    // The switch started this loop, so the test never received its id. Stopping it by name shows
    // that the manager recorded the new one.
    sound->stopSound("m_loop");
    EXPECT_EQ(AudioEngine::instance().getPlayingCount(), 0u) << "and it can be stopped";
}

TEST_F(SoundManageTest, SwitchPausesResumesAndIsKept)
{
    SoundManage* sound = SoundManage::instance();
    // One looping and one single piece of music run side by side, as the switch must pause and
    // resume both kinds.
    int loop = sound->playSound("m_loop");
    int once = sound->playSound("m_once");
    sound->setSoundOn(false);
    EXPECT_EQ(state(loop), State::Paused);
    EXPECT_EQ(state(once), State::Paused);
    sound->resumeSound();
    EXPECT_EQ(state(loop), State::Paused) << "resuming is refused while the switch is off";

    sound->setSoundOn(true);
    EXPECT_EQ(state(loop), State::Playing);
    EXPECT_EQ(state(once), State::Playing);
    // The three are the resumed loop, the resumed m_once and a new start of m_once, the music
    // played last.
    EXPECT_EQ(AudioEngine::instance().getPlayingCount(), 3u) << "the current music, not a loop, starts again";

    sound->setSoundOn(false);
    // Releasing the manager drops its value in memory, so the next instance can know the switch
    // only from what was saved.
    SoundManage::release();
    EXPECT_FALSE(SoundManage::instance()->isSoundOn()) << "the switch is read back from the store";
}

} // namespace
