/*
 * Checks that saved values survive restarts, failing storage and sudden death, both in the
 * per-account tables of game.db and in the key-value store. Tests save through the SaveManager
 * singleton, then compare what its getters return with what a separate SQLite connection finds in
 * the file, since the two may differ while a save cannot be written. Releasing the singleton
 * stands for a restart: the next use opens the file again. The later tests run the saving in a
 * child process, kill it, and then hold the reopened stores to the values the child had reported.
 */
#include "DataTestFixture.h"
#include "FailingStorage.h"
#include "ImmutableFiles.h"
#include "KilledChild.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <linux/fs.h>
#include <random>
#include <sys/ioctl.h>
#include <sys/stat.h>

namespace {

// The platform code under which saves go to a table per account. The fixture starts on code 0,
// which uses the key-value store, so tests of game.db switch to this one first.
constexpr int kAccountPlatform = 4;

class SaveManagerTest : public DataTest {
protected:
    // Asks for the instance at each call, because tests release it midway and a kept pointer would
    // dangle.
    static SaveManager* saves() { return SaveManager::instance(); }

    // Rows of a query on the save file, read over a connection of the test's own.
    std::vector<std::vector<std::string>> query(const std::string& sql) const
    {
        std::vector<std::vector<std::string>> rows;
        sqlite3* db = nullptr;
        // Opening read-only does not create a missing file, so a query cannot itself make the save
        // file it looks for.
        if (sqlite3_open_v2(savePath("game.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            // SQLite usually hands out a handle even when opening fails, and it has to be closed
            // as well.
            sqlite3_close(db);
            // The ASSERT macros return without a value, so a helper with a result records the
            // failure and returns by itself.
            ADD_FAILURE() << "cannot open the save file";
            return rows;
        }
        sqlite3_stmt* statement = nullptr;
        // A statement that fails to compile stays null: the loop is skipped, finalizing null does
        // nothing, and the caller gets no rows beside the recorded failure.
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
            ADD_FAILURE() << sqlite3_errmsg(db) << " in " << sql;
        while (statement && sqlite3_step(statement) == SQLITE_ROW) {
            std::vector<std::string> row;
            for (int c = 0; c < sqlite3_column_count(statement); ++c) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, c));
                // A NULL column gives a null pointer, from which no string may be built; it
                // therefore looks the same as empty text.
                row.push_back(text ? text : "");
            }
            rows.push_back(row);
        }
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return rows;
    }

    // Lists the table names held in userInfo, the directory with one row per account. Ordering by
    // rowid gives the order in which accounts were added, so the first account's table comes
    // first.
    std::vector<std::string> directoryTables() const
    {
        std::vector<std::string> names;
        for (auto& row : query("SELECT Value FROM userInfo ORDER BY rowid"))
            names.push_back(row[0]);
        return names;
    }

