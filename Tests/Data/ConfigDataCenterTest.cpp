/*
 * Checks that the game's tables are read from files once, cached, and looked up by row and column
 * with harmless empty results where something is missing. The tests write small JSON files, read
 * them through ConfigDataCenter and compare both the values and the list of logged problems.
 * JsonReader holds the cached documents, so a changed file shows up only after a purge or after
 * the tables are released. The later tests cover the tables whose file depends on the language or
 * the platform code.
 */
#include "DataTestFixture.h"

#include "Common/ES_PubFunc.h"
#include "Data/JsonReader.h"
#include "Entity/Player.h"

#include <cstring>
#include <filesystem>
#include <optional>

namespace {

class ConfigDataCenterTest : public DataTest {
protected:
    static ConfigDataCenter* tables() { return ConfigDataCenter::instance(); }
    // Sets the stored language, which the language tables use as long as there is no player.
    static void storeLanguage(int language)
    {
        engine::UserDefault::instance().setIntegerForKey("GameFontType", language);
    }
};

TEST_F(ConfigDataCenterTest, EachFileIsReadOnceUntilItIsPurged)
{
    writeResource("Config/TabPass.json", R"({"3.0": {"puzzleNum": 3}})");
    auto first = tables()->pass();
    ASSERT_TRUE(first);
    // Equal document pointers show that the cached object is shared; equal contents would not
    // prove it.
    EXPECT_EQ(tables()->pass().document(), first.document()) << "the second access is the cached document";

    writeResource("Config/TabPass.json", R"({"3.0": {"puzzleNum": 5}})");
    EXPECT_EQ(tables()->pass().integer(3, "puzzleNum"), 3) << "the file is not read again";

    tables()->purgePass();
    EXPECT_EQ(tables()->pass().integer(3, "puzzleNum"), 5);
    // purge() returns how many documents it dropped, so a second call finds none.
    EXPECT_EQ(JsonReader::instance()->purge("Config/TabPass.json"), 1);
    EXPECT_EQ(JsonReader::instance()->purge("Config/TabPass.json"), 0);
    EXPECT_TRUE(problems.empty());
}

TEST_F(ConfigDataCenterTest, AMissingOrBrokenTableIsLoggedOnceAndReadsAsEmpty)
{
    struct Row {
        // An optional keeps "no file" apart from an empty file, which fails with another message.
        std::optional<std::string> text; // none: no file at all
        const char* logFragment;
    };
    // In the last row the valid object takes bytes 0 to 16, so the NUL is at byte 17. Text after a
    // NUL must make the table fail, not be ignored.
    const Row rows[] = {
        {std::nullopt, "not found"},
        {"", "not valid JSON"},
        {R"({"1.0": {"x": 1},})", "not valid JSON"},
        {R"([{"x": 1}])", "must be a JSON object"},
        {std::string(R"({"1.0": {"x": 1}})") + '\0' + "garbage", "a NUL at byte 17"},
    };
    for (const auto& row : rows) {
        // The rows share one path, so the file, the cached result and the logged problems of the
        // row before must all go first.
        std::filesystem::remove(directory / "resources/Config/TabRole.json");
        if (row.text)
            writeResource("Config/TabRole.json", *row.text);
        tables()->purgeRole();
        problems.clear();
        engine::resetResourceErrorLog();

        ConfigTable role = tables()->role();
        EXPECT_FALSE(role);
        EXPECT_EQ(role.rowCount(), 0u);
        EXPECT_EQ(role.text(1, "x"), "") << "reading it logs nothing more";
        EXPECT_EQ(role.integer("hero", "speed"), 0);
        // A good file now takes the bad one's place, so a second reading would succeed and be
        // noticed.
        writeResource("Config/TabRole.json", R"({"1.0": {"x": "late"}})");
        EXPECT_FALSE(tables()->role()) << "a failed table is not read again until it is purged";
        // One entry must cover the failed load, the reads from the empty table and the second
        // access.
        ASSERT_EQ(problems.size(), 1u) << (row.text ? row.text->substr(0, 40) : "no file");
        EXPECT_NE(problems[0].find("Config/TabRole.json"), std::string::npos);
        EXPECT_NE(problems[0].find(row.logFragment), std::string::npos) << problems[0];
        EXPECT_EQ(JsonReader::instance()->purge("Config/TabRole.json"), 1) << "a failure is cached too";
    }
}

TEST_F(ConfigDataCenterTest, ATableNestedDeeperThanAnyStackIsReadWithoutRecursion)
{
    // 300000 nested arrays would exhaust the stack of a parser that calls itself for each level.
    // The outer object has the single row "a".
    writeResource("Config/TabRole.json", "{\"a\": " + std::string(300000, '[') + std::string(300000, ']') + "}");
    EXPECT_EQ(tables()->role().rowCount(), 1u);
    EXPECT_TRUE(problems.empty());
}

TEST_F(ConfigDataCenterTest, MissingRowsAndColumnsAreLoggedAndReadAsEmpty)
{
    writeResource("Config/TabText.json", R"({"item19": {"text": "Start", "size": 2.5, "count": "12"}, "bad": 4})");
    ConfigTable text = tables()->Text();
    EXPECT_EQ(text.text("item19", "text"), "Start");
    EXPECT_EQ(text.text("item19", "size"), "2.5");
    // A number is cut to its integer part, and numeric text such as "12" is converted.
    EXPECT_EQ(text.integer("item19", "size"), 2);
    EXPECT_EQ(text.integer("item19", "count"), 12);
    EXPECT_FLOAT_EQ(text.number("item19", "count"), 12);
    EXPECT_TRUE(problems.empty());

    EXPECT_EQ(text.text("item20", "text"), "");
    EXPECT_EQ(text.text("item20", "text"), "") << "the same miss is logged once";
    EXPECT_EQ(text.text("item19", "colour"), "");
    EXPECT_TRUE(text.row("bad").IsObject()) << "a row that is no object reads as an empty one";
    EXPECT_FALSE(text.hasRow("item21")) << "asking is not an error";
    // Four misses give three entries, because the repeated one is not logged again and hasRow()
    // logs nothing.
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_NE(problems[0].find("no row \"item20\""), std::string::npos) << problems[0];
    EXPECT_NE(problems[1].find("no column \"colour\""), std::string::npos) << problems[1];
    EXPECT_NE(problems[2].find("\"bad\" is not an object"), std::string::npos) << problems[2];
}

TEST_F(ConfigDataCenterTest, IntegersThatAreNoNumberOrOutOfRangeAreLoggedAndReadAsZero)
{
    // 310 zeros before ".5" make the table's own digit reader give NaN.
    const std::string manyZeros = "\"" + std::string(310, '0') + ".5\"";
    // The range check has to hold for JSON numbers and for numbers stored as text. The value
    // 2147483647.9 still fits, because its integer part is the largest int.
    writeResource("Config/TabText.json",
        "{\"t\": {\"nan\": " + manyZeros
            + ", \"big\": 3e9, \"low\": -3e9, \"bigText\": \"3000000000.0\", "
              "\"edge\": 2147483647.9, \"negative\": -7.9}}");
    ConfigTable text = tables()->Text();
    struct Row {
        const char* column;
        int expected;
        bool logged;
    } rows[] = {
        {"nan", 0, true},
        {"big", 0, true},
        {"low", 0, true},
        {"bigText", 0, true},
        {"edge", 2147483647, false},
        {"negative", -7, false},
    };
    for (const Row& row : rows) {
        problems.clear();
        EXPECT_EQ(text.integer("t", row.column), row.expected) << row.column;
        ASSERT_EQ(problems.size(), row.logged ? 1u : 0u) << row.column;
        if (row.logged) {
            EXPECT_NE(problems[0].find(std::string("column \"") + row.column + "\" is not a number in the int range"),
                std::string::npos)
                << problems[0];
        }
    }
}

TEST_F(ConfigDataCenterTest, LevelRowsAreKeyedByTheIdWithOneDecimal)
{
    // The key "3" is a decoy: id 3 has to find "3.0", or the name would be missing.
    writeResource("Config/TabLevel.json", R"({"0.0": {"name": "first"}, "3.0": {"name": "fourth"}, "3": {}})");
    EXPECT_STREQ(tables()->level(3)["name"].GetString(), "fourth");
    EXPECT_STREQ(tables()->level(0)["name"].GetString(), "first");
    // An unknown id gives an empty object, so callers can look at it without a null check.
    EXPECT_TRUE(tables()->level(7).ObjectEmpty());
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("no row \"7.0\""), std::string::npos);
}

