#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Finds and reads resource files. A name is tried under each search path in order, then under the
// resource root itself, case-sensitively; ".." never leaves the root. Files that begin with the cipher
// sign are deciphered with the key; any other file is read as it is.
class FileUtils {
public:
    static FileUtils& instance();

    void setResourceRoot(const std::string& directory);
    const std::string& getResourceRoot() const { return root; }
    // A path relative to the root (or absolute inside it).
    void addSearchPath(const std::string& path);
    void setSearchPaths(const std::vector<std::string>& paths);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths; }

    // Where the game may write (saves, shared pictures). Ends with '/'.
    void setWritablePath(const std::string& directory);
    const std::string& getWritablePath() const { return writable; }

    void setCipher(const std::string& sign, const std::string& key);

    // The full path of a resource, or empty when it is not found.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const { return !fullPathForFilename(name).empty(); }
    // The full path of a resource stored as it is, for a reader that takes what it needs of a large file
    // itself; empty when the file is missing or enciphered.
    std::string plainPathForFilename(const std::string& name) const;

    // The whole file, deciphered. Missing, unreadable, too large or tampered files are logged and give nothing.
    std::optional<std::vector<uint8_t>> getData(const std::string& name) const;
    std::string getString(const std::string& name) const;

    // Reads or writes a file by its full path, outside the resource root (saves, pictures).
    static std::optional<std::vector<uint8_t>> readFile(const std::string& fullPath);
    // Writes atomically: the file is either the old one or the whole new one.
    static bool writeFile(const std::string& fullPath, const void* data, size_t size);

    // The cipher itself, for the resource build's tests and the tools: sign, nonce and sealed text.
    static std::vector<uint8_t> encipher(
        const std::vector<uint8_t>& plain, const std::string& sign, const std::string& key);
    static std::optional<std::vector<uint8_t>> decipher(
        const std::vector<uint8_t>& sealed, const std::string& sign, const std::string& key);

    // Resource files above this size are refused.
    static constexpr size_t kMaxFileSize = 64u << 20;

private:
    std::string resolveInside(const std::string& base, const std::string& name) const;

    std::string root;
    std::vector<std::string> searchPaths;
    std::string writable;
    std::string sign;
    std::string key;
};

} // namespace engine
