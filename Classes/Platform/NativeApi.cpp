// The answers of the platform's Java side, exported under the names its class com/vuq/sdk/NativeApi binds.
// The platform calls them on the engine thread, so they reach the bridge directly.
#include "Jni/JniHelper.h"
#include "Platform/SDKMgr.h"

extern "C" {

JNIEXPORT void JNICALL Java_com_vuq_sdk_NativeApi_SetPlatfrom(JNIEnv*, jobject, jint code)
{
    SDKMgr::instance()->setPlatfrom(code);
}

JNIEXPORT void JNICALL Java_com_vuq_sdk_NativeApi_LoginCallBack(JNIEnv* env, jobject, jstring text, jint state)
{
    SDKMgr::instance()->LoginCallback(engine::JniHelper::jstring2string(env, text), state);
}

JNIEXPORT void JNICALL Java_com_vuq_sdk_NativeApi_LogoutCallback(JNIEnv*, jobject, jint state)
{
    SDKMgr::instance()->LogoutCallback(state);
}

JNIEXPORT void JNICALL Java_com_vuq_sdk_NativeApi_ChangeAccountCallback(JNIEnv*, jobject, jint state)
{
    SDKMgr::instance()->ChangeAccountCallback(state);
}

JNIEXPORT void JNICALL Java_com_vuq_sdk_NativeApi_PlayVideoCallBack(JNIEnv*, jobject, jint state)
{
    SDKMgr::instance()->PlayVideoCallback(state);
}

} // extern "C"
