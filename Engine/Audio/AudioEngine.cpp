#include "Audio/AudioEngine.h"

#include "Audio/SoundProbe.h"
#include "Core/Director.h"
#include "Core/Log.h"
#include "Io/FileUtils.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <vector>

namespace engine {

namespace {
constexpr int kRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kFirstChannels = 16;
// More sounds at once than this are refused rather than growing the mixer without end.
constexpr int kMaxChannels = 64;
// Decoded sounds that nothing plays are kept up to this many bytes, the longest unplayed going first: enough for
// a stage's effects, while a piece of music (some megabytes decoded) is let go once nothing plays it.
constexpr size_t kIdleBytes = 2 * 1024 * 1024;

float clampUnit(float value, float fallback)
{
    return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : fallback;
}

// Drivers that make no sound: play goes on in game time.
bool isSilentDriver(const char* name)
{
    return name && std::strcmp(name, "dummy") == 0;
}
} // namespace

struct AudioEngine::Sound {
    Mix_Chunk* chunk = nullptr;
    double seconds = 0;
    size_t bytes() const { return chunk ? chunk->alen : 0; }
    ~Sound()
    {
        if (chunk)
            Mix_FreeChunk(chunk);
    }
};

AudioEngine& AudioEngine::instance()
{
    static AudioEngine audio;
    return audio;
}

AudioEngine::~AudioEngine()
{
    // At process exit the other singletons may be gone; only the mixer's own data is let go.
    voices.clear();
    cache.clear();
}

void AudioEngine::open()
{
    if (output != Output::Closed)
        return;
    output = Output::Silent;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        Mix_Init(MIX_INIT_OGG);
        if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
            log("no sound device (%s); sounds go on silently", Mix_GetError());
            // The silent driver still decodes, so that the same files play or fail with and without a device.
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            std::string wanted = SDL_GetHint(SDL_HINT_AUDIODRIVER) ? SDL_GetHint(SDL_HINT_AUDIODRIVER) : "";
            SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
            mixerOpen
                = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, kBufferFrames) == 0;
            SDL_SetHint(SDL_HINT_AUDIODRIVER, wanted.empty() ? nullptr : wanted.c_str());
        } else {
            mixerOpen = true;
            if (!isSilentDriver(SDL_GetCurrentAudioDriver()))
                output = Output::Device;
        }
    }
    if (mixerOpen)
        Mix_AllocateChannels(kFirstChannels);
}

void AudioEngine::end()
{
    voices.clear();
    cache.clear();
    if (mixerOpen) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        Mix_Quit();
    }
    if (output != Output::Closed)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    mixerOpen = false;
    output = Output::Closed;
    Director::instance().removeStepService(this);
}

std::shared_ptr<AudioEngine::Sound> AudioEngine::load(const std::string& file)
{
    ++useClock;
    if (auto found = cache.find(file); found != cache.end()) {
        found->second.lastUse = useClock;
        return found->second.sound;
    }
    open();
    std::shared_ptr<Sound> sound;
    if (auto bytes = FileUtils::instance().getData(file)) {
        std::string whatIsWrong;
        if (auto info = probeSound(*bytes, whatIsWrong)) {
            sound = std::make_shared<Sound>();
            sound->seconds = info->seconds;
            if (mixerOpen) {
                // What nothing plays any more goes first, so that a stage's music is not decoded while the music
                // of the screen before it is still held.
                letIdleSoundsGo();
                sound->chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1);
                int rate = 0, channels = 0;
                Uint16 format = 0;
                if (!sound->chunk) {
                    logResourceError(file, std::string("cannot be decoded: ") + Mix_GetError());
                    sound.reset();
                } else if (Mix_QuerySpec(&rate, &format, &channels) && rate > 0 && channels > 0) {
                    // The decoded length is what actually plays, whatever the header said.
                    double frameBytes = channels * (SDL_AUDIO_BITSIZE(format) / 8.0);
                    sound->seconds = sound->chunk->alen / frameBytes / rate;
                    if (!(sound->seconds > 0)) {
                        logResourceError(file, "holds no sound");
                        sound.reset();
                    }
                }
            }
        } else {
            logResourceError(file, whatIsWrong);
        }
    }
    cache[file] = {sound, useClock};
    return sound;
}

void AudioEngine::letIdleSoundsGo()
{
    auto isIdle = [](const auto& entry) { return entry.second.sound && entry.second.sound.use_count() == 1; };
    size_t idleBytes = 0;
    for (const auto& entry : cache)
        if (isIdle(entry))
            idleBytes += entry.second.sound->bytes();
    while (idleBytes > kIdleBytes) {
        auto oldest = cache.end();
        for (auto it = cache.begin(); it != cache.end(); ++it)
            if (isIdle(*it) && (oldest == cache.end() || it->second.lastUse < oldest->second.lastUse))
                oldest = it;
        if (oldest == cache.end())
            break;
        idleBytes -= oldest->second.sound->bytes();
        cache.erase(oldest);
    }
}

bool AudioEngine::preload(const std::string& file)
{
    return load(file) != nullptr;
}

