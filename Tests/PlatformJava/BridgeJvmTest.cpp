/*
 * Runs the Android side of the bridge inside a real Java virtual machine. Java loads the game
 * library, whose entry puts the phone's SDK behind SDKMgr; calls out then go through JniHelper to
 * static Java methods, and the answers come back through the natives that the library exports. The
 * machine, the Java class and the bridge serve the whole run, so their state carries over from
 * test to test, while the fixture renews only the log.
 */
#include "JavaVm.h"

#include "Core/Log.h"
#include "Core/Notifications.h"
#include "Io/FileUtils.h"
#include "Jni/JniHelper.h"
#include "Platform/SDKForAndroid.h"
#include "Platform/SDKMgr.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

using engine::JniHelper;

namespace {

constexpr const char* kSdk = "com/vuq/sdk/SDKApi";
// Chinese, Korean and a character beyond the first plane, which Java holds as two units.
const std::string kGirl = "QQ \xE5\xB0\x8F\xE5\xA5\xB3\xE5\xAD\xA9 \xEC\x86\x8C\xEB\x85\x80 \xF0\x9F\x98\x80";

// One virtual machine for the run, as Java allows one per process. It loads the game library, whose entry
// hands the machine to the bridge.
class VirtualMachine : public ::testing::Environment {
public:
    void SetUp() override
    {
        JNIEnv* env = nullptr;
        ASSERT_NO_FATAL_FAILURE(javatest::startJavaVm(BRIDGE_CLASSES, vm, env));

        // The load is asked of Java and not done from here, because a library loaded by Java gets
        // its entry called with the machine and has its exported natives found by the class.
        jclass sdk = env->FindClass(kSdk);
        ASSERT_NE(sdk, nullptr);
        jmethodID load = env->GetStaticMethodID(sdk, "loadGame", "(Ljava/lang/String;)V");
        jstring path = env->NewStringUTF(GAME_LIBRARY);
        env->CallStaticVoidMethod(sdk, load, path);
        ASSERT_FALSE(env->ExceptionCheck()) << "the game library loads into Java";
        env->DeleteLocalRef(path);
        env->DeleteLocalRef(sdk);
    }
    void TearDown() override
    {
        // The order matters: the bridge goes while Java still runs, then the helper forgets the
        // machine, and only then is the machine destroyed.
        SDKMgr::release();
        JniHelper::setJavaVM(nullptr);
        if (vm)
            vm->DestroyJavaVM();
    }

    JavaVM* vm = nullptr;
};

// GoogleTest takes ownership of the environment and runs its SetUp before the first test.
[[maybe_unused]] auto* const virtualMachine = ::testing::AddGlobalTestEnvironment(new VirtualMachine);

class BridgeJvmTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::setLogSink([this](engine::LogKind, const std::string& line) { logged.push_back(line); });
    }
    void TearDown() override
    {
        // The sink writes to this fixture, so it is removed before the fixture is gone.
        engine::setLogSink({});
        JNIEnv* env = JniHelper::getEnv();
        ASSERT_NE(env, nullptr);
        EXPECT_FALSE(env->ExceptionCheck()) << "no exception is left pending";
    }
    // The "?" stands for a call that failed, which keeps it apart from a journal that is empty.
    static std::string journal() { return JniHelper::callStaticStringMethod(kSdk, "journal").value_or("?"); }
    bool loggedLine(const std::string& fragment) const
    {
        for (const auto& line : logged)
            if (line.find(fragment) != std::string::npos)
                return true;
        return false;
    }

    std::vector<std::string> logged;
};

TEST_F(BridgeJvmTest, JavaLoadingTheLibraryPutsThePhonesSdkBehindTheBridge)
{
    EXPECT_NE(JniHelper::getJavaVM(), nullptr);
    EXPECT_NE(dynamic_cast<SDKForAndroid*>(SDKMgr::instance()->sdk()), nullptr);
}