    // Reads the raw bytes, whatever SQLite would make of them. A file that cannot be opened gives
    // an empty string.
    std::string fileBytes(const std::string& name) const
    {
        std::ifstream in(savePath(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // Changes the save file over a connection of the test's own, beside the game's.
    void change(const std::string& sql) const
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(savePath("game.db").c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }
};

TEST_F(SaveManagerTest, OnTheAccountPlatformNothingIsKeptBeforeAnAccountIsChosen)
{
    setPlatform(kAccountPlatform);
    // With no account chosen there is no table to write to, so the next read returns its own
    // default, 7, and not the 5 given here.
    saves()->SaveDataIntegerForKey("Revive", 5);
    EXPECT_EQ(saves()->GetDataIntegerForKey("Revive", 7), 7);
    EXPECT_TRUE(directoryTables().empty()) << "the directory exists from the first use on, and is empty";
    // The one table is userInfo itself, so no account table was made.
    EXPECT_EQ(query("SELECT name FROM sqlite_master WHERE type = 'table'").size(), 1u);
}

TEST_F(SaveManagerTest, EachAccountGetsATableOfItsOwnAndKeepsIt)
{
    setPlatform(kAccountPlatform);
    const std::string first = "player-one@example";
    // The non-ASCII bytes are written as escapes to be independent of the source encoding. The
    // space also ends the last escape, which would otherwise take in any hex digits that follow.
    const std::string second = "\xE7\x8E\xA9\xE5\xAE\xB6 two";
    saves()->initDateTable(first);
    saves()->SaveDataIntegerForKey("GameGold", 100);
    saves()->initDateTable(second);
    EXPECT_EQ(saves()->GetDataIntegerForKey("GameGold", 0), 0) << "the second account starts afresh";
    saves()->SaveDataIntegerForKey("GameGold", 5);
    // Going back to a known account must find its old table through the directory: the 100 saved
    // before the switch returns, not the second account's 5.
    saves()->initDateTable(first);
    EXPECT_EQ(saves()->GetDataIntegerForKey("GameGold", 0), 100);

    EXPECT_EQ(directoryTables(), (std::vector<std::string>{"table0", "table1"})) << "a known account adds no row";
    EXPECT_EQ(query("SELECT Value FROM table1 WHERE key = 'GameGold'"), (std::vector<std::vector<std::string>>{{"5"}}));

    // Drops the instance, so the second account's table has to be found again from the file alone.
    SaveManager::release();
    saves()->initDateTable(second);
    EXPECT_EQ(saves()->GetDataIntegerForKey("GameGold", 0), 5) << "and keeps it across a restart";

    // A save after the reopening gives the write-ahead log fresh content, so that the search below
    // covers the journal as well as the main file.
    saves()->SaveDataIntegerForKey("GameGold", 6);
    for (const auto& account : {first, second}) {
        EXPECT_EQ(fileBytes("game.db").find(account), std::string::npos) << "the account text is not stored in clear";
        EXPECT_EQ(fileBytes("game.db-wal").find(account), std::string::npos);
        EXPECT_FALSE(logged(account)) << "nor logged";
    }
}

TEST_F(SaveManagerTest, AnAccountWhoseTableCannotBeMadeNeitherSeesNorChangesTheLastAccountsSaves)
{
    setPlatform(kAccountPlatform);
    saves()->initDateTable("first");
    saves()->SaveDataIntegerForKey("GameGold", 100);
    // The directory takes no new account, as on a full disk.
    change("CREATE TRIGGER refuse BEFORE INSERT ON userInfo BEGIN SELECT RAISE(ABORT, 'disk full'); END");

    // The refusal must leave no table chosen. Were the first account's table still current, the
    // read below would return 100 and the save of 7 would overwrite it.
    saves()->initDateTable("second");
    EXPECT_FALSE(saves()->hasAccountTable());
    EXPECT_EQ(saves()->GetDataIntegerForKey("GameGold", 0), 0) << "the second account is shown nothing of the first's";
    saves()->SaveDataIntegerForKey("GameGold", 7);
    // 19 is SQLite's constraint error, which RAISE(ABORT) produces with the trigger's own text as
    // the message.
    EXPECT_TRUE(logged("Error in insert,code:19, msg:disk full"));

    // This account already has its directory row, so choosing it inserts nothing and the trigger
    // does not fire.
    saves()->initDateTable("first");
    EXPECT_EQ(saves()->GetDataIntegerForKey("GameGold", 0), 100) << "nor does it write over them";

    // The refused insert was rolled back: the file is free for another connection, and the next account
    // is taken in a transaction of its own.
    change("DROP TRIGGER refuse");
    saves()->initDateTable("second");
    EXPECT_TRUE(saves()->hasAccountTable());
    // The refused attempt used up no number: the second account gets table1.
    EXPECT_EQ(directoryTables(), (std::vector<std::string>{"table0", "table1"}));
}

TEST_F(SaveManagerTest, AStatementThatFailsIsLoggedWithSqlitesCodeAndText)
{
    // Works on DBUtil directly, with a file of its own, so that broken statements can be passed in
    // as they are.
    DBUtil db("statements.db");
    ASSERT_TRUE(db.openDB());
    // The statement ends before a table name, which SQLite reports as incomplete input under its
    // general error code, 1.
    db.createTable("CREATE TABLE", "broken");
    EXPECT_TRUE(logged("Error in Create Table, code:1, msg:incomplete input")) << lines.back();
    db.updateData("UPDATE nowhere SET Value = ?1", {"1"});
    EXPECT_TRUE(logged("Error in update,code:1, msg:no such table: nowhere")) << lines.back();
    db.searchData("SELECT * FROM nowhere");
    EXPECT_TRUE(logged("Error in search,code:1, msg:no such table: nowhere")) << lines.back();
    db.closeDB();
}

TEST_F(SaveManagerTest, ValuesOfEveryKindComeBackAsSaved)
{
    setPlatform(kAccountPlatform);
    saves()->initDateTable("account");
    saves()->SaveDataIntegerForKey("Tips", 3);
    // A second save under the same key must replace the row, not add one; the query on table0
    // below expects the single value -12.
    saves()->SaveDataIntegerForKey("Tips", -12);
    saves()->SaveDataBoolForKey("firstRevive", true);
    saves()->SaveDataBoolForKey("firstTips", false);
    // Both kinds of quote, a semicolon and a comment mark would break a statement put together as
    // text. The string is used as a value and as a key, so both have to be passed as bound data.
    const std::string quoted = R"(it's "quoted"; DROP TABLE userInfo;--)";
    saves()->SaveDataStringForKey("LastPlayReviveVideoData", quoted);
    saves()->SaveDataStringForKey(quoted, "key with quotes");
    saves()->SaveDataStringForKey("words", "no number");

    EXPECT_EQ(saves()->GetDataIntegerForKey("Tips", 0), -12);
    EXPECT_TRUE(saves()->GetDataBoolForKey("firstRevive", false));
    EXPECT_FALSE(saves()->GetDataBoolForKey("firstTips", true));
    EXPECT_EQ(saves()->GetDataDataStringForKey("LastPlayReviveVideoData", "0_0_0_0_0"), quoted);
    EXPECT_EQ(saves()->GetDataDataStringForKey(quoted, ""), "key with quotes");
    // The key exists, so the default of 9 does not apply; defaults are for keys that were never
    // saved.
    EXPECT_EQ(saves()->GetDataIntegerForKey("words", 9), 0) << "text that is no number reads as 0";
    EXPECT_FALSE(saves()->GetDataBoolForKey("words", true));

    using Rows = std::vector<std::vector<std::string>>;
    EXPECT_EQ(query("SELECT Value FROM table0 WHERE key = 'Tips'"), (Rows{{"-12"}})) << "one row per key";
    // Bools are stored as 1 and 0. Sorted by key, firstRevive comes before firstTips, hence 1 and
    // then 0.
    EXPECT_EQ(query("SELECT Value FROM table0 WHERE key LIKE 'first%' ORDER BY key"), (Rows{{"1"}, {"0"}}));
    EXPECT_EQ(directoryTables().size(), 1u);
}

TEST_F(SaveManagerTest, ATableNameReadBackFromTheDirectoryIsQuoted)
{
    setPlatform(kAccountPlatform);
    saves()->initDateTable("account");
    SaveManager::release();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(savePath("game.db").c_str(), &db), SQLITE_OK);
    // Left unquoted, this name would close the statement it is placed in and start another that
    // drops the directory. Quoted as an identifier, it is merely an odd table name.
    ASSERT_EQ(sqlite3_exec(db, R"(UPDATE userInfo SET Value = 'x" (key, Value); DROP TABLE userInfo; --')", 0, 0, 0),
        SQLITE_OK);
    sqlite3_close(db);

    saves()->initDateTable("account");
    saves()->SaveDataIntegerForKey("Save", 2);
    EXPECT_EQ(saves()->GetDataIntegerForKey("Save", 0), 2);
    EXPECT_EQ(directoryTables().size(), 1u) << "the directory survives";
}

TEST_F(SaveManagerTest, OtherPlatformsUseTheKeyValueStoreFlushedAtEveryWrite)
{
    // No platform is set here: SetUp has already chosen code 0.
    saves()->SaveDataIntegerForKey("GameGold", 40);
    saves()->SaveDataBoolForKey("HomeChip", true);
    saves()->SaveDataStringForKey("name", "Mira");
    // A second connection sees only what was committed.
    engine::UserDefault other(savePath(engine::UserDefault::kFileName).string());
    EXPECT_EQ(other.getIntegerForKey("GameGold", 0), 40);
    EXPECT_TRUE(other.getBoolForKey("HomeChip", false));
    EXPECT_EQ(other.getStringForKey("name", ""), "Mira");
    other.close();

    EXPECT_EQ(saves()->GetDataIntegerForKey("GameGold", 0), 40);
    setPlatform(kAccountPlatform);
    saves()->initDateTable("account");
    // The key-value store holds 40 under this key, but the account's table has no such row, so the
    // default of 1 comes back.
    EXPECT_EQ(saves()->GetDataIntegerForKey("GameGold", 1), 1) << "the two stores do not see each other";
}

TEST_F(SaveManagerTest, ADamagedSaveFileIsLoggedKeptAsideAndReplaced)
{
    // A run of one letter lacks the header that SQLite expects, so the file is not a database at
    // all.
    std::ofstream(savePath("game.db"), std::ios::binary) << std::string(4096, 'Q');
    setPlatform(kAccountPlatform);
    saves()->initDateTable("account");
    saves()->SaveDataIntegerForKey("Revive", 2);
    EXPECT_EQ(saves()->GetDataIntegerForKey("Revive", 0), 2);
    // Choosing the account, saving and reading together log a single problem, because the
    // replacement file works from then on.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("damaged"), std::string::npos) << problems[0];
    // The old bytes are moved aside unchanged, so whatever they held is not lost.
    EXPECT_EQ(fileBytes("game.db.broken"), std::string(4096, 'Q'));
}

TEST_F(SaveManagerTest, ASaveFileThatCannotBeOpenedLeavesTheGameGoing)
{
    // A directory in the file's place cannot be opened as a database.
    std::filesystem::create_directories(savePath("game.db"));
    setPlatform(kAccountPlatform);
    saves()->initDateTable("account");
    saves()->SaveDataIntegerForKey("Revive", 2);
    // The value 2 is not held in memory either, so the default of 8 is returned. This differs from
    // a file that opens but cannot be written, where later reads return the new value.
    EXPECT_EQ(saves()->GetDataIntegerForKey("Revive", 8), 8);
    ASSERT_FALSE(problems.empty());
    EXPECT_NE(problems[0].find("cannot be opened"), std::string::npos) << problems[0];
}

// Makes a file read-only even for a privileged user, where the file system allows it.
bool makeReadOnly(const std::filesystem::path& path)
{
    ::chmod(path.c_str(), 0444);
    // Permission bits do not stop a privileged user, so the immutable flag is set as well. A
    // descriptor opened for reading is enough to change it.
    if (int fd = ::open(path.c_str(), O_RDONLY); fd >= 0) {
        int flags = 0;
        // The present flags are read first and one bit is added, so the others keep their values.
        // Where the file system has no such flags, the mode set above is all there is.
        if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags |= FS_IMMUTABLE_FL;
            ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
        }
        ::close(fd);
    }
    // Trying to open the file for writing decides the result, since either step above may have had
    // no effect.
    int fd = ::open(path.c_str(), O_WRONLY);
    if (fd >= 0)
        ::close(fd);
    return fd < 0;
}

// Undoes makeReadOnly in reverse order: the immutable flag has to go first, because an immutable
// file refuses a change of mode.
void makeWritable(const std::filesystem::path& path)
{
    if (int fd = ::open(path.c_str(), O_RDONLY); fd >= 0) {
        int flags = 0;
        if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags &= ~FS_IMMUTABLE_FL;
            ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
        }
        ::close(fd);
    }
    ::chmod(path.c_str(), 0644);
}

TEST_F(SaveManagerTest, AReadOnlySaveFileIsReadAndLoggedWhileTheGameGoesOn)
{
    setPlatform(kAccountPlatform);
    saves()->initDateTable("account");
    saves()->SaveDataIntegerForKey("GameGold", 70);
    SaveManager::release();
    // Fold the journal back so that the file alone holds everything.
    sqlite3* db = nullptr;
    sqlite3_open(savePath("game.db").c_str(), &db);
    sqlite3_exec(db, "PRAGMA journal_mode=DELETE", 0, 0, 0);
    sqlite3_close(db);
    if (!makeReadOnly(savePath("game.db"))) {
        // One of the two steps may have taken effect even so, and TearDown has to be able to
        // delete the file.
        makeWritable(savePath("game.db"));
        GTEST_SKIP() << "this file system lets this user write to any file";
    }

    saves()->initDateTable("account");
    EXPECT_EQ(saves()->GetDataIntegerForKey("GameGold", 0), 70);
    saves()->SaveDataIntegerForKey("GameGold", 80);
    // A second refused save shows that the warning is not repeated: one problem is expected at the
    // end.
    saves()->SaveDataIntegerForKey("GameGold", 90);
    EXPECT_EQ(saves()->GetDataIntegerForKey("GameGold", 0), 90) << "the game goes on with what it saved";
    // The file still holds 70 while the getter returns 90, so the newer value lives only in
    // memory.
    EXPECT_EQ(
        query("SELECT Value FROM table0 WHERE key = 'GameGold'"), (std::vector<std::vector<std::string>>{{"70"}}));
    // An immutable file cannot be deleted, so this must come before TearDown.
    makeWritable(savePath("game.db"));
    EXPECT_TRUE(logged("read-only; progress is read from it but not saved"));
    EXPECT_EQ(problems.size(), 1u) << "and said once: " << problems.back();
    // SQLite's own error text spells it "readonly", the game's warning "read-only". Finding the
    // first would mean that a write had reached SQLite and failed.
    EXPECT_FALSE(logged("readonly")) << "no save asks the file again";
}

TEST_F(SaveManagerTest, AFullDiskKeepsTheAccountsSavesUntilALaterSaveWritesThem)
{
    setPlatform(kAccountPlatform);
    // Installed before the account is chosen, so that the save file is opened through the failing
    // storage.
    failingstorage::install();
    saves()->initDateTable("account");
    saves()->SaveDataIntegerForKey("GameGold", 100);

    // From here on no byte can be written, as on a full disk.
    failingstorage::faults().bytesLeft = 0;
    saves()->SaveDataIntegerForKey("GameGold", 150);
    saves()->SaveDataBoolForKey("firstRevive", true);
    EXPECT_EQ(saves()->GetDataIntegerForKey("GameGold", 0), 150) << "the game goes on with what it saved";
    EXPECT_TRUE(saves()->GetDataBoolForKey("firstRevive", false));
    using Rows = std::vector<std::vector<std::string>>;
    EXPECT_EQ(query("SELECT Value FROM table0 WHERE key = 'GameGold'"), (Rows{{"100"}}));

    failingstorage::faults() = {};
    // Only Tips is saved now, yet the query below also finds the two earlier values, which this
    // save carries along.
    saves()->SaveDataIntegerForKey("Tips", 1);
    // SQLite compares text by bytes, with capitals before small letters, so firstRevive comes
    // last.
    EXPECT_EQ(query("SELECT key, Value FROM table0 ORDER BY key"),
        (Rows{{"GameGold", "150"}, {"Tips", "1"}, {"firstRevive", "1"}}))
        << "the next save that succeeds writes what was kept";
    // Two saves failed, but the warning may appear only once.
    EXPECT_EQ(std::count_if(problems.begin(), problems.end(),
                  [](const std::string& line) { return line.find("cannot be saved for now") != std::string::npos; }),
        1);
    // A full disk is not damage, so the file must not be moved aside as a broken one.
    EXPECT_FALSE(std::filesystem::exists(savePath("game.db.broken")));
}

TEST_F(SaveManagerTest, ASaveFolderThatCannotBeWrittenIsReadAndSaysOnceThatNothingIsSaved)
{
    setPlatform(kAccountPlatform);
    saves()->initDateTable("account");
    saves()->SaveDataIntegerForKey("GameGold", 70);
    SaveManager::release();
    // The key-value store needs a value on disk before the folder is closed to writing, and
    // closing it makes the later read open the file anew.
    engine::UserDefault::instance().setIntegerForKey("GameFontType", 2);
    engine::UserDefault::instance().flush();
    engine::UserDefault::instance().close();
    // SQLite creates its journal beside the database, so a folder that takes no new files stops
    // saves even if the file itself could be written. The empty name gives the folder itself.
    if (!testfiles::setImmutable(savePath(""), true))
        GTEST_SKIP() << "this file system cannot make a folder read-only for this user";

    saves()->initDateTable("account");
    EXPECT_EQ(saves()->GetDataIntegerForKey("GameGold", 0), 70) << "the account's progress is read";
    saves()->SaveDataIntegerForKey("GameGold", 80);
    saves()->SaveDataIntegerForKey("GameGold", 90);
    EXPECT_EQ(saves()->GetDataIntegerForKey("GameGold", 0), 90);
    setPlatform(0);
    EXPECT_EQ(saves()->GetDataIntegerForKey("GameFontType", 0), 2) << "and so is the key-value store";
    saves()->SaveDataIntegerForKey("GameFontType", 3);
    // Lifted before the checks, so that TearDown can delete the folder whatever they find.
    testfiles::setImmutable(savePath(""), false);
    EXPECT_TRUE(logged("read-only; progress is read from it but not saved"));
    EXPECT_TRUE(logged("folder cannot be written"));
    // One message comes from the save file and one from the key-value store, although the save
    // file refused two saves.
    EXPECT_EQ(problems.size(), 2u) << "each store says it once: " << problems.back();
}

TEST_F(SaveManagerTest, KillingTheGameWhileItSavesLeavesAReadableStore)
{
    setPlatform(kAccountPlatform);
    saves()->initDateTable("account");
    saves()->SaveDataIntegerForKey("GameGold", 0);
    // An open SQLite connection must not be carried into a child process, so the parent lets go of
    // its own first.
    SaveManager::release();

    // Once its first save has returned, it writes for a while longer and is ended with no chance to clean up.
    const std::vector<int> told = killedchild::runAndKill<int>(
        [](const killedchild::Tell<int>& tell) {
            // Lines logged in the child would not reach the parent's lists, so its sink is
            // dropped.
            engine::setLogSink(nullptr);
            saves()->initDateTable("account");
            for (int gold = 1;; ++gold) {
                saves()->SaveDataIntegerForKey("GameGold", gold);
                saves()->SaveDataStringForKey("LastPlayStoreVideoData", "2027_0_8_0_" + std::to_string(gold));
                if (gold == 1)
                    tell(gold);
            }
        },
        {.runFor = 100 * 1000, .fromFirstTold = true});
    ASSERT_EQ(told, std::vector<int>{1}) << "its first save returned";

    saves()->initDateTable("account");
    int gold = saves()->GetDataIntegerForKey("GameGold", -1);
    // The parent itself saved 0 and a missing row would read as -1, so only a value committed by
    // the child is above 0.
    EXPECT_GT(gold, 0) << "the child's commits are kept";
    // The message is built only when the check fails, and then the list has a first element.
    EXPECT_TRUE(problems.empty()) << problems.front();
    saves()->SaveDataIntegerForKey("GameGold", gold + 1);
    EXPECT_EQ(saves()->GetDataIntegerForKey("GameGold", -1), gold + 1) << "and the store takes new ones";
}

// Saves in a child process, both stores in turn, and tells the parent each value once its save has returned; the
// parent kills it at a moment of the seeded sequence. Neither store may then be unreadable or behind what was told.
TEST_F(SaveManagerTest, AKillAtAnyMomentLosesNoSaveThatHadReturned)
{
    // Setting QUILLMAR_SEED repeats the drawn sequence of an earlier run; the trace below prints
    // the seed with any failure.
    const unsigned seed = std::getenv("QUILLMAR_SEED") ? std::stoul(std::getenv("QUILLMAR_SEED")) : 20261228u;
    std::mt19937 random(seed);
    constexpr int kRounds = 12;
    int lastTold = 0;
    // Each round saves values above any either store holds: a kill between the two saves leaves the key-value
    // store one behind the save file, and the next round must not count that one as told.
    int next = 1;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("seed " + std::to_string(seed) + ", round " + std::to_string(round));
        const std::vector<int> told = killedchild::runAndKill<int>(
            [&](const killedchild::Tell<int>& tell) {
                engine::setLogSink(nullptr);
                setPlatform(kAccountPlatform);
                saves()->initDateTable("account");
                // The order matters: the value is told only after both saves have returned, so
                // anything told must be in both stores.
                for (int value = next;; ++value) {
                    saves()->SaveDataIntegerForKey("GameGold", value);
                    engine::UserDefault::instance().setIntegerForKey("GameGold", value);
                    engine::UserDefault::instance().flush();
                    tell(value);
                }
            },
            {.runFor = std::uniform_int_distribution<useconds_t>(1000, 80 * 1000)(random)});
        // A kill before the first report leaves the list empty. The value from an earlier round
        // then still holds as the lower bound, since the files are kept between rounds.
        if (!told.empty())
            lastTold = told.back();

        setPlatform(kAccountPlatform);
        saves()->initDateTable("account");
        // A value never saved reads as 0, which is also what was told before the first save returned.
        EXPECT_GE(saves()->GetDataIntegerForKey("GameGold", 0), lastTold) << "the save file";
        EXPECT_GE(engine::UserDefault::instance().getIntegerForKey("GameGold", 0), lastTold) << "the key-value store";
        // If 7 was told and the kill came after the save file took 8, the stores hold 8 and 7.
        // Both pass the check against 7, and the next round starts at 9.
        next = 1
            + std::max(saves()->GetDataIntegerForKey("GameGold", 0),
                engine::UserDefault::instance().getIntegerForKey("GameGold", 0));
        // Closes the parent's connections before the next child starts and opens the same files.
        SaveManager::release();
        engine::UserDefault::instance().close();
        ASSERT_TRUE(problems.empty()) << problems.front();
    }
    EXPECT_GT(lastTold, 0) << "the child saved at all";
}