int AudioEngine::freeChannel()
{
    std::set<int> used;
    for (const auto& [id, voice] : voices)
        used.insert(voice.channel);
    int count = Mix_AllocateChannels(-1);
    for (int channel = 0; channel < count; ++channel)
        if (!used.count(channel))
            return channel;
    if (count >= kMaxChannels)
        return -1;
    Mix_AllocateChannels(std::min(kMaxChannels, count * 2));
    return count;
}

void AudioEngine::applyVolume(const Voice& voice) const
{
    if (voice.channel < 0)
        return;
    Mix_Volume(voice.channel, static_cast<int>(std::lround(voice.volume * MIX_MAX_VOLUME)));
    if (voice.pan == 0) {
        Mix_SetPanning(voice.channel, 255, 255); // also removes an earlier sound's panning from the channel
    } else {
        auto side = static_cast<Uint8>(std::lround(255 * (1 - std::fabs(voice.pan))));
        Mix_SetPanning(voice.channel, voice.pan < 0 ? 255 : side, voice.pan < 0 ? side : 255);
    }
}

int AudioEngine::play(const std::string& file, bool loop, float volume)
{
    return playEffect(file, loop, 1, 0, volume);
}

int AudioEngine::playEffect(const std::string& file, bool loop, float /*pitch*/, float pan, float gain)
{
    auto sound = load(file);
    if (!sound)
        return kInvalidId;
    Voice voice;
    voice.file = file;
    voice.sound = sound;
    voice.loop = loop;
    voice.volume = clampUnit(gain, 1);
    voice.pan = std::isfinite(pan) ? std::clamp(pan, -1.0f, 1.0f) : 0;
    voice.startFrame = Director::instance().getTotalFrames();
    if (output == Output::Device) {
        voice.channel = freeChannel();
        if (voice.channel < 0) {
            log("%s: more than %d sounds at once", file.c_str(), kMaxChannels);
            return kInvalidId;
        }
        Mix_UnregisterAllEffects(voice.channel);
        applyVolume(voice);
        if (Mix_PlayChannel(voice.channel, sound->chunk, loop ? -1 : 0) < 0) {
            log("%s: cannot be played: %s", file.c_str(), Mix_GetError());
            return kInvalidId;
        }
    }
    int id = nextId++;
    voices.emplace(id, std::move(voice));
    // Registered on every play: the director forgets its services when it is reset.
    Director::instance().addStepService(this, [this] { update(); });
    return id;
}

void AudioEngine::stop(int id)
{
    auto found = voices.find(id);
    if (found == voices.end())
        return;
    int channel = found->second.channel;
    voices.erase(found);
    if (channel >= 0)
        Mix_HaltChannel(channel);
}

void AudioEngine::pauseAll()
{
    for (auto& [id, voice] : voices)
        if (voice.state == State::Playing) {
            voice.state = State::Paused;
            if (voice.channel >= 0)
                Mix_Pause(voice.channel);
        }
}

void AudioEngine::resumeAll()
{
    for (auto& [id, voice] : voices)
        if (voice.state == State::Paused) {
            voice.state = State::Playing;
            if (voice.channel >= 0)
                Mix_Resume(voice.channel);
        }
}

float AudioEngine::getVolume(int id) const
{
    auto found = voices.find(id);
    return found == voices.end() ? 0 : found->second.volume;
}

AudioEngine::State AudioEngine::getState(int id) const
{
    auto found = voices.find(id);
    return found == voices.end() ? State::Stopped : found->second.state;
}

double AudioEngine::getDuration(int id) const
{
    auto found = voices.find(id);
    return found == voices.end() ? 0 : found->second.sound->seconds;
}

void AudioEngine::setFinishCallback(int id, FinishCallback callback)
{
    if (auto found = voices.find(id); found != voices.end())
        found->second.onFinish = std::move(callback);
}

bool AudioEngine::hasEnded(const Voice& voice) const
{
    if (voice.channel >= 0)
        return !Mix_Playing(voice.channel);
    if (voice.loop)
        return false;
    // Compared in whole steps, so a sound of 2.5 s ends in exactly its 150th step.
    auto stepsNeeded = static_cast<int64_t>(std::ceil(voice.sound->seconds / Director::kStep - 1e-6));
    return voice.stepsPlayed >= std::max<int64_t>(1, stepsNeeded);
}

void AudioEngine::update()
{
    uint64_t frame = Director::instance().getTotalFrames();
    std::vector<std::pair<int, Voice>> ended;
    for (auto it = voices.begin(); it != voices.end();) {
        Voice& voice = it->second;
        if (voice.state == State::Playing && voice.channel < 0 && frame != voice.startFrame)
            ++voice.stepsPlayed;
        if (voice.state == State::Playing && hasEnded(voice)) {
            ended.emplace_back(it->first, std::move(voice));
            it = voices.erase(it);
        } else {
            ++it;
        }
    }
    // After the bookkeeping, since a callback may play or stop sounds.
    for (auto& [id, voice] : ended)
        if (voice.onFinish)
            voice.onFinish(id, voice.file);
}

} // namespace engine
