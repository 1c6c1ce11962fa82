#include "FuzzSupport.h"

#include "Animation/SkeletonDataCache.h"
#include "AppDelegate/SceneManager.h"
#include "Core/Director.h"
#include "Core/Log.h"
#include "Core/Ref.h"
#include "Io/FileUtils.h"
#include "Render/RenderCaches.h"
#include "Scene/Scene.h"
#include "Ui/LayoutLoader.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fuzz {

namespace fs = std::filesystem;

const char* const kResourceSign = SceneManager::kResourceSign;
const char* const kResourceKey = QUILLMAR_RESOURCE_KEY;

namespace {
std::string rootFolder;
std::string writable;

void write(const fs::path& path, std::string_view bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

constexpr std::string_view kFolderPrefix = "quillmar-fuzz-";

// A finding ends the process without its exit handlers; the folders of runs that are gone are swept here.
void sweepFoldersOfEndedRuns()
{
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(fs::temp_directory_path(), ignored)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(kFolderPrefix, 0) != 0)
            continue;
        const long pid = std::strtol(name.c_str() + kFolderPrefix.size(), nullptr, 10);
        if (pid > 0 && kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
            fs::remove_all(entry.path(), ignored);
    }
}
} // namespace

void start()
{
    if (!rootFolder.empty())
        return;
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    sweepFoldersOfEndedRuns();
    const fs::path base = fs::temp_directory_path() / (std::string(kFolderPrefix) + std::to_string(getpid()));
    fs::remove_all(base);
    // A copy of the built resources, so that what an input names (pictures, included layouts, fonts) is there
    // as in the game, and so that an input may take the place of any of them.
    fs::create_directories(base);
    fs::copy(QUILLMAR_FUZZ_RESOURCES, base / "res", fs::copy_options::recursive);
    fs::create_directories(base / "save");
    rootFolder = (base / "res").string() + "/";
    writable = (base / "save").string() + "/";
    // Whatever a loader reports is expected here; only a crash, a sanitizer finding or a hang is a finding.
    engine::setLogSink([](engine::LogKind, const std::string&) {});
    auto& files = engine::FileUtils::instance();
    files.setResourceRoot(rootFolder);
    files.setSearchPaths({});
    files.setWritablePath(writable);
    files.setCipher(kResourceSign, kResourceKey);
    if (!engine::Director::instance().openWindow("fuzz", 1136, 640, true))
        std::abort();
    engine::Director::instance().runWithScene(engine::Scene::create());
    engine::Director::instance().step();
    // The stage and the folders go with the process, so that the leak check at its end sees only real leaks.
    std::atexit([] {
        engine::Director::instance().reset();
        std::error_code ignored;
        fs::remove_all(fs::path(rootFolder).parent_path().parent_path(), ignored);
    });
}

const std::string& resourceRoot()
{
    return rootFolder;
}

const std::string& writableFolder()
{
    return writable;
}

void putResource(const std::string& name, std::string_view bytes)
{
    write(fs::path(rootFolder) / name, bytes);
}

void putResource(const std::string& name, const uint8_t* data, size_t size)
{
    putResource(name, std::string_view(reinterpret_cast<const char*>(data), size));
}

void putFile(const std::string& path, std::string_view bytes)
{
    write(path, bytes);
}

void clearWritableFolder()
{
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(writable, ignored))
        fs::remove_all(entry.path(), ignored);
}

void forgetLoaded()
{
    engine::purgeLayoutCache();
    engine::SkeletonDataCache::instance().removeAll();
    engine::purgeRenderCaches();
    engine::AutoreleasePool::instance().drain();
    engine::resetResourceErrorLog();
}

} // namespace fuzz
