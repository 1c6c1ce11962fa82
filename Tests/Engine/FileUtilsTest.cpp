/*
 * Checks how resource names lead to files: search order, letter case, staying inside the root,
 * enciphered files, and writing and reading back. The fixture builds a temporary tree with the
 * same file name in several folders and different text in each, so the text that is read tells
 * which file was found. Another file lies beside the root and must stay out of reach. The file
 * lookup is shared by the whole process, so its root and search paths are saved before a test and
 * put back after it.
 */
#include "Io/FileUtils.h"
#include "Core/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace engine;
namespace fs = std::filesystem;

namespace {

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // `base` is the parent of the resource root, which leaves room for a file outside the root
        // that is still removed with the rest.
        base = fs::temp_directory_path() / ("quillmar-files-" + std::to_string(getpid()));
        root = base / "root";
        for (const char* folder : {"res", "Config", "Sound"})
            fs::create_directories(root / folder);
        write(root / "a.txt", "root");
        write(root / "res/a.txt", "res");
        write(root / "Config/a.txt", "config");
        write(root / "Config/table.json", "{}");
        write(root / "Sound/Beep.ogg", "beep");
        write(base / "outside.txt", "outside");
        savedRoot = files.getResourceRoot();
        savedPaths = files.getSearchPaths();
        files.setResourceRoot(root.string());
        files.setSearchPaths({});
        resetResourceErrorLog();
        // Holds `this`, so it must be taken away before the fixture is destroyed.
        setLogSink([this](LogKind kind, const std::string& line) {
            if (kind != LogKind::Plain)
                logged.push_back(line);
        });
    }
    void TearDown() override
    {
        setLogSink({});
        files.setCipher("", "");
        files.setResourceRoot(savedRoot);
        files.setSearchPaths(savedPaths);
        fs::remove_all(base);
    }

    // The unnamed stream closes at the end of the statement, so a test can read the file at once.
    static void write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
    static void write(const fs::path& path, const std::vector<uint8_t>& bytes)
    {
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    static std::vector<uint8_t> bytes(const std::string& text) { return {text.begin(), text.end()}; }

    FileUtils& files = FileUtils::instance();
    fs::path base;
    fs::path root;
    std::string savedRoot;
    std::vector<std::string> savedPaths;
    std::vector<std::string> logged;
};

TEST_F(FileUtilsTest, SearchPathsAreTriedInOrderThenTheRoot)
{
    EXPECT_EQ(files.getString("a.txt"), "root");
    // The first folder that has the name wins: a.txt is in both and in the root, while table.json
    // is only in Config.
    files.setSearchPaths({"res", "Config"});
    EXPECT_EQ(files.getString("a.txt"), "res");
    EXPECT_EQ(files.getString("table.json"), "{}") << "a later search path";
    EXPECT_EQ(files.getString("Config/a.txt"), "config") << "a path under the root itself";
    files.setSearchPaths({"Config", "res"});
    EXPECT_EQ(files.getString("a.txt"), "config");
    // Already listed, so neither the list nor its order changes.
    files.addSearchPath("res");
    EXPECT_EQ(files.getSearchPaths(), (std::vector<std::string>{"Config", "res"})) << "a path is listed once";
    files.setSearchPaths({(root / "res").string()});
    EXPECT_EQ(files.getString("a.txt"), "res") << "an absolute path inside the root";
    EXPECT_TRUE(logged.empty());
}

TEST_F(FileUtilsTest, NamesAreCaseSensitiveAndDotDotNeverLeavesTheRoot)
{
    EXPECT_EQ(files.getString("Config/../a.txt"), "root") << "climbing inside the root is fine";
    files.setSearchPaths({"res"});
    EXPECT_EQ(files.getString("Sound/Beep.ogg"), "beep");
    // outside.txt exists, so only the rule about the root can refuse it: by climbing at once,
    // after going down, after coming back in through the root's own name, or by absolute path.
    // "res" and "." exist too, but as folders.
    for (const std::string& name :
        std::vector<std::string>{"Sound/beep.ogg", "sound/Beep.ogg", "A.txt", "../outside.txt", "res/../../outside.txt",
            "./../root/../outside.txt", (base / "outside.txt").string(), "", "res", "."}) {
        EXPECT_TRUE(files.fullPathForFilename(name).empty()) << name;
        EXPECT_FALSE(files.getData(name).has_value()) << name;
    }

    // Drops whatever the refused reads above logged, so that the count below is that of the two
    // search paths.
    logged.clear();
    files.addSearchPath("../");
    files.addSearchPath("res/../..");
    EXPECT_EQ(files.getSearchPaths(), std::vector<std::string>{"res"});
    EXPECT_EQ(logged.size(), 2u) << "each refused path is reported";
}

