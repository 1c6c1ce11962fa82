/*
 * Runs JniHelper against a real Java virtual machine. A global environment starts the machine once
 * and hands it to the helper, and the tests then call static methods of a Java probe class by
 * name. The fixture gathers the log lines of each test and checks afterwards that no Java
 * exception is still pending, since one left behind would spoil the JNI calls that follow.
 */
#include "JavaVm.h"

#include "Core/Log.h"
#include "Jni/JniHelper.h"

#include <gtest/gtest.h>

#include <thread>

using namespace engine;

namespace {

constexpr const char* kProbe = "quillmar/test/Probe";

// One virtual machine for the whole run: Java allows only one per process.
class VirtualMachine : public ::testing::Environment {
public:
    void SetUp() override
    {
        JNIEnv* env = nullptr;
        ASSERT_NO_FATAL_FAILURE(javatest::startJavaVm(JNI_TEST_CLASSES, vm, env));
        JniHelper::setJavaVM(vm);
    }
    void TearDown() override
    {
        // The helper lets go of the machine before it is destroyed, so nothing can reach a dead
        // machine through it.
        JniHelper::setJavaVM(nullptr);
        if (vm)
            vm->DestroyJavaVM();
    }

    JavaVM* vm = nullptr;
};

// Registered while statics are initialised, before the tests run. GoogleTest owns and deletes the
// environment; the variable exists just to make the call happen.
[[maybe_unused]] auto* const virtualMachine = ::testing::AddGlobalTestEnvironment(new VirtualMachine);

class JniVmTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setLogSink([this](LogKind, const std::string& line) { logged.push_back(line); });
    }
    void TearDown() override
    {
        // The sink captures the fixture, so it has to go before the fixture does.
        setLogSink({});
        JNIEnv* env = JniHelper::getEnv();
        ASSERT_NE(env, nullptr);
        EXPECT_FALSE(env->ExceptionCheck()) << "no exception is left pending";
    }

    std::vector<std::string> logged;
};

TEST_F(JniVmTest, TextAndNumbersCrossIntactInBothDirections)
{
    const std::string girl = "\xE5\xB0\x8F\xE5\xA5\xB3\xE5\xAD\xA9 \xEC\x86\x8C\xEB\x85\x80 \xF0\x9F\x98\x80";
    EXPECT_TRUE(JniHelper::callStaticVoidMethod(kProbe, "remember", girl, 2));
    EXPECT_TRUE(JniHelper::callStaticVoidMethod(kProbe, "remember", girl.c_str(), 3));
    EXPECT_EQ(JniHelper::callStaticStringMethod(kProbe, "last"), girl);
    // The expected 5 is 2 + 3, the numbers given to the two calls above, one with a std::string
    // and one with a C string.
    EXPECT_EQ(JniHelper::callStaticIntMethod(kProbe, "calls"), 5);
    // Java sees one character where it should: the face is one code point in two UTF-16 units.
    EXPECT_EQ(JniHelper::callStaticIntMethod(kProbe, "units", std::string("\xF0\x9F\x98\x80")), 2);
    // Three characters, a space, two characters and a space fill indexes 0 to 6, so the face
    // starts at index 7.
    EXPECT_EQ(JniHelper::callStaticIntMethod(kProbe, "codePointAt", girl, 7), 0x1F600);
    // The explicit length 3 keeps the NUL and the b; without it the string would end after the a.
    EXPECT_EQ(JniHelper::callStaticIntMethod(kProbe, "units", std::string("a\0b", 3)), 3);
    EXPECT_EQ(JniHelper::callStaticStringMethod(kProbe, "echo", std::string("a\0b", 3)), std::string("a\0b", 3));
    EXPECT_EQ(JniHelper::callStaticStringMethod(kProbe, "nothing"), std::string()) << "null reads as empty";
    EXPECT_EQ(JniHelper::callStaticBooleanMethod(kProbe, "isEmpty", std::string()), true);
    EXPECT_EQ(JniHelper::callStaticBooleanMethod(kProbe, "isEmpty", "x"), false);
    EXPECT_TRUE(logged.empty());
}

TEST_F(JniVmTest, MissingClassesAndMethodsAreLoggedAndAnswerNothing)
{
    JniMethodInfo info;
    EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, "com/vuq/sdk/SDKApi", "Init", "()V"));
    EXPECT_EQ(info.classID, nullptr);
    EXPECT_FALSE(JniHelper::callStaticVoidMethod(kProbe, "Init"));
    // The wanted return type is part of the lookup: `last` gives text, so asking for an int finds
    // no method.
    EXPECT_FALSE(JniHelper::callStaticIntMethod(kProbe, "last").has_value()) << "the signature does not match";
    EXPECT_FALSE(JniHelper::callStaticStringMethod(kProbe, "echo", 3).has_value());
    // The four failed lookups above must have left at least four lines, the first one naming the
    // missing class.
    ASSERT_GE(logged.size(), 4u);
    EXPECT_NE(logged.front().find("com/vuq/sdk/SDKApi"), std::string::npos) << logged.front();

    ASSERT_TRUE(JniHelper::getStaticMethodInfo(info, kProbe, "calls", "()I"));
    EXPECT_NE(info.env->CallStaticIntMethod(info.classID, info.methodID), -1);
    info.release();
    EXPECT_EQ(info.classID, nullptr);
}

TEST_F(JniVmTest, JavaExceptionIsClearedAndTheNextCallWorks)
{
    EXPECT_FALSE(JniHelper::callStaticVoidMethod(kProbe, "fail"));
    EXPECT_EQ(JniHelper::callStaticStringMethod(kProbe, "echo", "after"), "after");
}

TEST_F(JniVmTest, OtherThreadsAreAttachedOnFirstUseAndDetachedWhenTheyEnd)
{
    JavaVM* vm = JniHelper::getJavaVM();
    jint before = 0, during = 0;
    std::optional<std::string> answer;
    std::thread worker([&] {
        JNIEnv* env = nullptr;
        // GetEnv only asks and attaches nothing, so the two readings around the helper's call show
        // that this call did the attaching.
        before = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
        answer = JniHelper::callStaticStringMethod(kProbe, "echo", "from a thread");
        during = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    });
    worker.join();
    EXPECT_EQ(before, JNI_EDETACHED);
    EXPECT_EQ(during, JNI_OK);
    EXPECT_EQ(answer, "from a thread");
}

TEST_F(JniVmTest, ClassesCanBeFoundThroughAGivenLoader)
{
    JNIEnv* env = JniHelper::getEnv();
    jclass loaderClass = env->FindClass("java/lang/ClassLoader");
    jmethodID system = env->GetStaticMethodID(loaderClass, "getSystemClassLoader", "()Ljava/lang/ClassLoader;");
    jobject loader = env->CallStaticObjectMethod(loaderClass, system);
    ASSERT_FALSE(env->ExceptionCheck());
    JniHelper::setClassLoader(loader);
    // The local reference is dropped as soon as the loader is handed over, so the lookup below has
    // to work from a reference of the helper's own.
    env->DeleteLocalRef(loader);
    env->DeleteLocalRef(loaderClass);

    EXPECT_EQ(JniHelper::callStaticStringMethod(kProbe, "echo", "loaded"), "loaded");
    EXPECT_FALSE(JniHelper::callStaticVoidMethod("com/vuq/sdk/SDKApi", "Init")) << "and a missing one is no crash";
    // The helper outlives this test, so the loader is taken back for the tests after it.
    JniHelper::setClassLoader(nullptr);
}

} // namespace