TEST_F(ConfigDataCenterTest, LanguageTablesFollowThePlayerAndBeforeHimTheStore)
{
    for (const char* folder : {"", "english/", "korean/"}) {
        // The language name is the folder without its closing slash; the files outside a folder
        // are the Chinese ones.
        std::string language = *folder ? std::string(folder, std::strlen(folder) - 1) : "chinese";
        writeResource(
            std::string("Config/") + folder + "TabText.json", R"({"item1": {"text": ")" + language + R"("}})");
        writeResource(
            std::string("Config/") + folder + "TabMessageBox.json", R"({"Item1": {"Text": ")" + language + R"("}})");
        writeResource(
            std::string("Config/") + folder + "TabPuzzleDialogue.json", R"({"1.0": {"text": ")" + language + R"("}})");
    }
    struct Row {
        int stored;
        const char* expected;
    };
    // Values other than 1 and 2, the negative one included, fall back to Chinese.
    const Row rows[] = {{0, "chinese"}, {1, "english"}, {2, "korean"}, {3, "chinese"}, {-1, "chinese"}};
    for (const auto& row : rows) {
        storeLanguage(row.stored);
        EXPECT_EQ(tables()->Text().text("item1", "text"), row.expected) << row.stored;
        EXPECT_EQ(tables()->messageBox().text("Item1", "Text"), row.expected) << row.stored;
        EXPECT_EQ(tables()->puzzleDialogue().text(1, "text"), row.expected) << row.stored;
    }

    storeLanguage(1);
    const auto* english = tables()->Text().document();
    storeLanguage(2);
    // The player is created while 2 is stored and keeps Korean when the store changes to 1.
    EntityMgr::instance()->createPlayer();
    storeLanguage(1);
    EXPECT_EQ(tables()->Text().text("item1", "text"), "korean") << "the player's language wins";

    EntityMgr::instance()->clearPlayer();
    // With its file gone, the English table can come only from the cache, and the same pointer
    // confirms it.
    std::filesystem::remove(directory / "resources/Config/english/TabText.json");
    EXPECT_EQ(tables()->Text().document(), english) << "the former language stays cached";

    tables()->purgeText();
    // The stored language is still English, whose file was deleted, so a table here would mean
    // that the purge had missed it. The two calls below find the other languages gone as well.
    EXPECT_FALSE(tables()->Text()) << "a purge drops every language of the table";
    EXPECT_EQ(JsonReader::instance()->purge("Config/korean/TabText.json"), 0);
    EXPECT_EQ(JsonReader::instance()->purge("Config/TabText.json"), 0);
    // Reading the deleted English file is an expected failure, so its log entry is dropped.
    problems.clear();
}