TEST_F(FileUtilsTest, EncipheredFilesReadAsTheirPlainTextAndTamperingGivesNothing)
{
    const std::string sign = "Dravik";
    const std::string key = "the resource key";
    const std::string text = "{\"url\":\"http://127.0.0.1/\"}";
    std::vector<uint8_t> sealed = FileUtils::encipher(bytes(text), sign, key);
    ASSERT_GT(sealed.size(), sign.size() + text.size());
    EXPECT_TRUE(std::equal(sign.begin(), sign.end(), sealed.begin())) << "a sealed file begins with the sign";
    // std::search returns the end when it finds nothing, so the plain text must not appear
    // anywhere in the sealed bytes.
    EXPECT_EQ(std::search(sealed.begin(), sealed.end(), text.begin(), text.end()), sealed.end());
    files.setCipher(sign, key);
    write(root / "Config/TabNet.json", sealed);
    write(root / "Config/plain.json", text);
    EXPECT_EQ(files.getString("Config/TabNet.json"), text);
    EXPECT_EQ(files.getString("Config/plain.json"), text) << "a file without the sign is read as it is";
    // Shorter than the sign, though it begins like it, so it has to count as a plain file.
    write(root / "Config/short.json", std::string("Dr"));
    EXPECT_EQ(files.plainPathForFilename("Config/plain.json"), (root / "Config/plain.json").string());
    EXPECT_EQ(files.plainPathForFilename("Config/short.json"), (root / "Config/short.json").string());
    EXPECT_EQ(files.plainPathForFilename("Config/TabNet.json"), "") << "only its deciphered bytes are the file";
    EXPECT_EQ(files.plainPathForFilename("Config/missing.json"), "");

    struct Row {
        std::string name;
        std::vector<uint8_t> content;
    };
    std::vector<Row> rows;
    // A changed byte in the nonce, the text and the tag.
    for (size_t at : {sign.size() + 3, sign.size() + 30, sealed.size() - 1}) {
        // One changed bit must refuse the whole file. The sign has six bytes, so the first two
        // places are bytes 9 and 36, kept apart as changed9.json and changed36.json.
        auto changed = sealed;
        changed[at] ^= 0x01;
        rows.push_back({"changed" + std::to_string(at) + ".json", changed});
    }
    rows.push_back({"cut.json", std::vector<uint8_t>(sealed.begin(), sealed.end() - 20)});
    // Begins with the sign and so counts as sealed, but nothing follows that could be deciphered.
    rows.push_back({"signonly.json", bytes(sign)});
    // Whole and well formed under the same sign, so it can be told apart only by deciphering it.
    rows.push_back({"otherkey.json", FileUtils::encipher(bytes(text), sign, "another key")});
    for (const auto& row : rows) {
        write(root / "Config" / row.name, row.content);
        // Emptied for each row, so the single line expected below belongs to this file.
        logged.clear();
        EXPECT_FALSE(files.getData("Config/" + row.name).has_value()) << row.name;
        ASSERT_EQ(logged.size(), 1u) << row.name;
        EXPECT_NE(logged[0].find(row.name), std::string::npos) << logged[0];
    }
}

TEST_F(FileUtilsTest, WrittenFilesReadBackWhole)
{
    std::string path = (base / "save.bin").string();
    // Far longer than the second content, so a write that left the old tail in place would show
    // when the file is read back.
    std::vector<uint8_t> first(100000, 7);
    ASSERT_TRUE(FileUtils::writeFile(path, first.data(), first.size()));
    std::string second = "short";
    ASSERT_TRUE(FileUtils::writeFile(path, second.data(), second.size()));
    EXPECT_EQ(FileUtils::readFile(path), bytes(second));
    // No partial file may stay beside the finished one.
    EXPECT_FALSE(fs::exists(path + ".part"));
    EXPECT_FALSE(FileUtils::writeFile((base / "no/such/dir/x").string(), "x", 1));
    // A missing file gives no value, which differs from the empty content of an empty file.
    EXPECT_FALSE(FileUtils::readFile((base / "missing").string()).has_value());
}

} // namespace
