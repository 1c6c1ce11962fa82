/*
 * Finds static Java methods and converts text between Java strings and UTF-8 for native code. A
 * lookup takes its environment from getEnv(), then its class from the installed loader or, without
 * one, from JNI's own search. The machine and the loader are shared by the whole process, while
 * the note that a thread was attached belongs to that thread. setJavaVM() drops the loader, so it
 * has to come before setClassLoader(), which itself needs the machine.
 */
#include "Jni/JniHelper.h"

#include "Core/Log.h"
#include "Jni/Utf16.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<JavaVM*> javaVM{nullptr};
jobject classLoader = nullptr;
jmethodID loadClassMethod = nullptr;

// Detaches a thread that getEnv() attached, when the thread ends.
struct Attachment {
    bool attached = false;
    ~Attachment()
    {
        if (JavaVM* vm = javaVM.load(); attached && vm)
            vm->DetachCurrentThread();
    }
};
// Set only where getEnv() attaches, so a thread that Java already knew is never detached from
// here.
thread_local Attachment attachment;

// Gives a local reference that the caller releases. A failed search leaves its Java exception
// pending, and getStaticMethodInfo() clears it.
jclass findClass(JNIEnv* env, const char* className)
{
    if (!classLoader)
        return env->FindClass(className);
    // The loader wants the dotted binary name.
    std::string dotted = className;
    // JNI's "java/lang/String" becomes "java.lang.String".
    for (char& c : dotted)
        if (c == '/')
            c = '.';
    jstring name = JniHelper::newString(env, dotted);
    auto found = static_cast<jclass>(env->CallObjectMethod(classLoader, loadClassMethod, name));
    env->DeleteLocalRef(name);
    return found;
}

} // namespace

void JniMethodInfo::release()
{
    if (env && classID)
        env->DeleteLocalRef(classID);
    classID = nullptr;
}

JniHelper::LocalFrame::~LocalFrame()
{
    for (jobject ref : refs)
        if (ref)
            env->DeleteLocalRef(ref);
}

void JniHelper::setJavaVM(JavaVM* vm)
{
    javaVM = vm;
    // A loader belongs to the machine that made it.
    classLoader = nullptr;
    loadClassMethod = nullptr;
}

JavaVM* JniHelper::getJavaVM()
{
    return javaVM;
}

JNIEnv* JniHelper::getEnv()
{
    JavaVM* vm = javaVM;
    if (!vm)
        return nullptr;
    JNIEnv* env = nullptr;
    jint state = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (state == JNI_OK)
        return env;
    if (state != JNI_EDETACHED) {
        log("JniHelper: this Java does not offer JNI 1.6");
        return nullptr;
    }
#ifdef __ANDROID__
    // Android's jni.h declares this parameter as JNIEnv**, the desktop one as void**.
    jint attached = vm->AttachCurrentThread(&env, nullptr);
#else
    jint attached = vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr);
#endif
    if (attached != JNI_OK) {
        log("JniHelper: cannot attach the thread to Java");
        return nullptr;
    }
    attachment.attached = true;
    return env;
}

void JniHelper::setClassLoader(jobject loader)
{
    JNIEnv* env = getEnv();
    if (!env)
        return;
    if (classLoader)
        env->DeleteGlobalRef(classLoader);
    classLoader = nullptr;
    loadClassMethod = nullptr;
    if (!loader)
        return;
    jclass loaderClass = env->FindClass("java/lang/ClassLoader");
    jmethodID method
        = loaderClass ? env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;") : nullptr;
    // The method ID outlives this reference: it stays valid as long as the class is loaded, and
    // the loader kept below sees to that.
    if (loaderClass)
        env->DeleteLocalRef(loaderClass);
    // The exception check stands first so that it runs even when the method is null; otherwise a
    // failed lookup would leave its exception pending.
    if (clearException(env, "ClassLoader.loadClass") || !method)
        return;
    classLoader = env->NewGlobalRef(loader);
    loadClassMethod = method;
}

bool JniHelper::getStaticMethodInfo(
    JniMethodInfo& info, const char* className, const char* methodName, const char* signature)
{
    // Emptied first, so that after a failure release() finds nothing to delete.
    info = {};
    JNIEnv* env = getEnv();
    if (!env || !className || !methodName || !signature)
        return false;
    jclass found = findClass(env, className);
    if (clearException(env, className) || !found) {
        log("Java class %s not found", className);
        if (found)
            env->DeleteLocalRef(found);
        return false;
    }
    jmethodID method = env->GetStaticMethodID(found, methodName, signature);
    if (clearException(env, methodName) || !method) {
        log("Java method %s.%s%s not found", className, methodName, signature);
        env->DeleteLocalRef(found);
        return false;
    }
    // The class reference now belongs to info, to be let go by release() or by the caller's frame.
    info = {env, found, method};
    return true;
}

std::string JniHelper::jstring2string(JNIEnv* env, jstring text)
{
    if (!env || !text)
        return {};
    // Counts UTF-16 units, not characters: one emoji outside the basic plane counts as 2.
    jsize length = env->GetStringLength(text);
    std::u16string units(static_cast<size_t>(length), u'\0');
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    if (clearException(env, "reading a Java string"))
        return {};
    return utf16ToUtf8(units);
}

jstring JniHelper::newString(JNIEnv* env, const std::string& text)
{
    if (!env)
        return nullptr;
    std::u16string units = utf8ToUtf16(text);
    jstring made = env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
    clearException(env, "making a Java string");
    return made;
}

bool JniHelper::clearException(JNIEnv* env, const char* during)
{
    if (!env || !env->ExceptionCheck())
        return false;
    log("Java exception during %s", during ? during : "a call");
    env->ExceptionDescribe();
    env->ExceptionClear();
    return true;
}

} // namespace engine
