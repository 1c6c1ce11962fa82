/*
 * Forwards each operation to a static Java method of the same name through JniHelper. Void calls
 * expect no answer; the others get an optional, and an empty one turns into a default here.
 * Version, version code and device id are kept in the base class's fields. Rating, score reports
 * and the game center are not overridden, so they stay the base's empty operations.
 */
#include "Platform/SDKForAndroid.h"

#include "Jni/JniHelper.h"

using engine::JniHelper;

namespace {
void callVoid(const char* method)
{
    JniHelper::callStaticVoidMethod(SDKForAndroid::kJavaClass, method);
}

void callVoid(const char* method, const std::string& text)
{
    JniHelper::callStaticVoidMethod(SDKForAndroid::kJavaClass, method, text);
}

std::string text(const char* cText)
{
    // Building a std::string from a null pointer is undefined, so null becomes an empty text
    // before it goes to Java.
    return cText ? std::string(cText) : std::string();
}
} // namespace

void SDKForAndroid::Init()
{
    callVoid("Init");
}

void SDKForAndroid::Register()
{
    callVoid("Register");
}

void SDKForAndroid::Login(const std::string& kind)
{
    callVoid("Login", kind);
}

void SDKForAndroid::Logout()
{
    callVoid("Logout");
}

void SDKForAndroid::ChangeAccount()
{
    callVoid("ChangeAccount");
}

std::string SDKForAndroid::GetVersion()
{
    // A failed call leaves "NA" in place, so the caller gets "NA" and the next call asks Java
    // again.
    if (version == kNotAnswered)
        if (auto answer = JniHelper::callStaticStringMethod(kJavaClass, "GetVersion"))
            version = *answer;
    return version;
}

int SDKForAndroid::GetVersionCode()
{
    // An answer of 0 looks the same as no answer, so Java is asked again next time.
    if (versionCode == 0)
        if (auto answer = JniHelper::callStaticIntMethod(kJavaClass, "GetVersionCode"))
            versionCode = *answer;
    return versionCode;
}

std::string SDKForAndroid::GetDeviceId()
{
    if (deviceId == kNotAnswered)
        if (auto answer = JniHelper::callStaticStringMethod(kJavaClass, "GetDeviceId"))
            deviceId = *answer;
    return deviceId;
}

std::string SDKForAndroid::GatCaptureImgPath()
{
    return JniHelper::callStaticStringMethod(kJavaClass, "GatCaptureImgPath").value_or(std::string());
}

void SDKForAndroid::FlushCapturePicture(const char* path)
{
    callVoid("FlushCapturePicture", text(path));
}

std::string SDKForAndroid::GetPreLanguage()
{
    // The SDKBase:: qualifier reaches the base's "zh-Han"; a plain call would be virtual and
    // recurse into this method.
    return JniHelper::callStaticStringMethod(kJavaClass, "GetPreLanguage").value_or(SDKBase::GetPreLanguage());
}

void SDKForAndroid::MoreGame()
{
    callVoid("MoreGame");
}

void SDKForAndroid::Share(const char* shareText, int kind)
{
    JniHelper::callStaticVoidMethod(kJavaClass, "Share", text(shareText), kind);
}

bool SDKForAndroid::IsPlayVideo()
{
    return JniHelper::callStaticIntMethod(kJavaClass, "IsPlayVideo").value_or(0) != 0;
}

void SDKForAndroid::ShowScreenAds()
{
    callVoid("ShowScreenAds");
}

void SDKForAndroid::PlayVideo()
{
    callVoid("PlayVideo");
}

void SDKForAndroid::ExpandFun(const std::string& extension)
{
    callVoid("ExpandFun", extension);
}