// Reads one saved value from both files over connections of the test's own, past any failing storage: the account
// table of game.db and the key-value store. Empty when either lacks it.
std::string savedInBoth(const std::filesystem::path& saves, const std::string& key)
{
    auto read = [&](const std::filesystem::path& file, const char* sql) {
        std::string value;
        sqlite3* db = nullptr;
        sqlite3_stmt* statement = nullptr;
        // Naming the "unix" file layer bypasses a default that has been replaced in this process.
        if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, "unix") == SQLITE_OK
            && sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(statement) == SQLITE_ROW)
                value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        }
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return value;
    };
    // The table name is fixed, which holds as long as the calling test uses a single account.
    std::string account = read(saves / "game.db", "SELECT Value FROM table0 WHERE key = ?1");
    std::string store = read(saves / engine::UserDefault::kFileName, "SELECT value FROM store WHERE key = ?1");
    // Differing values give an empty string too, so a result means that both files agree.
    return account == store ? account : std::string();
}

// Gives both files the rollback journal that another program (or an older game) leaves, so that the next opening
// writes to switch them back.
void useRollbackJournal(const std::filesystem::path& saves)
{
    for (const char* name : {"game.db", engine::UserDefault::kFileName}) {
        sqlite3* db = nullptr;
        // Without the create flag, a file that does not exist yet, as before the first round, is
        // skipped and not made.
        if (sqlite3_open_v2((saves / name).c_str(), &db, SQLITE_OPEN_READWRITE, "unix") == SQLITE_OK)
            sqlite3_exec(db, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
}

// A child saves into both stores, opens both again every few saves, and meets a full disk, write errors and sync
// errors at seeded moments; it tells the parent each value that the files then hold. The parent kills it at a
// seeded moment, so that kills land in saving, in opening and in recovering the journal as well. Before some rounds
// the files are left with another journal, and in one round another program holds the key-value store locked while
// the child starts. Every value told must then be in both stores, and neither may be unreadable or moved aside.
TEST_F(SaveManagerTest, AKillInOpeningOrOnAFailingDiskLosesNoSaveThatReachedTheDisk)
{
    const unsigned seed = std::getenv("QUILLMAR_SEED") ? std::stoul(std::getenv("QUILLMAR_SEED")) : 20261229u;
    std::mt19937 random(seed);
    constexpr int kRounds = 16;
    // Keeps the keys of the rounds apart: round 3 counts from 300000, clear of round 2 as long as
    // a child makes fewer than 100000 saves.
    constexpr int kValuesPerRound = 100000;
    constexpr int kLockedRound = 5;
    size_t toldInAll = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("seed " + std::to_string(seed) + ", round " + std::to_string(round));
        // Drawn in the parent for every round, so the child's faults follow from the main seed,
        // while the number of draws the child makes does not shift later rounds.
        const unsigned childSeed = random();
        if (random() % 2 == 0)
            useRollbackJournal(directory / "saves");
        sqlite3* holder = nullptr;
        if (round == kLockedRound) {
            ASSERT_EQ(sqlite3_open_v2(savePath(engine::UserDefault::kFileName).c_str(), &holder,
                          SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, "unix"),
                SQLITE_OK);
            // BEGIN EXCLUSIVE takes the lock at once instead of at the first write, so it is
            // already held when the child starts.
            ASSERT_EQ(
                sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr),
                SQLITE_OK);
        }
        // Past the store's wait for the lock the holder lets it go, while the child saves on.
        auto letGo = [holder] {
            if (!holder)
                return;
            usleep(2500 * 1000);
            // The commit alone would not free the file: in exclusive locking mode a connection
            // keeps its lock until it is closed.
            sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
            sqlite3_close(holder);
        };
        const std::vector<int> values = killedchild::runAndKill<int>(
            [&](const killedchild::Tell<int>& tell) {
                // Faults are expected in the child, so what it logs is discarded.
                engine::setLogSink([](engine::LogKind, const std::string&) {});
                failingstorage::install();
                std::mt19937 faults(childSeed);
                setPlatform(kAccountPlatform);
                // Between 1 and 4: a draw that leaves 2 gives 3, so both stores are reopened at
                // each value divisible by 3.
                const int reopenEvery = 1 + static_cast<int>(faults() % 4);
                for (int value = round * kValuesPerRound;; ++value) {
                    // Three of the eight outcomes set a fault and the other five leave the storage
                    // working, so enough saves succeed to be told.
                    switch (faults() % 8) {
                    case 0:
                        // A budget of 0 to 8191 bytes lets the space run out partway through a
                        // save as well as at its start.
                        failingstorage::faults().bytesLeft = faults() % 8192;
                        break;
                    case 1:
                        failingstorage::faults().failingWrites = 1 + static_cast<int>(faults() % 3);
                        break;
                    case 2:
                        failingstorage::faults().failingSyncs = 1;
                        break;
                    default:
                        break;
                    }
                    // Comes after the fault is set, so that opening the files can fail too and not
                    // only saving.
                    if (value % reopenEvery == 0) {
                        SaveManager::release();
                        engine::UserDefault::instance().close();
                    }
                    // A released SaveManager has no account chosen, so this is repeated for each
                    // value.
                    saves()->initDateTable("account");
                    // A key for each value keeps the loss of an earlier save visible; with one
                    // shared key a later save would hide it.
                    const std::string key = "Save" + std::to_string(value);
                    saves()->SaveDataIntegerForKey(key, value);
                    engine::UserDefault::instance().setIntegerForKey(key, value);
                    engine::UserDefault::instance().flush();
                    failingstorage::faults() = {};
                    // Asks the files and not the getters, which also return values kept only in
                    // memory. A save that met a fault counts only if it still reached both files.
                    if (savedInBoth(directory / "saves", key) == std::to_string(value))
                        tell(value);
                }
            },
            {.runFor = std::uniform_int_distribution<useconds_t>(5 * 1000, 150 * 1000)(random), .meanwhile = letGo});
        toldInAll += values.size();

        setPlatform(kAccountPlatform);
        saves()->initDateTable("account");
        // Checks each value told, not just the last; -1 marks a missing key, as the saved values
        // start at 0.
        for (int value : values) {
            const std::string key = "Save" + std::to_string(value);
            ASSERT_EQ(saves()->GetDataIntegerForKey(key, -1), value) << "game.db";
            ASSERT_EQ(engine::UserDefault::instance().getIntegerForKey(key, -1), value) << "the key-value store";
        }
        SaveManager::release();
        engine::UserDefault::instance().close();
        // Covers the parent's own reopening, which must neither log a problem nor find a file it
        // would call damaged.
        ASSERT_TRUE(problems.empty()) << problems.front();
        ASSERT_FALSE(std::filesystem::exists(savePath("game.db.broken")));
        ASSERT_FALSE(std::filesystem::exists(savePath(std::string(engine::UserDefault::kFileName) + ".broken")));
    }
    // Guards against an empty pass: if no child had told anything, the loops above would have had
    // nothing to check.
    EXPECT_GT(toldInAll, 0u) << "the children saved at all";
}

} // namespace
