/*
 * Turns resource names into full paths under a root directory and reads the files, opening sealed
 * ones on the way. Names are first cleaned as text, then tried on disk under each search path
 * until a regular file turns up. getData chains lookup, reading and deciphering. The root must be
 * set first: lookups find nothing without it, and absolute paths are recognised by comparing them
 * with it.
 */
#include "Io/FileUtils.h"

#include "Core/Log.h"

#include <sodium.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;

namespace {
constexpr size_t kNonceSize = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr size_t kTagSize = crypto_aead_xchacha20poly1305_ietf_ABYTES;

// Hashes a key text of any length to the cipher's fixed key size; the same text gives the same
// key.
void deriveKey(const std::string& text, unsigned char out[crypto_aead_xchacha20poly1305_ietf_KEYBYTES])
{
    crypto_generichash(out, crypto_aead_xchacha20poly1305_ietf_KEYBYTES,
        reinterpret_cast<const unsigned char*>(text.data()), text.size(), nullptr, 0);
}

// Removes "." and resolves ".." lexically; false when ".." would climb above the start.
bool normalise(const std::string& name, std::string& out)
{
    // For "a//./b/../c" the parts go a, then a b, back to a, then a c, which joins to "a/c".
    std::vector<std::string> parts;
    size_t start = 0;
    // After a trailing slash start equals the size; the last part is then empty and is dropped.
    while (start <= name.size()) {
        size_t slash = name.find('/', start);
        std::string part = name.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (part == "..") {
            if (parts.empty())
                return false;
            parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
    out.clear();
    for (size_t i = 0; i < parts.size(); ++i)
        out += (i ? "/" : "") + parts[i];
    return true;
}
} // namespace

FileUtils& FileUtils::instance()
{
    static FileUtils files;
    return files;
}

void FileUtils::setResourceRoot(const std::string& directory)
{
    if (directory.empty()) {
        root.clear();
        return;
    }
    std::error_code error;
    // Gives one absolute spelling for the prefix tests to compare with, and the directory need not
    // exist yet.
    fs::path absolute = fs::weakly_canonical(fs::absolute(directory, error), error);
    root = (error ? directory : absolute.string());
    // The prefix tests add their own slash, so one left here would make them miss.
    if (!root.empty() && root.back() == '/')
        root.pop_back();
}

void FileUtils::addSearchPath(const std::string& path)
{
    std::string clean;
    std::string relative = path;
    // With root "/game/res", "/game/res/ui" becomes "ui". The slash in the test keeps "/game/res2"
    // from matching.
    if (!root.empty() && relative.rfind(root + "/", 0) == 0)
        relative = relative.substr(root.size() + 1);
    if (!normalise(relative, clean)) {
        logAssert(false, "FileUtils::addSearchPath: the path leaves the resource root");
        return;
    }
    // A path added again keeps its first place in the search order.
    for (const auto& p : searchPaths)
        if (p == clean)
            return;
    searchPaths.push_back(clean);
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths)
{
    searchPaths.clear();
    for (const auto& p : paths)
        addSearchPath(p);
}

void FileUtils::setWritablePath(const std::string& directory)
{
    writable = directory;
    if (!writable.empty() && writable.back() != '/')
        writable += '/';
}

void FileUtils::setCipher(const std::string& s, const std::string& k)
{
    sign = s;
    key = k;
}

std::string FileUtils::resolveInside(const std::string& base, const std::string& name) const
{
    std::string clean;
    if (!normalise(base.empty() ? name : base + "/" + name, clean))
        return {};
    // The name itself may not climb out of its search path either.
    std::string nameOnly;
    // With base "ui", the name "../a.png" joins to a harmless "a.png" but fails here.
    if (!normalise(name, nameOnly))
        return {};
    fs::path full = fs::path(root) / clean;
    std::error_code error;
    // Directories do not count as found, and errors give false instead of an exception.
    if (!fs::is_regular_file(full, error))
        return {};
    return full.string();
}

std::string FileUtils::fullPathForFilename(const std::string& name) const
{
    if (name.empty() || root.empty())
        return {};
    std::string relative = name;
    // An absolute name is accepted only when it lies under the root.
    if (relative.rfind(root + "/", 0) == 0)
        relative = relative.substr(root.size() + 1);
    else if (!relative.empty() && relative[0] == '/')
        return {};
    for (const auto& base : searchPaths)
        if (auto found = resolveInside(base, relative); !found.empty())
            return found;
    return resolveInside("", relative);
}

std::optional<std::vector<uint8_t>> FileUtils::readFile(const std::string& fullPath)
{
    std::error_code error;
    auto size = fs::file_size(fullPath, error);
    if (error)
        return std::nullopt;
    // Tested before the buffer is allocated. A file of exactly 64 MiB still passes.
    if (size > kMaxFileSize)
        return std::nullopt;
    std::ifstream in(fullPath, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::vector<uint8_t> data(size);
    // An empty file skips the read and gives an empty vector, which differs from the nullopt of a
    // failure.
    if (size && !in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return data;
}

bool FileUtils::writeFile(const std::string& fullPath, const void* data, size_t size)
{
    // Written beside the target so that the rename stays within one file system, where it replaces
    // the old file in one go.
    std::string temporary = fullPath + ".part";
    FILE* out = std::fopen(temporary.c_str(), "wb");
    if (!out)
        return false;
    bool ok = std::fwrite(data, 1, size, out) == size;
    // The calls stand left of && so that they run even after a failure; the file must be closed
    // either way.
    ok = std::fflush(out) == 0 && ok;
    // The data must reach the disk before the rename, or a crash could leave the new name on an
    // incomplete file.
    ok = fsync(fileno(out)) == 0 && ok;
    ok = std::fclose(out) == 0 && ok;
    if (!ok || std::rename(temporary.c_str(), fullPath.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

std::string FileUtils::plainPathForFilename(const std::string& name) const
{
    std::string full = fullPathForFilename(name);
    if (full.empty() || sign.empty())
        return full;
    // Only as many bytes as the sign has are read, however large the file is.
    std::string start(sign.size(), '\0');
    std::ifstream in(full, std::ios::binary);
    if (!in.read(start.data(), static_cast<std::streamsize>(start.size())))
        return full; // shorter than the sign, so not enciphered
    return start == sign ? std::string{} : full;
}

std::optional<std::vector<uint8_t>> FileUtils::getData(const std::string& name) const
{
    std::string full = fullPathForFilename(name);
    if (full.empty()) {
        logResourceError(name, "not found");
        return std::nullopt;
    }
    auto data = readFile(full);
    if (!data) {
        logResourceError(name, "cannot be read or is too large");
        return std::nullopt;
    }
    // The size test comes first so that the comparison cannot run past a short file. An empty sign
    // turns deciphering off.
    if (!sign.empty() && data->size() >= sign.size() && std::equal(sign.begin(), sign.end(), data->begin())) {
        auto plain = decipher(*data, sign, key);
        if (!plain) {
            logResourceError(name, "cannot be deciphered");
            return std::nullopt;
        }
        return plain;
    }
    return data;
}

std::string FileUtils::getString(const std::string& name) const
{
    auto data = getData(name);
    // A failed read and an empty file both give an empty string; only the log tells them apart.
    return data ? std::string(data->begin(), data->end()) : std::string{};
}

std::vector<uint8_t> FileUtils::encipher(const std::vector<uint8_t>& plain, const std::string& s, const std::string& k)
{
    // A repeated call returns 1, so only a negative result is a failure.
    if (sodium_init() < 0)
        return {};
    unsigned char keyBytes[crypto_aead_xchacha20poly1305_ietf_KEYBYTES];
    deriveKey(k, keyBytes);
    std::vector<uint8_t> out(s.begin(), s.end());
    // A sign of 4 bytes and a text of 100 need 4 + 24 + 100 + 16 = 144 bytes. The nonce pointer is
    // taken after this, since resizing may move the buffer.
    out.resize(s.size() + kNonceSize + plain.size() + kTagSize);
    unsigned char* nonce = out.data() + s.size();
    // A fresh nonce for each call, because reusing one under the same key would break the cipher's
    // secrecy.
    randombytes_buf(nonce, kNonceSize);
    unsigned long long written = 0;
    // The sign goes in as additional data: it stays readable but is covered by the tag.
    crypto_aead_xchacha20poly1305_ietf_encrypt(out.data() + s.size() + kNonceSize, &written, plain.data(), plain.size(),
        reinterpret_cast<const unsigned char*>(s.data()), s.size(), nullptr, nonce, keyBytes);
    out.resize(s.size() + kNonceSize + written);
    return out;
}

std::optional<std::vector<uint8_t>> FileUtils::decipher(
    const std::vector<uint8_t>& sealed, const std::string& s, const std::string& k)
{
    if (sodium_init() < 0)
        return std::nullopt;
    // Without this the subtractions below could wrap around. With a 4 byte sign the least is 44
    // bytes, which holds an empty text.
    if (sealed.size() < s.size() + kNonceSize + kTagSize)
        return std::nullopt;
    unsigned char keyBytes[crypto_aead_xchacha20poly1305_ietf_KEYBYTES];
    deriveKey(k, keyBytes);
    const unsigned char* nonce = sealed.data() + s.size();
    const unsigned char* text = nonce + kNonceSize;
    size_t textSize = sealed.size() - s.size() - kNonceSize;
    std::vector<uint8_t> plain(textSize - kTagSize);
    unsigned long long written = 0;
    // Fails when the key or sign differs or a sealed byte has changed; no text is returned then.
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(plain.data(), &written, nullptr, text, textSize,
            reinterpret_cast<const unsigned char*>(s.data()), s.size(), nonce, keyBytes)
        != 0)
        return std::nullopt;
    plain.resize(written);
    return plain;
}

} // namespace engine
