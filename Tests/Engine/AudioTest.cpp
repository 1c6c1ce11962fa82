/*
 * Plays generated sounds through the audio engine and checks ids, states, volumes, caching, finish
 * callbacks and error lines. The fixture writes small WAV files and an Ogg file to a temporary
 * folder, points the file lookup there and collects log lines that are not plain. Most tests pass
 * time by stepping the director, so the end of a sound is counted in exact steps; the last test
 * switches to SDL's disk driver and waits on the real clock. The engine, the director and the file
 * lookup are shared by the whole process, so the fixture ends the engine before and after a test
 * and puts the lookup settings back.
 */
#include "Audio/AudioEngine.h"
#include "Core/Director.h"
#include "Core/Log.h"
#include "Io/FileUtils.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <unistd.h>

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Frames per second of the samples. With one channel of 16 bits, a second takes 44100 bytes.
constexpr int kWaveRate = 22050;

// Appends the low 16 bits, lowest byte first as RIFF wants, whatever the byte order of the
// machine: 22050 is 0x5622, so 0x22 goes out before 0x56.
void put16(std::string& out, int value)
{
    out += static_cast<char>(value & 0xff);
    out += static_cast<char>((value >> 8) & 0xff);
}
// Sends the low half first, so the four bytes together stay little-endian.
void put32(std::string& out, uint32_t value)
{
    put16(out, static_cast<int>(value & 0xffff));
    put16(out, static_cast<int>(value >> 16));
}

