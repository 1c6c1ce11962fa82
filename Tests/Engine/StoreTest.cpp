/*
 * Checks UserDefault, a store of keys and values in an SQLite file, through ordinary use and
 * through trouble. The tests set values, flush them and open the file again, since only a flush
 * promises that a value lasts. Trouble comes from child processes that die, from plain SQLite
 * connections acting as another program, from bytes changed in the file, from injected storage
 * faults and from files or folders made read-only. In these cases the tests look at three things:
 * what can still be read, what a later flush saves, and how often the log mentions it.
 */
#include "Core/Log.h"
#include "Io/FileUtils.h"
#include "Io/UserDefault.h"

#include "FailingStorage.h"
#include "ImmutableFiles.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <linux/fs.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Gives each test an empty folder of its own and collects the log lines of kind MissingResource in
// `errors`, which is how the tests tell whether the store complained and how often.
class StoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        directory = fs::temp_directory_path() / ("quillmar-store-" + std::to_string(getpid()));
        fs::remove_all(directory);
        fs::create_directories(directory);
        file = (directory / "values.sqlite").string();
        resetResourceErrorLog();
        // The sink captures this fixture, so TearDown has to take it out before the fixture is
        // destroyed.
        setLogSink([this](LogKind kind, const std::string& line) {
            if (kind == LogKind::MissingResource)
                errors.push_back(line);
        });
    }
    // The store's file opened as another program opens it, with `sql` run on it; the caller closes it.
    sqlite3* openAsAnotherProgram(const char* sql) const
    {
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        return db;
    }
    void TearDown() override
    {
        // The flag has to come off first: a test that skipped or failed half way may have left the
        // folder immutable, and nothing in it could then be removed.
        testfiles::setImmutable(directory, false);
        setLogSink({});
        fs::remove_all(directory);
    }

    // Runs `work` in a child process that ends without any clean-up of its own.
    template <class Work> pid_t spawn(Work work)
    {
        pid_t child = fork();
        if (child == 0) {
            work();
            // Without this the child would return into the test as a second copy of the process,
            // run the remaining checks and delete the folder in TearDown. Locals of `work` are
            // still destroyed when it returns normally, so work that must die harder calls _exit
            // itself.
            _exit(0);
        }
        return child;
    }

    // A store as another program leaves it: rollback journal, four values, closed.
    void writeStoreOfAnotherProgram() const
    {
        sqlite3* db = nullptr;
        // Naming the VFS makes this independent of whichever one is the default at the time.
        ASSERT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, "unix"), SQLITE_OK);
        // The value column has no declared type, so SQLite keeps each value in the type it was
        // given, number or text.
        EXPECT_EQ(sqlite3_exec(db,
                      "CREATE TABLE store (key TEXT PRIMARY KEY NOT NULL, value);"
                      "INSERT INTO store VALUES('Screen',1),('haveShowUninstallTip',1),('GameFontType',1),"
                      "('GameGold',4321);",
                      nullptr, nullptr, nullptr),
            SQLITE_OK);
        sqlite3_close(db);
    }

    int count(const std::string& fragment) const
    {
        return static_cast<int>(std::count_if(errors.begin(), errors.end(),
            [&](const std::string& line) { return line.find(fragment) != std::string::npos; }));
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
    // No flush has happened yet, so these reads must find values that were only set.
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
        // Leaving here skips the destructor of `store`, so the two values set after the flush get
        // no orderly close that might save them.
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
            // The counter goes out in the same flush as its key, so after the kill it tells how
            // far the saved keys reach.
            store.setIntegerForKey("count", i);
            store.flush();
            if (write(report[1], &i, sizeof i) != sizeof i)
                break;
        }
    });
    // The parent's copy of the writing end has to go, or read() would wait for ever instead of
    // reporting the end should the child die early.
    close(report[1]);
    int lastFlushed = -1;
    int value = 0;
    // The loop stops after report 40, or earlier at end of file. An int is far below PIPE_BUF, so
    // a report is never torn.
    while (lastFlushed < 40 && read(report[0], &value, sizeof value) == sizeof value)
        lastFlushed = value;
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    close(report[0]);
    ASSERT_GE(lastFlushed, 40);

    UserDefault store(file);
    // At least, not equal: the child may have flushed more keys after the last report that was
    // read.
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
    // Three contents: plain text, the right SQLite header followed by junk, and nothing at all.
    // The zero byte that ends the header is added separately because a string built from a literal
    // stops at the first zero.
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

