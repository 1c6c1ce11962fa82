/*
 * Looks a name up in the sound table, starts it through the audio engine when the switch is on,
 * and keeps the ids of looping sounds by name. A loop asked for while the switch is off gets an
 * entry without ids; turning the switch on resumes what was paused and starts those entries.
 * Stopping works on these entries, so sounds that do not loop are out of its reach. The switch is
 * read from the user defaults at construction and written back on each change.
 */
#include "Common/SoundManage.h"

#include "Data/ConfigDataCenter.h"
#include "Io/FileUtils.h"
#include "Io/UserDefault.h"

namespace {
constexpr const char* kSwitchKey = "Sound";
constexpr const char* kGoldEffect = "effect_gold.ogg";
constexpr int kMusicType = 0;
constexpr int kInvalidAudio = engine::AudioEngine::kInvalidId;
} // namespace

SoundManage::SoundManage()
    : soundOn(engine::UserDefault::instance().getBoolForKey(kSwitchKey, true))
{
    // The gold effect sounds in bursts while coins are picked up, so it is decoded before the first one.
    if (engine::FileUtils::instance().isFileExist(kGoldEffect))
        engine::AudioEngine::instance().preload(kGoldEffect);
}

std::optional<SoundManage::Row> SoundManage::findRow(const std::string& name)
{
    ConfigTable table = ConfigDataCenter::instance()->sound();
    if (!table.hasRow(name))
        return std::nullopt;
    Row row;
    row.file = table.text(name, "file") + ".ogg";
    row.loop = table.integer(name, "loop") != 0;
    row.kind = table.integer(name, "type") == kMusicType ? Kind::Music : Kind::Effect;
    row.volume = table.number(name, "volume");
    return row;
}

int SoundManage::start(const Row& row)
{
    return engine::AudioEngine::instance().play(row.file, row.loop, row.volume);
}

int SoundManage::playSound(const std::string& name, FinishCallback onFinish)
{
    std::optional<Row> row = findRow(name);
    if (!row)
        return kInvalidAudio;
    if (row->kind == Kind::Music) {
        // The same music asked for again starts from its beginning; other music plays on.
        stopSound(name);
        currentMusic = name;
    }
    // With the switch off nothing starts and the callback is dropped, so a caller must not wait
    // for it to go on.
    int id = soundOn ? start(*row) : kInvalidAudio;
    if (id != kInvalidAudio && onFinish)
        engine::AudioEngine::instance().setFinishCallback(id, std::move(onFinish));
    if (row->loop) {
        // This creates the entry even when nothing started; setSoundOn later looks for such empty
        // entries.
        std::vector<int>& instances = loops[name];
        if (id != kInvalidAudio)
            instances.push_back(id);
    }
    return id;
}

void SoundManage::stopSound(const std::string& name)
{
    auto found = loops.find(name);
    if (found == loops.end())
        return;
    for (int id : found->second)
        engine::AudioEngine::instance().stop(id);
    loops.erase(found);
}

bool SoundManage::findPlaySound(const std::string& name) const
{
    // Also true for a loop that is silent because it waits for the switch.
    return loops.count(name) != 0;
}

void SoundManage::stopAllSound()
{
    for (const auto& [name, instances] : loops)
        for (int id : instances)
            engine::AudioEngine::instance().stop(id);
    loops.clear();
}

void SoundManage::pauseSound()
{
    engine::AudioEngine::instance().pauseAll();
}

void SoundManage::resumeSound()
{
    // Silence made by the switch has to outlast a pauseSound and resumeSound pair.
    if (soundOn)
        engine::AudioEngine::instance().resumeAll();
}

void SoundManage::setSoundOn(bool on)
{
    soundOn = on;
    if (on) {
        engine::AudioEngine::instance().resumeAll();
        for (auto& [name, instances] : loops) {
            if (!instances.empty())
                continue;
            // Calls start and not playSound, which for music would erase the very entry this
            // iteration stands on. A loop started here carries no finish callback.
            if (std::optional<Row> row = findRow(name))
                if (int id = start(*row); id != kInvalidAudio)
                    instances.push_back(id);
        }
        if (!loops.count(currentMusic))
            playSound(currentMusic);
    } else {
        engine::AudioEngine::instance().pauseAll();
    }
    engine::UserDefault::instance().setBoolForKey(kSwitchKey, on);
    engine::UserDefault::instance().flush();
}
