/*
 * Checks the shared helpers for strings, colours and nodes through their results, without a common
 * fixture. The test that redirects the log and the one that creates nodes tidy up what they leave
 * behind, because the log sink and the autorelease pool are shared by the whole test program.
 */
#include "Common/ES_PubFunc.h"

#include "Core/Log.h"
#include "Scene/Node.h"

#include <gtest/gtest.h>

namespace {

TEST(ES_PubFuncTest, SplitPutsThePlaceholderForEveryEmptyPiece)
{
    struct Row {
        const char* text;
        const char* separator;
        std::vector<std::string> expected;
    };
    // Empty text has no pieces, yet a lone separator has two empty ones, before and after it.
    // "a::b::" cut at the two-character separator leaves "a", "b" and an empty last piece, which
    // becomes "x".
    const Row rows[] = {
        {"", ",", {}},
        {",", ",", {"x", "x"}},
        {"a,,b", ",", {"a", "x", "b"}},
        {"a,", ",", {"a", "x"}},
        {",a", ",", {"x", "a"}},
        {"a::b::", "::", {"a", "b", "x"}},
        {"solo", ",", {"solo"}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(ES_PubFunc::split(row.text, row.separator, "x"), row.expected) << row.text;
}

TEST(ES_PubFuncTest, SplitRefusesAnEmptySeparator)
{
    std::vector<std::string> lines;
    // The sink refers to the local list, so it has to be taken out before the list goes out of
    // scope.
    engine::setLogSink([&](engine::LogKind, const std::string& line) { lines.push_back(line); });
    EXPECT_TRUE(ES_PubFunc::split("a,b", "", "x").empty());
    engine::setLogSink(nullptr);
    EXPECT_EQ(lines, std::vector<std::string>{"Assert failed: split:empty string"});
}

TEST(ES_PubFuncTest, NamesCompareUpToTheirTerminator)
{
    EXPECT_TRUE(ES_PubFunc::isSameStr("DuYeInLvel2", "DuYeInLvel2"));
    EXPECT_FALSE(ES_PubFunc::isSameStr("DuYeInLvel2", "DuYeInLevel2"));
    EXPECT_FALSE(ES_PubFunc::isSameStr("ab", "abc"));
    // The explicit length of 4 keeps the zero byte and the "c" in the string; the names match
    // because the comparison ends at that byte.
    EXPECT_TRUE(ES_PubFunc::isSameStr("ab", std::string("ab\0c", 4)));
}

TEST(ES_PubFuncTest, NamedValueListsTakeTheLastEntryOfTheName)
{
    // The later "speed" entry replaces {1,2} rather than adding to it. "broken" has no value list,
    // and "spee" checks that the beginning of a name is not enough.
    const std::vector<std::string> entries{"speed:{1,2}", "broken", "size:{4,5}", "speed:{3}"};
    EXPECT_EQ(ES_PubFunc::getDataStringArrByName(entries, "speed"), std::vector<std::string>{"3"});
    EXPECT_EQ(ES_PubFunc::getDataStringArrByName(entries, "size"), (std::vector<std::string>{"4", "5"}));
    EXPECT_TRUE(ES_PubFunc::getDataStringArrByName(entries, "broken").empty());
    EXPECT_TRUE(ES_PubFunc::getDataStringArrByName(entries, "spee").empty());
}

TEST(ES_PubFuncTest, PackedColoursHoldRedInTheLowestByte)
{
    // The three colour bytes differ, so a swapped order would show: 0x99 is lowest and must come
    // out as red, then 0x66 as green and 0x33 as blue.
    auto colour = colorFromPackedRgb(0xFF336699u);
    EXPECT_FLOAT_EQ(colour.r, 0x99 / 255.0f);
    EXPECT_FLOAT_EQ(colour.g, 0x66 / 255.0f);
    EXPECT_FLOAT_EQ(colour.b, 0x33 / 255.0f);
    EXPECT_FLOAT_EQ(colour.a, 1.0f);
}

TEST(ES_PubFuncTest, GameUseAddChildAddsAtTheZOrder)
{
    engine::RefPtr<engine::Node> parent(engine::Node::create());
    auto* plain = engine::Node::create();
    auto* behind = engine::Node::create();
    GameUseAddChild(parent.get(), plain);
    GameUseAddChild(parent.get(), behind, -3);
    EXPECT_EQ(plain->getParent(), parent.get());
    EXPECT_EQ(behind->getParent(), parent.get());
    EXPECT_EQ(behind->getLocalZOrder(), -3);
    // No frame loop runs in this test, so the pool is drained by hand.
    engine::AutoreleasePool::instance().drain();
}

} // namespace
