// Java loads the shared library on a phone. From then on the platform SDK is reached through it.
#include "Jni/JniHelper.h"

namespace {
constexpr const char* kCallbackClass = "com/vuq/sdk/NativeApi";

// Threads the engine starts see only the system's classes, so the SDK's classes are found through the
// loader of the class that loaded us.
void keepTheGamesClassLoader(JNIEnv* env)
{
    jclass callbacks = env->FindClass(kCallbackClass);
    if (engine::JniHelper::clearException(env, kCallbackClass) || !callbacks)
        return;
    jclass classClass = env->GetObjectClass(callbacks);
    jmethodID getLoader = env->GetMethodID(classClass, "getClassLoader", "()Ljava/lang/ClassLoader;");
    jobject loader = getLoader ? env->CallObjectMethod(callbacks, getLoader) : nullptr;
    if (!engine::JniHelper::clearException(env, "getClassLoader") && loader)
        engine::JniHelper::setClassLoader(loader);
    if (loader)
        env->DeleteLocalRef(loader);
    env->DeleteLocalRef(classClass);
    env->DeleteLocalRef(callbacks);
}
} // namespace

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*)
{
    engine::JniHelper::setJavaVM(vm);
    if (JNIEnv* env = engine::JniHelper::getEnv())
        keepTheGamesClassLoader(env);
    return JNI_VERSION_1_6;
}
