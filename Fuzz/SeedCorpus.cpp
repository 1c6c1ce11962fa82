// Writes the seed corpus of every fuzz target, and the regression inputs that are not text, from the built
// resources: each resource deciphered and filed under the target that loads its kind, stores and save files
// made by the game's own code, and sample strokes.
//
//     fuzz_seed_corpus RESOURCES OUTPUT
//
// OUTPUT/corpus/TARGET holds the seeds, OUTPUT/regressions/TARGET the made regression inputs.

#include "AppDelegate/SceneManager.h"
#include "Core/Log.h"
#include "Data/SaveManager.h"
#include "Gesture/SampleGestures.h"
#include "Io/FileUtils.h"
#include "Io/UserDefault.h"

#include <zlib.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

fs::path output;

void write(const fs::path& path, const void* data, size_t size)
{
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
}

void seed(const std::string& target, const std::string& name, const std::vector<uint8_t>& bytes)
{
    write(output / "corpus" / target / name, bytes.data(), bytes.size());
}

std::vector<uint8_t> bytesOf(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The folder path of a resource as one file name: "res/Map/a.tmx" gives "res_Map_a.tmx".
std::string flat(const std::string& relative)
{
    std::string name = relative;
    for (char& c : name)
        if (c == '/')
            c = '_';
    return name;
}

bool endsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Which target loads a resource of this name, or empty.
std::string targetOf(const std::string& relative)
{
    static const std::vector<std::pair<std::string, std::string>> kinds = {
        {".tmx", "map"},
        {".csb", "layout"},
        {".atlas", "skeleton"},
        {".plist", "particle"},
        {".fnt", "font"},
        {".TTF", "font"},
        {".png", "picture"},
    };
    for (const auto& [end, target] : kinds)
        if (endsWith(relative, end))
            return target;
    if (endsWith(relative, ".json"))
        return relative.rfind("Config/", 0) == 0 ? "table" : relative.rfind("res/SpineAni/", 0) == 0 ? "skeleton" : "";
    return "";
}

// Pictures and enciphered files are many; a few small ones cover their code.
constexpr size_t kLargestPictureSeed = 12 * 1024;
constexpr int kMostPictureSeeds = 48;
constexpr size_t kLargestEncipheredSeed = 4 * 1024;
constexpr int kMostEncipheredSeeds = 24;

void seedFromResources(const fs::path& resources)
{
    auto& files = engine::FileUtils::instance();
    files.setResourceRoot(resources.string());
    files.setCipher(SceneManager::kResourceSign, QUILLMAR_RESOURCE_KEY);
    int pictures = 0;
    int enciphered = 0;
    std::vector<fs::path> paths;
    for (const auto& entry : fs::recursive_directory_iterator(resources))
        if (entry.is_regular_file() && entry.path().filename().string()[0] != '.')
            paths.push_back(entry.path());
    std::sort(paths.begin(), paths.end());
    for (const auto& path : paths) {
        const std::string relative = fs::relative(path, resources).generic_string();
        const auto size = fs::file_size(path);
        if (size <= kLargestEncipheredSeed && enciphered < kMostEncipheredSeeds && !endsWith(relative, ".ogg")) {
            seed("decipher", flat(relative), bytesOf(path));
            ++enciphered;
        }
        const std::string target = targetOf(relative);
        if (target.empty() || (target == "picture" && (size > kLargestPictureSeed || pictures >= kMostPictureSeeds)))
            continue;
        pictures += target == "picture";
        if (auto plain = files.getData(relative))
            seed(target, flat(relative), *plain);
    }
}

void seedStores()
{
    const fs::path folder = output / "made";
    fs::remove_all(folder);
    fs::create_directories(folder);
    {
        engine::UserDefault store((folder / "store.sqlite").string());
        store.setIntegerForKey("lastLevel", 4);
        store.setBoolForKey("music", true);
        store.setStringForKey("nickname", "Quill");
        store.setIntegerForKey("isFirstSignIn", 1);
        store.flush();
    }
    seed("store", "progress.sqlite", bytesOf(folder / "store.sqlite"));

    engine::FileUtils::instance().setWritablePath(folder.string() + "/");
    SaveManager* saves = SaveManager::instance();
    saves->initDateTable("player-one");
    saves->SaveSQLType("lastLevel", "4");
    saves->SaveSQLType("nickname", "Quill");
    saves->initDateTable("player-two");
    saves->SaveSQLType("lastLevel", "1");
    SaveManager::release();
    seed("savefile", "two-accounts.db", bytesOf(folder / "game.db"));
    fs::remove_all(folder);
}

std::vector<uint8_t> strokeBytes(const FingerRecognizer::Path2D& points)
{
    std::vector<uint8_t> bytes(points.size() * 2 * sizeof(double));
    uint8_t* at = bytes.data();
    for (const auto& p : points) {
        std::memcpy(at, &p.x, sizeof p.x);
        std::memcpy(at + sizeof p.x, &p.y, sizeof p.y);
        at += 2 * sizeof(double);
    }
    return bytes;
}

void seedStrokes()
{
    using FingerRecognizer::SampleGestures;
    seed("stroke", "down-line", strokeBytes(SampleGestures::getGestureUpToDownLine()));
    seed("stroke", "left-right-line", strokeBytes(SampleGestures::getGestureLeftToRightLine()));
    seed("stroke", "circle", strokeBytes(SampleGestures::getGestureCircle()));
    seed("stroke", "delete", strokeBytes(SampleGestures::getGestureDelete()));
    seed("stroke", "down", strokeBytes(SampleGestures::getGestureDown()));
}

void regression(const std::string& target, const std::string& name, const std::string& bytes)
{
    write(output / "regressions" / target / name, bytes.data(), bytes.size());
}

// A PNG chunk: length, type, data and the CRC of type and data.
std::string pngChunk(const char* type, const std::string& data)
{
    std::string chunk;
    for (int shift = 24; shift >= 0; shift -= 8)
        chunk += static_cast<char>(data.size() >> shift & 0xff);
    chunk += std::string(type, 4) + data;
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(chunk.data() + 4), static_cast<uInt>(4 + data.size()));
    for (int shift = 24; shift >= 0; shift -= 8)
        chunk += static_cast<char>(crc >> shift & 0xff);
    return chunk;
}