// Damage that only the full integrity check finds: one copy of a key, in the table's rows or in its key index,
// gets another last letter on the file, as a few flipped bits leave it.
struct HiddenDamage {
    const char* name;
    // The table or index whose page holds the copy that is changed.
    const char* btree;
    const char* key;
    char lastLetter;
    // What "GameGold" reads once the store is open, and whether the file went aside.
    int gold;
    bool keptAside;

    friend void PrintTo(const HiddenDamage& d, std::ostream* out) { *out << d.name; }
};

// Adds the means to change one byte of a store and to put SQLite's own checks to the file, both
// without going through UserDefault.
class StoreDamageTest : public StoreTest, public ::testing::WithParamInterface<HiddenDamage> {
protected:
    void damage(const HiddenDamage& how) const
    {
        // The last two keys differ only in their last letter, so one changed byte can make them
        // equal.
        sqlite3* db = openAsAnotherProgram("CREATE TABLE store (key TEXT PRIMARY KEY NOT NULL, value);"
                                           "INSERT INTO store VALUES('Screen',1),('GameGold',4321),('GameGolx',5);");
        const long long pageSize = number(db, "PRAGMA page_size");
        // With three short rows the root page is the whole tree, so the copy to change must be on
        // it.
        const long long page
            = number(db, "SELECT rootpage FROM sqlite_master WHERE name = '" + std::string(how.btree) + "'");
        sqlite3_close(db);
        ASSERT_GT(page, 0);

        std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
        std::string content((std::istreambuf_iterator<char>(bytes)), std::istreambuf_iterator<char>());
        // SQLite counts pages from 1: with pages of 4096 bytes, page 2 covers the offsets 4096 to
        // 8191.
        const size_t at = content.find(how.key, static_cast<size_t>((page - 1) * pageSize));
        // This also catches a failed search, since npos is larger than any page end.
        ASSERT_LT(at, static_cast<size_t>(page * pageSize)) << how.key << " is on its page";
        bytes.seekp(static_cast<std::streamoff>(at + std::string(how.key).size() - 1));
        bytes.put(how.lastLetter);
    }

    // Gives the first column of the first row, or -1 if the query fails or finds nothing.
    // Finalizing a null statement does nothing, so one way out serves every case.
    static long long number(sqlite3* db, const std::string& query)
    {
        sqlite3_stmt* statement = nullptr;
        long long value = -1;
        if (sqlite3_prepare_v2(db, query.c_str(), -1, &statement, nullptr) == SQLITE_OK
            && sqlite3_step(statement) == SQLITE_ROW)
            value = sqlite3_column_int64(statement, 0);
        sqlite3_finalize(statement);
        return value;
    }

    std::string check(const char* pragma) const
    {
        sqlite3* db = nullptr;
        std::string answer;
        if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* statement = nullptr;
            if (sqlite3_prepare_v2(db, pragma, -1, &statement, nullptr) == SQLITE_OK
                && sqlite3_step(statement) == SQLITE_ROW)
                answer = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            sqlite3_finalize(statement);
        }
        sqlite3_close(db);
        return answer;
    }
};

TEST_P(StoreDamageTest, AStoreThatFailsTheFullCheckIsMendedFromItsRowsOrKeptAsideAndSaysSo)
{
    const HiddenDamage& how = GetParam();
    // An ASSERT inside damage() leaves only that function; this wrapper stops the test as well.
    ASSERT_NO_FATAL_FAILURE(damage(how));
    ASSERT_EQ(check("PRAGMA quick_check"), "ok") << "the damage is one the quick check misses";
    ASSERT_NE(check("PRAGMA integrity_check"), "ok");
    {
        UserDefault store(file);
        EXPECT_EQ(store.getIntegerForKey("GameGold", 7), how.gold);
        ASSERT_EQ(errors.size(), 1u) << "the damage is said once";
        EXPECT_NE(errors[0].find(file), std::string::npos) << errors[0];
        EXPECT_EQ(fs::exists(file + ".broken"), how.keptAside);
        store.setIntegerForKey("level", 2);
        EXPECT_TRUE(store.flush());
    }
    EXPECT_EQ(check("PRAGMA integrity_check"), "ok");
    errors.clear();
    UserDefault again(file);
    EXPECT_EQ(again.getIntegerForKey("GameGold", 7), how.gold);
    EXPECT_EQ(again.getIntegerForKey("level"), 2);
    EXPECT_TRUE(errors.empty()) << "the store is sound from then on";
}

