// The desktop program: what a phone decides comes from the command line, the phone's SDK and the game
// server are stand-ins, and the engine's window loop runs the game.
#include "Options.h"
#include "StandInSdk.h"
#include "StandInServer.h"
#include "Termination.h"

#include "Core/Application.h"
#include "Core/Director.h"
#include "Core/MainLoop.h"
#include "Entity/PlayerTypes.h"
#include "Io/FileUtils.h"
#include "Platform/LaunchSettings.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>

namespace {

namespace fs = std::filesystem;

// The link names the running binary whatever argv[0] says. Only where it cannot be read is argv[0]
// used, made absolute against the working directory.
std::string programDirectory(const char* argv0)
{
    std::error_code error;
    fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (error)
        self = fs::absolute(argv0, error);
    return self.parent_path().string();
}

// Where a desktop keeps a user's data.
std::string userDataDirectory()
{
    // A variable that is set but empty counts as unset. With HOME=/home/user and no XDG_DATA_HOME
    // the result is /home/user/.local/share/quillmar; with neither the result is empty.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return (fs::path(data) / "quillmar").string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (fs::path(home) / ".local" / "share" / "quillmar").string();
    return {};
}

std::string systemLocale()
{
    // The first variable with a value wins, in the order POSIX gives them: LC_ALL overrides
    // LC_MESSAGES, which overrides LANG.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value)
            return value;
    // Reached only when none of the three has a value. The empty name asks the C library for its
    // default and also sets it for this process; null means it could not.
    const char* current = std::setlocale(LC_MESSAGES, "");
    return current ? current : "";
}

// Returns the exit code, so that main can report and leave in one statement.
int refuse(const std::string& line)
{
    std::fprintf(stderr, "quillmar: %s\n", line.c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    host::ParseResult parsed
        = host::parseOptions(argc, argv, programDirectory(argv[0]), userDataDirectory(), systemLocale());
    // Help or a bad option ends the program here, before a directory is made or a signal handler
    // installed. Help goes to standard output with code 0, an error to standard error.
    if (!parsed.options) {
        std::fprintf(parsed.exitCode == 0 ? stdout : stderr, "%s\n", parsed.message.c_str());
        return parsed.exitCode;
    }
    const host::Options& options = *parsed.options;
    host::installTermination();

    std::error_code error;
    // A directory that already exists is no error here, so a second run passes as the first did.
    fs::create_directories(options.saveDir, error);
    if (error || !fs::is_directory(options.saveDir))
        return refuse("cannot make the save directory " + options.saveDir);
    if (!fs::is_directory(fs::path(options.resources) / "Config"))
        return refuse("no game resources in " + options.resources + " (build them, or give --resources)");

    auto& files = engine::FileUtils::instance();
    files.setResourceRoot(options.resources);
    files.setWritablePath(options.saveDir);

    // These settings are filled in before createApplication(), so the game finds them complete
    // when it starts.
    LaunchSettings& launch = LaunchSettings::current();
    launch.stageLevel = options.stageLevel;
    launch.stageKind = options.stageKind;
    // Any language other than "en" and "ko" selects Chinese.
    launch.language = options.language == "en" ? FONT_TYPE_ENGLISH
        : options.language == "ko"             ? FONT_TYPE_KOREAN
                                               : FONT_TYPE_CHINESE;
    host::installStandInSdk(options.saveDir, options.language, options.platform);

    // Declared outside the game's block below, so the server outlives the game. An early return is
    // covered too, as the destructor stops it.
    host::StandInServer server;
    if (server.start()) {
        launch.sampleServerAddress = host::StandInServer::kSampleAddress;
        // The address can be read only after a successful start, because the port is picked while
        // binding.
        launch.sampleServedAt = server.address();
    } else {
        std::fprintf(stderr, "quillmar: the stand-in game server found no free port; playing without it\n");
    }

    // Without a size the game opens its window itself, at the size its resources ask for.
    if (options.width > 0 && !engine::Director::instance().openWindow("Quillmar", options.width, options.height, false))
        return refuse(
            "cannot open a window of " + std::to_string(options.width) + "x" + std::to_string(options.height));

    int exitCode = 0;
    {
        // The block destroys the game before the server stops, so the game's own shutdown still
        // has a server to talk to.
        std::unique_ptr<engine::Application> app(engine::createApplication());
        if (!app)
            return refuse("the game did not start");
        exitCode = engine::MainLoop::run(*app);
    }
    server.stop();
    return exitCode;
}
