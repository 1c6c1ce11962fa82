#include "Jni/JniHelper.h"
#include "Jni/Utf16.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(JniTextTest, TextRoundTripsThroughUtf16ByCodePoint)
{
    struct Row {
        std::string utf8;
        std::u16string utf16;
    };
    const std::vector<Row> rows = {
        {"login", u"login"},
        {"\xE5\xB0\x8F\xE5\xA5\xB3\xE5\xAD\xA9", u"\u5C0F\u5973\u5B69"},
        {"\xEC\x86\x8C\xEB\x85\x80 caf\xC3\xA9", u"\uC18C\uB140 caf\u00E9"},
        // Beyond the first plane: a surrogate pair in Java, four bytes in UTF-8 (modified UTF-8 takes six).
        {"\xF0\x9F\x98\x80!", std::u16string{0xD83D, 0xDE00, u'!'}},
        // A zero inside the text stays one zero byte (modified UTF-8 writes C0 80).
        {std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
        {"", u""},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(utf8ToUtf16(row.utf8), row.utf16) << row.utf8;
        EXPECT_EQ(utf16ToUtf8(row.utf16), row.utf8) << row.utf8;
    }
}

TEST(JniTextTest, BrokenTextBecomesReplacementCharacters)
{
    const std::u16string bad(1, u'\uFFFD');
    struct Row {
        std::string utf8;
        std::u16string utf16;
    };
    const std::vector<Row> fromUtf8 = {
        {"\xC0\x80", bad + bad}, // the overlong zero of modified UTF-8
        {"\xED\xA0\xBD\xED\xB8\x80", std::u16string(6, u'\uFFFD')}, // a surrogate pair spelled as two characters
        {"a\xE5\xB0", u"a" + bad + bad}, // cut short
        {"\xFF"
         "b",
            bad + u"b"},
        {"\xF4\x90\x80\x80", std::u16string(4, u'\uFFFD')}, // past the last plane
    };
    for (const auto& row : fromUtf8)
        EXPECT_EQ(utf8ToUtf16(row.utf8), row.utf16);

    EXPECT_EQ(utf16ToUtf8(std::u16string{0xD83D, u'a'}),
        "\xEF\xBF\xBD"
        "a");
    EXPECT_EQ(utf16ToUtf8(std::u16string{0xDE00, 0xD83D}), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(JniTextTest, SignatureFollowsTheArgumentTypes)
{
    EXPECT_EQ((JniHelper::signatureOf<void, std::string, int>()), "(Ljava/lang/String;I)V");
    EXPECT_EQ((JniHelper::signatureOf<std::string>()), "()Ljava/lang/String;");
    EXPECT_EQ((JniHelper::signatureOf<int, const char*, bool>()), "(Ljava/lang/String;Z)I");
}

TEST(JniTextTest, WithoutAVirtualMachineCallsAnswerNothing)
{
    JniHelper::setJavaVM(nullptr);
    EXPECT_EQ(JniHelper::getEnv(), nullptr);
    JniMethodInfo info;
    EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, "com/vuq/sdk/SDKApi", "Init", "()V"));
    EXPECT_FALSE(JniHelper::callStaticVoidMethod("com/vuq/sdk/SDKApi", "Login", std::string("QQ")));
    EXPECT_FALSE(JniHelper::callStaticIntMethod("com/vuq/sdk/SDKApi", "GetVersionCode").has_value());
}

} // namespace
