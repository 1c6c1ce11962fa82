#include "StandInSdk.h"
#include "SdkBridgeTest.h"

#include "Core/Director.h"
#include "Data/SaveManager.h"
#include "Platform/SDKMgr.h"
#include "Scene/Scene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// A bridge with the stand-in behind it.
class StandInSdkTest : public sdktest::SdkBridgeTest {
protected:
    StandInSdkTest()
        : SdkBridgeTest("stand-in-sdk")
    { }
    // The base is set up before the test begins listening to the bridge.
    void SetUp() override
    {
        SdkBridgeTest::SetUp();
        listenToTheBridge();
    }
    host::StandInSdk* install(int platform)
    {
        host::installStandInSdk(saves.string(), "ko", platform);
        return dynamic_cast<host::StandInSdk*>(SDKMgr::instance()->sdk());
    }
};

TEST_F(StandInSdkTest, LoginIsAnsweredAStepLaterWithTheAccountOfTheMoment)
{
    host::StandInSdk* sdk = install(4);
    ASSERT_NE(sdk, nullptr);
    EXPECT_EQ(SDKMgr::instance()->getPlatfrom(), EPlatfrom_AccountLogin);
    SDKMgr::instance()->Login("QQ");
    EXPECT_FALSE(SDKMgr::instance()->getIsLogin()) << "the answer is not given inside the call";
    step();
    EXPECT_TRUE(SDKMgr::instance()->getIsLogin());
    // Compares the whole list, so an extra or repeated message fails too.
    EXPECT_EQ(heard, std::vector<std::string>{"NotFinishLogin"});
    EXPECT_TRUE(SaveManager::instance()->hasAccountTable());

    // Leaves a value in the first account's save. After the change of account and a new login,
    // reading the same key must give the default of 0; a 70 would mean that the two accounts share
    // one table.
    SaveManager::instance()->SaveDataIntegerForKey("GameGold", 70);
    SDKMgr::instance()->ChangeAccount();
    step();
    EXPECT_EQ(sdk->account(), "player2");
    EXPECT_FALSE(SDKMgr::instance()->getIsLogin());
    SDKMgr::instance()->Login("WeiXin");
    step();
    EXPECT_EQ(SaveManager::instance()->GetDataIntegerForKey("GameGold", 0), 0) << "the second account has its own";
}

TEST_F(StandInSdkTest, LogoutEndsTheGameAndVideosSucceed)
{
    install(0);
    engine::Director::instance().runWithScene(engine::Scene::create());
    step();
    SDKMgr::instance()->PlayVideo();
    // The video's answer is allowed three steps, where the login's has to come within one.
    step(3);
    EXPECT_EQ(heard, std::vector<std::string>{"Not_Video_Play_Success"});
    EXPECT_TRUE(SDKMgr::instance()->IsPlayVideo());

    SDKMgr::instance()->Logout();
    EXPECT_FALSE(engine::Director::instance().isEnding()) << "this code asks first";
    // Gives the answer to the question Logout() raised. Only after this and one more step may the
    // game be ending.
    SDKMgr::instance()->LogoutBtnCallBack(0, nullptr);
    step();
    EXPECT_TRUE(engine::Director::instance().isEnding());
}

TEST_F(StandInSdkTest, SharedPictureLandsInTheSaveDirectory)
{
    host::StandInSdk* sdk = install(0);
    std::string capture = SDKMgr::instance()->GatCaptureImgPath();
    EXPECT_EQ(fs::path(capture).parent_path(), saves);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before Share() is given its path.
    std::ofstream(capture, std::ios::binary) << "picture";
    SDKMgr::instance()->Share(capture.c_str(), 1);
    ASSERT_FALSE(sdk->lastSharedPicture().empty());
    EXPECT_EQ(fs::path(sdk->lastSharedPicture()).parent_path(), saves);
    std::ifstream shared(sdk->lastSharedPicture(), std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::string bytes((std::istreambuf_iterator<char>(shared)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, "picture");
    EXPECT_EQ(SDKMgr::instance()->GetPreLanguage(), "ko");
}

} // namespace