// In the first case the index entry becomes "GameGole": the entries are still in order, but the
// row "GameGold" has lost its own, and that row still gives 4321. In the second the row "GameGolx"
// becomes another "GameGold"; two rows cannot share a unique key, so the file goes aside and the
// default 7 is read.
INSTANTIATE_TEST_SUITE_P(Damage, StoreDamageTest,
    ::testing::Values(HiddenDamage{"KeyIndexLostAnEntry", "sqlite_autoindex_store_1", "GameGold", 'e', 4321, false},
        HiddenDamage{"TwoRowsHoldOneKey", "store", "GameGolx", 'd', 7, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreTest, SharedStoreLivesInTheWritablePathAndFollowsIt)
{
    // The path belongs to a singleton shared by the whole process, so it is kept here and put back
    // at the end.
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
    // The shared store would otherwise stay open on a file that TearDown deletes.
    UserDefault::instance().close();
    FileUtils::instance().setWritablePath(before);
}

struct Fault {
    const char* name;
    failingstorage::Faults faults;
    // Whether opening already meets the fault, or only the first write.
    bool atOpening;

    friend void PrintTo(const Fault& f, std::ostream* out) { *out << f.name; }
};

class StoreFaultTest : public StoreTest, public ::testing::WithParamInterface<Fault> { };

TEST_P(StoreFaultTest, ATemporaryFailureLeavesTheStoreAsItIsAndALaterFlushSavesWhatWasKept)
{
    writeStoreOfAnotherProgram();
    failingstorage::install();
    UserDefault store(file);
    // The fault goes in after construction but before the first read, so that read is where an
    // atOpening case meets it. In the other cases the first read runs undisturbed and the trouble
    // begins with the write.
    if (GetParam().atOpening)
        failingstorage::faults() = GetParam().faults;
    EXPECT_EQ(store.getIntegerForKey("GameGold"), 4321) << "the game runs on what it could read";
    failingstorage::faults() = GetParam().faults;
    store.setIntegerForKey("GameGold", 4322);
    EXPECT_FALSE(store.flush());
    store.setStringForKey("name", "Mira");
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(store.getIntegerForKey("GameGold"), 4322) << "what could not be written is kept";
    EXPECT_EQ(store.getStringForKey("name"), "Mira");
    EXPECT_FALSE(fs::exists(file + ".broken"));

    failingstorage::faults() = {};
    store.setBoolForKey("Sound", false);
    EXPECT_TRUE(store.flush()) << "a later flush tries again";
    EXPECT_EQ(count("for now"), 1) << "the failure is said once";
    EXPECT_EQ(errors.size(), 1u) << errors.front();

    // Opened while the first store is still open, so it sees only what has reached the file.
    UserDefault again(file);
    EXPECT_EQ(again.getIntegerForKey("GameGold"), 4322);
    EXPECT_EQ(again.getStringForKey("name"), "Mira");
    EXPECT_FALSE(again.getBoolForKey("Sound", true));
    EXPECT_EQ(again.getIntegerForKey("GameFontType"), 1) << "and what was saved before stays";
}

INSTANTIATE_TEST_SUITE_P(Faults, StoreFaultTest,
    ::testing::Values(Fault{"FullDiskFromTheStart", {0, 0, 0}, true}, Fault{"FullDiskLater", {100, 0, 0}, false},
        Fault{"WriteErrors", {-1, 1000, 0}, false}, Fault{"SyncErrors", {-1, 0, 1000}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreTest, AStoreAnotherProgramHoldsLockedIsLeftAsItIsWithTheHoldersCommit)
{
    {
        UserDefault store(file);
        store.setIntegerForKey("GameGold", 4321);
        store.setBoolForKey("Screen", true);
        ASSERT_TRUE(store.flush());
    }
    // In WAL mode BEGIN EXCLUSIVE alone still lets others read; the exclusive locking mode shuts
    // out readers too.
    sqlite3* holder = openAsAnotherProgram("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;"
                                           "INSERT OR REPLACE INTO store VALUES('GameGold', 9999);");

    UserDefault store(file);
    EXPECT_EQ(store.getIntegerForKey("GameGold", 7), 7) << "nothing can be read while it is held";
    store.setBoolForKey("Screen", false);
    EXPECT_FALSE(store.flush());
    EXPECT_FALSE(store.getBoolForKey("Screen", true)) << "the run goes on with what it set";
    EXPECT_EQ(count("cannot be read"), 1);
    EXPECT_EQ(errors.size(), 1u) << errors.back();
    EXPECT_FALSE(fs::exists(file + ".broken"));

    EXPECT_EQ(sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    // In exclusive locking mode the commit does not give up the lock; closing the connection does.
    sqlite3_close(holder);
    // The run's values came from defaults, not from the player's progress, so they do not go over it.
    EXPECT_FALSE(store.flush());
    store.close();
    UserDefault after(file);
    EXPECT_EQ(after.getIntegerForKey("GameGold"), 9999) << "the holder's commit is kept";
    // True as the first store saved it, not false as the locked-out run set it.
    EXPECT_TRUE(after.getBoolForKey("Screen", false));
}

TEST_F(StoreTest, AStoreInAFolderThatCannotBeWrittenIsReadAndSaysOnceThatNothingIsSaved)
{
    {
        UserDefault store(file);
        store.setIntegerForKey("GameGold", 4321);
        ASSERT_TRUE(store.flush());
    }
    // SQLite has to create a journal or WAL file beside the database in order to write, so a
    // read-only folder is enough to stop saving.
    if (!testfiles::setImmutable(directory, true))
        GTEST_SKIP() << "this file system cannot make a folder read-only for this user";
    UserDefault store(file);
    EXPECT_EQ(store.getIntegerForKey("GameGold"), 4321);
    store.setIntegerForKey("GameGold", 4400);
    EXPECT_FALSE(store.flush());
    store.setIntegerForKey("level", 3);
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(store.getIntegerForKey("GameGold"), 4400);
    EXPECT_EQ(count("cannot be written"), 1);
    EXPECT_EQ(errors.size(), 1u) << "the saves that are refused say no more than opening did: " << errors.back();

    ASSERT_TRUE(testfiles::setImmutable(directory, false));
    EXPECT_TRUE(store.flush()) << "once the folder can be written, the kept values are saved";
    store.close();
    UserDefault after(file);
    EXPECT_EQ(after.getIntegerForKey("GameGold"), 4400);
    EXPECT_EQ(after.getIntegerForKey("level"), 3);
}

TEST_F(StoreTest, AStoreFileThatCannotBeWrittenIsReadAndSaysOnceThatNothingIsSaved)
{
    // In both journal modes: a store of another program, and one the game wrote.
    for (bool wal : {false, true}) {
        SCOPED_TRACE(wal ? "WAL" : "rollback journal");
        errors.clear();
        resetResourceErrorLog();
        fs::remove_all(directory);
        fs::create_directories(directory);
        writeStoreOfAnotherProgram();
        // Opening and flushing through UserDefault is what turns the other program's file into one
        // in WAL mode.
        if (wal) {
            UserDefault store(file);
            store.setIntegerForKey("level", 2);
            ASSERT_TRUE(store.flush());
        }
        if (!testfiles::setImmutable(file, true))
            GTEST_SKIP() << "this file system cannot make a file read-only for this user";
        {
            UserDefault store(file);
            EXPECT_EQ(store.getIntegerForKey("GameGold"), 4321) << "the progress is read";
            store.setIntegerForKey("GameGold", 4400);
            EXPECT_FALSE(store.flush());
            EXPECT_FALSE(store.flush());
            EXPECT_EQ(store.getIntegerForKey("GameGold"), 4400);
            EXPECT_EQ(count("cannot be written"), 1);
            EXPECT_EQ(errors.size(), 1u);

            ASSERT_TRUE(testfiles::setImmutable(file, false));
            EXPECT_TRUE(store.flush()) << "once the file can be written, the kept values are saved";
        }
        UserDefault after(file);
        EXPECT_EQ(after.getIntegerForKey("GameGold"), 4400);
        // Only the WAL round saved a level; in the other the key is missing and the default is 0.
        EXPECT_EQ(after.getIntegerForKey("level"), wal ? 2 : 0);
    }
}

TEST_F(StoreTest, ANumberOutsideTheIntRangeIsLoggedAndReadsAsTheDefault)
{
    writeStoreOfAnotherProgram();
    // The values sit on both sides of the limits: 2147483647 and -2147483648 are the last that
    // fit, and -2147483649 is one too low. "bigText" holds its number as text and must be judged
    // the same way.
    sqlite3_close(openAsAnotherProgram(
        "INSERT INTO store VALUES('big',3000000000),('low',-2147483649),('huge',1e30),('top',2147483647),"
        "('bottom',-2147483648),('bigText','3000000000')"));

    UserDefault store(file);
    // The lowest int is written as -2147483647 - 1 because 2147483648 does not fit an int before
    // the minus is applied.
    const std::pair<const char*, int> cases[] = {{"big", 7}, {"low", 7}, {"huge", 7}, {"bigText", 7},
        {"top", 2147483647}, {"bottom", -2147483647 - 1}, {"GameGold", 4321}};
    for (const auto& [key, expected] : cases)
        EXPECT_EQ(store.getIntegerForKey(key, 7), expected) << key;
    EXPECT_EQ(count("outside the int range"), 4);
}

} // namespace