std::string strokeText(const FingerRecognizer::Path2D& points)
{
    auto bytes = strokeBytes(points);
    return {bytes.begin(), bytes.end()};
}

// The regression inputs too large or too binary to keep as text.
void writeRegressions()
{
    // A picture of 16 x 16 whose file ends inside an optional chunk, its header promising six bytes.
    const std::string header = {0, 0, 0, 16, 0, 0, 0, 16, 8, 6, 0, 0, 0};
    regression("picture", "cut-inside-a-chunk.png",
        "\x89PNG\r\n\x1a\n" + pngChunk("IHDR", header)
            + std::string("\0\0\0\x06"
                          "bKGD\0",
                9));
    // Points one rounding step apart, far from the origin, and a stroke of tiny values that differ in their last bits.
    const double far = 7e8;
    regression("stroke", "one-rounding-step-apart", strokeText({{far, 0}, {std::nextafter(far, 1e9), 0}}));
    FingerRecognizer::Path2D tiny;
    double x = -3e-98;
    for (int i = 0; i < 12; ++i, x = std::nextafter(x, 0.0))
        tiny.push_back({x, std::nextafter(x, -1.0)});
    regression("stroke", "tiny-span", strokeText(tiny));

    const size_t deep = 200000;
    regression("table", "nested-deeper-than-the-stack.json",
        "{\"a\":" + std::string(deep, '[') + std::string(deep, ']') + "}");
    regression("reply", "opened-64k-times.json", std::string(65535, '['));

    // Not a fault the target can see, but a shape worth starting from: a good reply, a NUL and garbage.
    const std::string reply = "{\"ackMsgFlag\":0,\"version\":1,\"time\":1798790400,\"reviveVideoRate\":45}"
        + std::string(1, '\0') + " and then {{{";
    seed("reply", "good-then-nul", std::vector<uint8_t>(reply.begin(), reply.end()));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s RESOURCES OUTPUT\n", argv[0]);
        return 2;
    }
    engine::setLogSink([](engine::LogKind, const std::string&) {});
    output = argv[2];
    fs::remove_all(output / "corpus");
    fs::remove_all(output / "regressions");
    seedFromResources(argv[1]);
    seedStores();
    seedStrokes();
    writeRegressions();
    return 0;
}