TEST_F(ConfigDataCenterTest, TheShopTableFollowsThePlatformCode)
{
    writeResource("Config/TabStore_Global.json", R"({"1.0": {"edition": "global"}})");
    writeResource("Config/TabStore_Account.json", R"({"1.0": {"edition": "account"}})");
    writeResource("Config/TabStore_Android.json", R"({"1.0": {"edition": "android"}})");
    struct Row {
        int platform;
        const char* edition;
    };
    // Several platform codes share one edition of the shop file: 4 and 35 both lead to the account
    // table.
    const Row rows[] = {{0, "global"}, {3, "global"}, {4, "account"}, {35, "account"}, {1, "android"}, {38, "android"}};
    for (const auto& row : rows) {
        setPlatform(row.platform);
        EXPECT_EQ(tables()->Store().text(1, "edition"), row.edition) << row.platform;
    }
    setPlatform(35);
    const auto* account = tables()->Store().document();
    setPlatform(4);
    // Codes with the same edition share one cached document, not a copy for each code.
    EXPECT_EQ(tables()->Store().document(), account);
    tables()->purgeStore();
    // The current code is 4, yet the Android table is gone too: the purge covers every edition,
    // not just the one in use.
    EXPECT_EQ(JsonReader::instance()->purge("Config/TabStore_Android.json"), 0);
}

TEST_F(ConfigDataCenterTest, ReleasingTheTablesReleasesTheReaderAndItsDocuments)
{
    writeResource("Config/TabNet.json", R"({"1.0": {"url": "http://127.0.0.1/"}})");
    EXPECT_TRUE(tables()->Net());
    ConfigDataCenter::release();
    EXPECT_FALSE(JsonReader::exists());
    writeResource("Config/TabNet.json", R"({"1.0": {"url": "http://127.0.0.2/"}})");
    // The new address appears without a purge, since releasing the tables took the reader and its
    // cache along.
    EXPECT_EQ(tables()->Net().text(1, "url"), "http://127.0.0.2/");
}

TEST_F(ConfigDataCenterTest, EventParametersNameTheirValueListById)
{
    writeResource("Config/TabEventActionParam.json", R"({"2.0": {"paramname": "speed"}})");
    // Id 2 leads to row "2.0", whose paramname "speed" picks the entry "speed:{1,2}", and the
    // braces are then split into "1" and "2". The position of an entry in the list does not
    // matter.
    const std::vector<std::string> entries{"size:{4,5}", "speed:{1,2}"};
    EXPECT_EQ(ES_PubFunc::getDataStringArrByName(entries, 2), (std::vector<std::string>{"1", "2"}));
    EXPECT_TRUE(ES_PubFunc::getDataStringArrByName(entries, 9).empty());
    ASSERT_EQ(problems.size(), 1u) << "an id that the table lacks is logged";
    EXPECT_NE(problems[0].find("no row \"9.0\""), std::string::npos);
}

} // namespace
