#include "Core/Log.h"
#include "Io/FileUtils.h"
#include "Io/UserDefault.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

using namespace engine;
namespace fs = std::filesystem;

namespace {

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        directory = fs::temp_directory_path() / ("quillmar-store-" + std::to_string(getpid()));
        fs::remove_all(directory);
        fs::create_directories(directory);
        file = (directory / "values.sqlite").string();
        resetResourceErrorLog();
        setLogSink([this](LogKind kind, const std::string& line) {
            if (kind == LogKind::MissingResource)
                errors.push_back(line);
        });
    }
    void TearDown() override
    {
        setLogSink({});
        fs::remove_all(directory);
    }

    // Runs `work` in a child process that ends without any clean-up of its own.
    template <class Work> pid_t spawn(Work work)
    {
        pid_t child = fork();
        if (child == 0) {
            work();
            _exit(0);
        }
        return child;
    }

    fs::path directory;
    std::string file;
    std::vector<std::string> errors;
};

TEST_F(StoreTest, EachKindReadsBackAndMissingKeysGiveTheCallersDefault)
{
    UserDefault store(file);
    EXPECT_TRUE(store.getBoolForKey("Sound", true));
    EXPECT_EQ(store.getIntegerForKey("GameFontType", 7), 7);
    EXPECT_EQ(store.getStringForKey("name", "none"), "none");
    EXPECT_FALSE(store.hasKey("Sound"));

    store.setBoolForKey("Sound", false);
    store.setIntegerForKey("GameFontType", -2);
    store.setStringForKey("name", "\xE5\xB0\x8F\xE5\xA5\xB3\xE5\xAD\xA9 \xEC\x86\x8C\xEB\x85\x80");
    store.setStringForKey("empty", "");
    EXPECT_FALSE(store.getBoolForKey("Sound", true));
    EXPECT_EQ(store.getIntegerForKey("GameFontType", 7), -2);
    EXPECT_EQ(store.getStringForKey("name"), "\xE5\xB0\x8F\xE5\xA5\xB3\xE5\xAD\xA9 \xEC\x86\x8C\xEB\x85\x80");
    EXPECT_EQ(store.getStringForKey("empty", "default"), "") << "an empty text is a stored value";

    store.setIntegerForKey("GameFontType", 3);
    EXPECT_EQ(store.getIntegerForKey("GameFontType"), 3) << "setting again replaces";
    EXPECT_TRUE(errors.empty());
}

TEST_F(StoreTest, FlushedValuesSurviveReopeningAndKeysAreCaseSensitive)
{
    {
        UserDefault store(file);
        store.setBoolForKey("Screen", true);
        store.setIntegerForKey("gold", 500);
        EXPECT_TRUE(store.flush());
    }
    UserDefault again(file);
    EXPECT_TRUE(again.getBoolForKey("Screen", false));
    EXPECT_EQ(again.getIntegerForKey("gold"), 500);
    EXPECT_FALSE(again.getBoolForKey("screen", false));
}

TEST_F(StoreTest, ProcessThatDiesWithoutClosingKeepsWhatItFlushed)
{
    pid_t child = spawn([&] {
        UserDefault store(file);
        store.setIntegerForKey("gold", 120);
        store.flush();
        store.setIntegerForKey("gold", 999);
        store.setBoolForKey("later", true);
        _exit(0);
    });
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);

    UserDefault store(file);
    EXPECT_EQ(store.getIntegerForKey("gold"), 120);
    EXPECT_FALSE(store.hasKey("later")) << "a value set after the last flush is not promised";
    EXPECT_TRUE(errors.empty());
}

TEST_F(StoreTest, KillMidWriteLeavesAReadableStoreWithEveryFlushedValue)
{
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    // The child flushes key after key and tells the parent each one it flushed; it dies somewhere
    // in the middle of the next write.
    pid_t child = spawn([&] {
        close(report[0]);
        UserDefault store(file);
        std::string filler(2000, 'x');
        for (int i = 0; i < 100000; ++i) {
            store.setStringForKey("key" + std::to_string(i), filler + std::to_string(i));
            store.setIntegerForKey("count", i);
            store.flush();
            if (write(report[1], &i, sizeof i) != sizeof i)
                break;
        }
    });
    close(report[1]);
    int lastFlushed = -1;
    int value = 0;
    while (lastFlushed < 40 && read(report[0], &value, sizeof value) == sizeof value)
        lastFlushed = value;
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    close(report[0]);
    ASSERT_GE(lastFlushed, 40);

    UserDefault store(file);
    EXPECT_GE(store.getIntegerForKey("count", -1), lastFlushed);
    for (int i = 0; i <= lastFlushed; ++i)
        ASSERT_EQ(store.getStringForKey("key" + std::to_string(i)), std::string(2000, 'x') + std::to_string(i))
            << "key " << i;
    store.setIntegerForKey("after", 1);
    EXPECT_TRUE(store.flush()) << "the store stays writable";
    EXPECT_TRUE(errors.empty());
}

TEST_F(StoreTest, FileThatIsNoStoreIsLoggedByNameAndReplacedByAnEmptyOne)
{
    for (const std::string& garbage : {std::string("not a database at all, just text"),
             std::string("SQLite format 3") + std::string(1, '\0') + std::string(200, '\x7f'), std::string()}) {
        errors.clear();
        resetResourceErrorLog();
        fs::remove(file);
        std::ofstream(file, std::ios::binary) << garbage;
        UserDefault store(file);
        EXPECT_EQ(store.getIntegerForKey("gold", 5), 5);
        store.setIntegerForKey("gold", 6);
        EXPECT_TRUE(store.flush());
        EXPECT_EQ(store.getIntegerForKey("gold", 5), 6);
        if (garbage.empty()) {
            EXPECT_TRUE(errors.empty()) << "an empty file is a new store";
        } else {
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_NE(errors[0].find(file), std::string::npos) << errors[0];
        }
    }
}

TEST_F(StoreTest, SharedStoreLivesInTheWritablePathAndFollowsIt)
{
    std::string before = FileUtils::instance().getWritablePath();
    FileUtils::instance().setWritablePath((directory / "a").string());
    fs::create_directories(directory / "a");
    UserDefault::instance().setIntegerForKey("level", 4);
    UserDefault::instance().flush();
    EXPECT_TRUE(fs::exists(directory / "a" / UserDefault::kFileName));
    EXPECT_FALSE(fs::exists(directory / "a" / "game.db")) << "the game's own database is another file";

    FileUtils::instance().setWritablePath((directory / "b").string());
    fs::create_directories(directory / "b");
    EXPECT_EQ(UserDefault::instance().getIntegerForKey("level", 1), 1);
    FileUtils::instance().setWritablePath((directory / "a").string());
    EXPECT_EQ(UserDefault::instance().getIntegerForKey("level", 1), 4);
    UserDefault::instance().close();
    FileUtils::instance().setWritablePath(before);
}

} // namespace