TEST_F(BridgeJvmTest, CallsOutCarryTextOfAnyLanguageAndAnswersComeBack)
{
    SDKMgr* bridge = SDKMgr::instance();
    // The text has 3 + 3 + 1 + 2 + 1 + 1 = 11 code points but 12 UTF-16 units, so the 11 in the
    // journal shows that the face arrived as one character and not as two broken halves.
    bridge->Login(kGirl);
    bridge->Share("/sdcard/\xE5\x9B\xBE.png", 2);
    bridge->FlushCapturePicture("/sdcard/\xE5\x9B\xBE.png");
    bridge->Register();
    // Eleven code points: Java sees the face as one, though it holds it in two units.
    EXPECT_EQ(
        journal(), "Login:" + kGirl + ":11|Share:/sdcard/\xE5\x9B\xBE.png:2|Flush:/sdcard/\xE5\x9B\xBE.png|Register");

    EXPECT_EQ(bridge->GetVersion(), "2.1 \xE6\xB5\x8B\xE8\xAF\x95");
    EXPECT_EQ(bridge->GatCaptureImgPath(), "/sdcard/\xE6\x88\xAA\xE5\x9B\xBE.png");
    EXPECT_EQ(bridge->GetPreLanguage(), "") << "a null answer reads as empty text";
    EXPECT_EQ(bridge->GetVersionCode(), 7);
    // Asked again on purpose: the second answer must come from what the bridge kept, as the count
    // of 1 below shows. The device id is tested the same way.
    EXPECT_EQ(bridge->GetVersionCode(), 7);
    EXPECT_EQ(JniHelper::callStaticIntMethod(kSdk, "versionCodeAsked"), 1) << "Java is asked once";
    EXPECT_EQ(bridge->GetDeviceId(), "\xEA\xB8\xB0\xEA\xB8\xB0-\xF0\x9F\x98\x80");
    EXPECT_EQ(bridge->GetDeviceId(), "\xEA\xB8\xB0\xEA\xB8\xB0-\xF0\x9F\x98\x80");
    EXPECT_EQ(JniHelper::callStaticIntMethod(kSdk, "deviceIdAsked"), 1);
}

TEST_F(BridgeJvmTest, MissingMethodsAndJavaExceptionsLeaveTheBridgeWorking)
{
    SDKMgr* bridge = SDKMgr::instance();
    // A call that finds no Java method falls back to false, and the log names the method that was
    // missing.
    EXPECT_FALSE(bridge->IsPlayVideo()) << "no such method: no video";
    bridge->ExpandFun("\xEC\x86\x8C\xEB\x85\x80");
    EXPECT_TRUE(loggedLine("IsPlayVideo"));
    EXPECT_TRUE(loggedLine("ExpandFun"));
    bridge->ShowScreenAds();
    EXPECT_TRUE(loggedLine("ShowScreenAds")) << "the exception is logged and cleared";
    // A pending exception would spoil this call, so its entry in the journal proves that the one
    // before was cleared.
    bridge->MoreGame();
    EXPECT_NE(journal().find("MoreGame"), std::string::npos) << "and the next call gets through";
}

TEST_F(BridgeJvmTest, TheSdksAnswersArriveThroughTheExportedNatives)
{
    std::filesystem::path saves = std::filesystem::temp_directory_path() / ("bridge-jvm-" + std::to_string(::getpid()));
    std::filesystem::create_directories(saves);
    // Set before the login below, since a login chooses the account's saves and these belong in a
    // folder of this test's own.
    engine::FileUtils::instance().setWritablePath(saves.string());
    int logins = 0, failures = 0;
    // The observers capture local counters by reference, so they must be removed before this
    // function ends; `this` is the key by which both are removed together.
    engine::Notifications::instance().addObserver(this, "NotFinishLogin", [&] { ++logins; });
    engine::Notifications::instance().addObserver(this, "Not_Video_Play_Failure", [&] { ++failures; });

    // The platform has to be reported first, because a login is accepted on the account platform
    // and refused on platform 0.
    EXPECT_TRUE(JniHelper::callStaticVoidMethod(kSdk, "reportPlatform", 4));
    EXPECT_EQ(SDKMgr::instance()->getPlatfrom(), EPlatfrom_AccountLogin);
    const std::string account = "\xE8\xB4\xA6\xE5\x8F\xB7-\xEA\xB3\x84\xEC\xA0\x95";
    EXPECT_TRUE(JniHelper::callStaticVoidMethod(kSdk, "answerLogin", account, 1));
    EXPECT_TRUE(SDKMgr::instance()->getIsLogin());
    EXPECT_EQ(logins, 1);
    // The sink has gathered every line since SetUp, so this covers the login as well as the report
    // before it.
    for (const auto& line : logged)
        EXPECT_EQ(line.find(account), std::string::npos) << "the account is never logged: " << line;

    EXPECT_TRUE(JniHelper::callStaticVoidMethod(kSdk, "answerVideo", 0));
    EXPECT_EQ(failures, 1);
    // State 1 is a change that succeeded. On the account platform it ends the login until the next
    // account answers.
    EXPECT_TRUE(JniHelper::callStaticVoidMethod(kSdk, "answerAccountChange", 1));
    EXPECT_FALSE(SDKMgr::instance()->getIsLogin()) << "the new account has not logged in yet";

    engine::Notifications::instance().removeAllObservers(this);
    std::filesystem::remove_all(saves);
}

} // namespace