// A mono 16-bit tone; `claimedFrames` lets the header promise more than is there.
std::string wave(int frames, int claimedFrames = -1)
{
    // A claim of zero is a real claim, so wave(0) yields a complete header with no samples behind
    // it.
    if (claimedFrames < 0)
        claimedFrames = frames;
    std::string out = "RIFF";
    // The RIFF size counts what follows this field: 36 bytes of headers, then two bytes a frame.
    // For 11025 frames that is 36 + 22050 = 22086. The cast comes before the doubling because
    // 2000000000 * 2 fits uint32_t but not int.
    put32(out, 36 + static_cast<uint32_t>(claimedFrames) * 2);
    out += "WAVEfmt ";
    // The format chunk is 16 bytes long: PCM, one channel, the rate, bytes per second, bytes per
    // frame and bits per sample.
    put32(out, 16);
    put16(out, 1);
    put16(out, 1);
    put32(out, kWaveRate);
    put32(out, kWaveRate * 2);
    put16(out, 2);
    put16(out, 16);
    out += "data";
    put32(out, static_cast<uint32_t>(claimedFrames) * 2);
    // The peak of 12000 stays well inside the 16-bit limit of 32767, so no sample wraps in put16.
    for (int i = 0; i < frames; ++i)
        put16(out, static_cast<int>(12000 * std::sin(i * 2 * M_PI * 440 / kWaveRate)));
    return out;
}

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Set before any sound is played. Ending the engine drops what an earlier test left open,
        // so the next play opens its output under this driver.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        AudioEngine::instance().end();
        // The process id keeps test programs that run side by side out of each other's folder.
        directory = fs::temp_directory_path() / ("quillmar-audio-" + std::to_string(getpid()));
        fs::create_directories(directory / "Sound");
        // 11025 frames last 0.5 s, which is 30 steps; the long one lasts 2 s, which is 120.
        write("Sound/beep.wav", wave(kWaveRate / 2));
        write("Sound/long.wav", wave(kWaveRate * 2));
        std::string tone = (directory / "Sound/tone.ogg").string();
        // The result is kept until the end of SetUp. GoogleTest runs TearDown even after a fatal
        // failure here, so the saved root and search paths must be filled in before the assertion
        // can fail.
        bool madeOgg = std::system(("sox -n -r 22050 -c 1 '" + tone + "' synth 0.5 sine 440 2>/dev/null").c_str()) == 0;
        savedRoot = FileUtils::instance().getResourceRoot();
        savedPaths = FileUtils::instance().getSearchPaths();
        FileUtils::instance().setResourceRoot(directory.string());
        FileUtils::instance().setSearchPaths({"Sound"});
        resetResourceErrorLog();
        // The sink holds `this`, so TearDown has to take it away before the fixture is destroyed.
        setLogSink([this](LogKind kind, const std::string& line) {
            if (kind != LogKind::Plain)
                errors.push_back(line);
        });
        // The game's sounds are Ogg: sox and its formats come with the package list, so a missing one fails.
        ASSERT_TRUE(madeOgg) << "sox could not write an Ogg sample (see packages.txt)";
    }
    void TearDown() override
    {
        // Finish callbacks hold references to locals of the test body, which are gone by now, so
        // the sounds end before anything else can make time pass.
        AudioEngine::instance().end();
        setLogSink({});
        FileUtils::instance().setResourceRoot(savedRoot);
        FileUtils::instance().setSearchPaths(savedPaths);
        Director::instance().reset();
        fs::remove_all(directory);
    }

    // The unnamed stream closes at the end of the statement, so the bytes are in the file when
    // this returns.
    void write(const std::string& name, const std::string& bytes)
    {
        std::ofstream(directory / name, std::ios::binary) << bytes;
    }
    // Gives an empty string for a file that cannot be opened.
    std::string read(const std::string& name)
    {
        std::ifstream in(directory / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Moves game time on by hand, 1/60 s a step.
    void steps(int count)
    {
        for (int i = 0; i < count; ++i)
            Director::instance().step();
    }

    AudioEngine& audio = AudioEngine::instance();
    fs::path directory;
    std::string savedRoot;
    std::vector<std::string> savedPaths;
    std::vector<std::string> errors;
};

TEST_F(AudioTest, WithoutADeviceASoundFinishesAfterItsLengthInGameTime)
{
    std::vector<std::string> files = {"beep.wav"};
    files.push_back("tone.ogg");
    for (const auto& file : files) {
        std::vector<std::pair<int, std::string>> finished;
        int id = audio.play(file, false, 0.8f);
        ASSERT_NE(id, AudioEngine::kInvalidId) << file;
        EXPECT_EQ(audio.getOutput(), AudioEngine::Output::Silent);
        EXPECT_NEAR(audio.getDuration(id), 0.5, 0.01) << file;
        audio.setFinishCallback(id, [&](int which, const std::string& name) { finished.emplace_back(which, name); });
        // A 0.5 s sound plays for 30 steps of 1/60 s.
        auto needed = static_cast<int>(std::ceil(audio.getDuration(id) * 60 - 1e-6));
        // Taking 1e-6 off before rounding up keeps a length that computes as 30.0000001 steps at
        // 30 instead of 31. The sound must still play after step 29 and end on step 30.
        steps(needed - 1);
        EXPECT_TRUE(finished.empty()) << file;
        EXPECT_EQ(audio.getState(id), AudioEngine::State::Playing);
        steps(1);
        ASSERT_EQ(finished.size(), 1u) << file;
        EXPECT_EQ(finished[0], std::make_pair(id, file));
        EXPECT_EQ(audio.getState(id), AudioEngine::State::Stopped);
        steps(60);
        EXPECT_EQ(finished.size(), 1u) << "a finish callback comes once";
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(AudioTest, LoopsNeverFinishAndStoppingCallsNoFinishCallback)
{
    int calls = 0;
    int loop = audio.play("beep.wav", true);
    int once = audio.play("beep.wav");
    EXPECT_NE(loop, once) << "each play has an id of its own";
    audio.setFinishCallback(loop, [&](int, const std::string&) { ++calls; });
    audio.setFinishCallback(once, [&](int, const std::string&) { ++calls; });
    // Ten of the 30 steps the beep needs, so `once` is stopped while it still plays.
    steps(10);
    audio.stop(once);
    // 600 steps are 10 s, or twenty lengths of the beep: enough for a loop that reported its laps
    // to be noticed.
    steps(600);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(audio.getState(loop), AudioEngine::State::Playing);
    audio.stop(loop);
    EXPECT_EQ(audio.getState(loop), AudioEngine::State::Stopped);
    // One more step gives a callback left waiting by stop() the chance to show itself.
    steps(1);
    EXPECT_EQ(calls, 0);
}

TEST_F(AudioTest, PausedSoundsHoldTheirPlaceAndPauseAllTouchesOnlyWhatPlaysThen)
{
    std::vector<int> finished;
    // Hands the id back so that a play call can be wrapped in it.
    auto track = [&](int id) {
        audio.setFinishCallback(id, [&](int which, const std::string&) { finished.push_back(which); });
        return id;
    };
    int a = track(audio.play("beep.wav"));
    steps(10);
    int b = track(audio.play("beep.wav"));
    steps(5);
    // At this point `a` has played 15 steps and `b` has played 5.
    audio.pauseAll();
    int c = track(audio.play("beep.wav"));
    EXPECT_EQ(audio.getState(a), AudioEngine::State::Paused);
    EXPECT_EQ(audio.getState(b), AudioEngine::State::Paused);
    EXPECT_EQ(audio.getState(c), AudioEngine::State::Playing) << "a sound started after pause-all plays";
    // More than three times what `c` needs. If time counted for paused sounds, `a` and `b` would
    // end here too.
    steps(100);
    EXPECT_EQ(finished, std::vector<int>{c});

    audio.pauseAll();
    audio.resumeAll();
    EXPECT_EQ(audio.getState(a), AudioEngine::State::Playing) << "a second pause-all is undone by one resume";
    // `a` has 15 steps to go, so 14 leave it playing and the next one ends it. `b` then stands at
    // 5 + 15 = 20 and needs ten more.
    steps(14);
    EXPECT_EQ(finished.size(), 1u);
    steps(1);
    EXPECT_EQ(finished, (std::vector<int>{c, a})) << "15 + 15 steps of play make 0.5 s";
    steps(9);
    EXPECT_EQ(finished.size(), 2u);
    steps(1);
    EXPECT_EQ(finished, (std::vector<int>{c, a, b})) << "5 + 25 steps";
}

TEST_F(AudioTest, FinishCallbackMayPlayAgainAndStopOtherSounds)
{
    int again = AudioEngine::kInvalidId;
    int other = audio.play("long.wav");
    int first = audio.play("beep.wav");
    // Starts one sound and stops another from inside the step that ended `first`, so the engine
    // must bear its sounds changing midway. The new sound gets no callback, which keeps this from
    // repeating.
    audio.setFinishCallback(first, [&](int, const std::string& file) {
        again = audio.play(file);
        audio.stop(other);
    });
    // The long sound needs 120 steps, so after 30 it can be stopped only through the callback.
    steps(30);
    EXPECT_NE(again, AudioEngine::kInvalidId);
    EXPECT_EQ(audio.getState(again), AudioEngine::State::Playing);
    EXPECT_EQ(audio.getState(other), AudioEngine::State::Stopped);
}

TEST_F(AudioTest, VolumeAndPanStayInRange)
{
    int id = audio.playEffect("beep.wav", false, 2.0f, -3.0f, 1.7f);
    ASSERT_NE(id, AudioEngine::kInvalidId);
    EXPECT_FLOAT_EQ(audio.getVolume(id), 1.0f);
    EXPECT_FLOAT_EQ(audio.getVolume(audio.play("beep.wav", false, -1)), 0.0f);
    // NAN fails every ordered comparison, so a clamp made of plain comparisons could let it
    // through; it has to come out as full volume.
    EXPECT_FLOAT_EQ(audio.getVolume(audio.play("beep.wav", false, NAN)), 1.0f);
}

TEST_F(AudioTest, APreloadedFileIsNotReadAgain)
{
    ASSERT_TRUE(audio.preload("beep.wav"));
    // With the file gone, a play that went back to the disk would give the invalid id.
    fs::remove(directory / "Sound/beep.wav");
    EXPECT_NE(audio.play("beep.wav"), AudioEngine::kInvalidId) << "played from the cache";
}

TEST_F(AudioTest, DecodedSoundsNothingPlaysAreLetGoOldestFirstOnceTheyPassTheirBudget)
{
    // Each decodes to about 0.75 MB at the mixer's rate: two of them fit the budget of idle sounds, three do not.
    constexpr int kFrames = 98304;
    for (const char* name : {"a.wav", "b.wav", "c.wav", "d.wav", "e.wav"})
        write(std::string("Sound/") + name, wave(kFrames));
    ASSERT_TRUE(audio.preload("a.wav"));
    ASSERT_TRUE(audio.preload("b.wav"));
    ASSERT_TRUE(audio.preload("c.wav"));
    // From here on these names can be played only while their decoded sound is still held, so each
    // later play tells whether it was kept.
    for (const char* name : {"a.wav", "b.wav", "c.wav"})
        fs::remove(directory / "Sound" / name);
    // Loops to the end of the test, so b never counts as idle.
    int music = audio.play("b.wav", true);
    ASSERT_NE(music, AudioEngine::kInvalidId);
    audio.stop(audio.play("a.wav")); // played again after c
    ASSERT_TRUE(audio.preload("d.wav"));
    // As e comes in, a, c and d lie idle while b plays. Three are one more than fits, so c goes
    // and a stays.
    ASSERT_TRUE(audio.preload("e.wav"));

    EXPECT_EQ(audio.play("c.wav"), AudioEngine::kInvalidId) << "the longest unplayed went first";
    EXPECT_NE(audio.play("a.wav"), AudioEngine::kInvalidId) << "a sound played since is kept";
    EXPECT_EQ(audio.getState(music), AudioEngine::State::Playing);
    EXPECT_NE(audio.play("b.wav"), AudioEngine::kInvalidId) << "what plays is never let go";
}

TEST_F(AudioTest, BrokenSoundFilesAreLoggedByNameAndGiveTheInvalidId)
{
    std::string wav = wave(kWaveRate / 2);
    std::string fmtBroken = wav;
    fmtBroken[32] = 7; // block size that does not fit the channels and bits
    // The header of claims.wav promises 4000000000 bytes where 200 follow, so its size cannot be
    // taken at its word. cut.wav keeps its full claim with half the bytes. silent.wav is well
    // formed but has no frames, and that is refused as well.
    std::vector<std::pair<std::string, std::string>> files = {
        {"empty.wav", ""},
        {"text.ogg", "this is not a sound"},
        {"cut.wav", wav.substr(0, wav.size() / 2)},
        {"claims.wav", wave(100, 2000000000)},
        {"noformat.wav", wav.substr(0, 12)},
        {"badformat.wav", fmtBroken},
        {"silent.wav", wave(0)},
        {"picture.png", "\x89PNG\r\n\x1a\n0000000000000000"},
    };
    std::string ogg = read("Sound/tone.ogg");
    std::string flipped = ogg;
    // Ogg pages carry a checksum, so a single changed bit spoils the page although the length of
    // the file is right.
    flipped[flipped.size() / 2] ^= 0x40;
    files.push_back({"cut.ogg", ogg.substr(0, ogg.size() * 2 / 3)});
    files.push_back({"flipped.ogg", flipped});
    files.push_back({"headonly.ogg", ogg.substr(0, 58)});
    // Both halves are good sounds by themselves, yet two streams in a row are refused.
    files.push_back({"twice.ogg", ogg + ogg});
    for (const auto& [name, bytes] : files)
        write("Sound/" + name, bytes);
    // Added after the files are written, so this one has no file behind it.
    files.push_back({"missing.ogg", ""});

    for (const auto& [name, bytes] : files) {
        errors.clear();
        EXPECT_EQ(audio.play(name), AudioEngine::kInvalidId) << name;
        EXPECT_FALSE(audio.preload(name)) << name;
        // Two failed calls leave one line: the preload does not report again what the play
        // reported.
        ASSERT_EQ(errors.size(), 1u) << name;
        // rfind with position 0 looks only at the start, so the line must begin with the file
        // name.
        EXPECT_EQ(errors[0].rfind(name, 0), 0u) << errors[0];
    }
    EXPECT_EQ(audio.getPlayingCount(), 0u);
}

// The disk driver mixes in real time into a file, which shows what a real device would have played.
TEST_F(AudioTest, WithADeviceSoundsEndWhenTheMixerIsDoneAndPanMovesThemToOneSide)
{
    std::string output = (directory / "mixed.raw").string();
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    // Ends the engine after the environment is changed, so that the next play opens the disk
    // driver. The output file lies in the fixture's folder, where read() finds it and TearDown
    // removes it.
    audio.end();
    std::vector<int> finished;
    int left = audio.playEffect("beep.wav", false, 1, -1, 1);
    ASSERT_NE(left, AudioEngine::kInvalidId);
    ASSERT_EQ(audio.getOutput(), AudioEngine::Output::Device);
    // At volume 0 the loop adds nothing to the mix, so the energy measured below comes from `left`
    // alone.
    int loop = audio.play("beep.wav", true, 0.0f);
    audio.setFinishCallback(left, [&](int id, const std::string&) { finished.push_back(id); });
    audio.setFinishCallback(loop, [&](int id, const std::string&) { finished.push_back(id); });

    auto start = std::chrono::steady_clock::now();
    // The end comes by the clock and not after a known number of steps, so this polls. Five
    // seconds bound the wait if the callback never comes.
    while (finished.empty() && std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        Director::instance().step();
    }
    auto took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(finished, std::vector<int>{left});
    EXPECT_GE(took, std::chrono::milliseconds(400)) << "the device plays in real time";
    EXPECT_EQ(audio.getState(loop), AudioEngine::State::Playing);
    // The device must be closed before the file is read, or samples could still be on their way
    // into it.
    audio.end();
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    std::string mixed = read("mixed.raw");
    ASSERT_GT(mixed.size(), 44100u);
    const auto* samples = reinterpret_cast<const int16_t*>(mixed.data());
    double leftEnergy = 0, rightEnergy = 0;
    // Samples alternate left and right. The `i + 1` bound leaves out a last sample that has no
    // partner.
    for (size_t i = 0; i + 1 < mixed.size() / 2; i += 2) {
        leftEnergy += std::abs(samples[i]);
        rightEnergy += std::abs(samples[i + 1]);
    }
    EXPECT_GT(leftEnergy, 1000 * 1000.0);
    EXPECT_LT(rightEnergy, leftEnergy / 100) << "panned fully to the left";
}

} // namespace
