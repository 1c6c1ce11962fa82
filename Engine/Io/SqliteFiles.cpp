#include "Io/SqliteFiles.h"

#include <filesystem>
#include <unistd.h>

namespace engine::sqlitefiles {

std::string unlockedUri(const std::string& path)
{
    std::string uri = "file:";
    for (char c : path) {
        if (c == '%')
            uri += "%25";
        else if (c == '?')
            uri += "%3f";
        else if (c == '#')
            uri += "%23";
        else
            uri += c;
    }
    return uri + "?immutable=1";
}

bool folderIsWritable(const std::string& path)
{
    const auto folder = std::filesystem::path(path).parent_path();
    return ::access(folder.empty() ? "." : folder.c_str(), W_OK) == 0;
}

} // namespace engine::sqlitefiles
