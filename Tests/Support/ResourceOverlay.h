#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace driver {

namespace overlay_detail {

// The overlays this process made, removed when it ends.
struct Folders {
    std::vector<std::filesystem::path> paths;
    ~Folders()
    {
        for (const auto& path : paths) {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    }
};

inline Folders& folders()
{
    static Folders made;
    return made;
}

} // namespace overlay_detail

// Test resources laid over the sample ones: the sources under `sources` are built by the resource build into
// a folder of this process, and the sample files and the built ones are linked, not copied, into one root.
// Gives the root, or empty when the build fails (its log then goes to the standard error). The folder goes when
// the process ends.
inline std::string overlaySampleResources(const std::string& tag, const std::filesystem::path& sources)
{
    namespace fs = std::filesystem;
    const fs::path repository = fs::path(QUILLMAR_SOURCE_DIR);
    const fs::path base = fs::temp_directory_path() / ("quillmar-" + tag + "-" + std::to_string(getpid()));
    fs::remove_all(base);
    overlay_detail::folders().paths.push_back(base);
    const fs::path built = base / "built";
    const fs::path overlay = base / "root";
    const fs::path log = base / "log.txt";
    std::string command = "python3 -B '" + (repository / "Tools" / "build_resources.py").string() + "' '"
        + sources.string() + "' '" + built.string() + "' >'" + log.string() + "' 2>&1";
    fs::create_directories(base);
    if (std::system(command.c_str()) != 0) {
        std::cerr << "the resource build of " << sources.string() << " failed:\n" << std::ifstream(log).rdbuf();
        return {};
    }
    auto link = [](const fs::path& from, const fs::path& to) {
        for (const auto& entry : fs::recursive_directory_iterator(from)) {
            const fs::path target = to / fs::relative(entry.path(), from);
            if (entry.is_directory()) {
                fs::create_directories(target);
            } else if (entry.path().filename().string()[0] != '.') {
                fs::remove(target);
                fs::create_symlink(fs::absolute(entry.path()), target);
            }
        }
    };
    link(QUILLMAR_TEST_RESOURCES, overlay);
    link(built, overlay);
    return overlay.string();
}

// The sample resources without some of their files (paths relative to the root), linked, not copied, into a
// folder of this process: a stage whose map is missing, for one. The folder goes when the process ends.
inline std::string sampleResourcesWithout(const std::string& tag, const std::vector<std::string>& missing)
{
    namespace fs = std::filesystem;
    const fs::path sample = fs::path(QUILLMAR_TEST_RESOURCES);
    const fs::path root = fs::temp_directory_path() / ("quillmar-" + tag + "-" + std::to_string(getpid()));
    fs::remove_all(root);
    overlay_detail::folders().paths.push_back(root);
    fs::create_directories(root);
    for (const auto& entry : fs::recursive_directory_iterator(sample)) {
        const fs::path relative = fs::relative(entry.path(), sample);
        const fs::path target = root / relative;
        if (entry.is_directory())
            fs::create_directories(target);
        else if (entry.path().filename().string()[0] != '.'
            && std::find(missing.begin(), missing.end(), relative.generic_string()) == missing.end())
            fs::create_symlink(fs::absolute(entry.path()), target);
    }
    return root.string();
}

} // namespace driver
