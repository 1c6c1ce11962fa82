#pragma once

#include <jni.h>

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

// A static method found by name and signature, with the environment it was found in.
// The class is a local reference; release() lets go of it.
struct JniMethodInfo {
    JNIEnv* env = nullptr;
    jclass classID = nullptr;
    jmethodID methodID = nullptr;

    void release();
};

// Calls into Java through the virtual machine that the platform hands over. The engine never starts a
// virtual machine of its own. Lookups that fail are logged and answer false or nothing, never leaving a
// Java exception pending; every local reference made here is released.
class JniHelper {
public:
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();
    // The calling thread's environment, attaching the thread first when it is not yet known to Java
    // (it is detached again when the thread ends). Null without a virtual machine.
    static JNIEnv* getEnv();

    // Classes are then found through this loader (a global reference is kept), as threads started by native
    // code see only the system classes otherwise. Null goes back to the environment's own lookup.
    static void setClassLoader(jobject loader);

    static bool getStaticMethodInfo(
        JniMethodInfo& info, const char* className, const char* methodName, const char* signature);

    // Converts through UTF-16, so that any text survives (not the virtual machine's modified UTF-8).
    static std::string jstring2string(JNIEnv* env, jstring text);
    static std::string jstring2string(jstring text) { return jstring2string(getEnv(), text); }
    // A new local reference, or null when the virtual machine is out of memory.
    static jstring newString(JNIEnv* env, const std::string& text);

    // Logs and clears a pending exception; true when there was one.
    static bool clearException(JNIEnv* env, const char* during);

    // Static calls with text, int and bool arguments; the signature follows from the argument types.
    // The result is empty (false for void) when the method is not there or throws.
    template <class... Args> static bool callStaticVoidMethod(const char* className, const char* method, Args... args)
    {
        return call<void>(className, method, args...).has_value();
    }
    template <class... Args>
    static std::optional<int> callStaticIntMethod(const char* className, const char* method, Args... args)
    {
        return call<int>(className, method, args...);
    }
    template <class... Args>
    static std::optional<bool> callStaticBooleanMethod(const char* className, const char* method, Args... args)
    {
        return call<bool>(className, method, args...);
    }
    // A null answer reads as an empty text.
    template <class... Args>
    static std::optional<std::string> callStaticStringMethod(const char* className, const char* method, Args... args)
    {
        return call<std::string>(className, method, args...);
    }

    // The signature of a static method taking `Args` and giving `Result`, e.g. "(Ljava/lang/String;I)V".
    template <class Result, class... Args> static std::string signatureOf()
    {
        return "(" + (std::string() + ... + typeCode<Args>()) + ")" + typeCode<Result>();
    }

private:
    // Local references made for arguments, released when the call is over.
    struct LocalFrame {
        JNIEnv* env = nullptr;
        std::vector<jobject> refs;
        ~LocalFrame();
    };

    template <class T>
    static constexpr bool isText
        = std::is_same_v<std::decay_t<T>,
              const char*> || std::is_same_v<std::decay_t<T>, char*> || std::is_same_v<std::decay_t<T>, std::string>;

    template <class T> static const char* typeCode()
    {
        using U = std::decay_t<T>;
        static_assert(std::is_void_v<U> || std::is_same_v<U, bool> || std::is_same_v<U, int> || isText<U>,
            "Java calls take and give text, int and bool");
        if constexpr (std::is_void_v<U>)
            return "V";
        else if constexpr (std::is_same_v<U, bool>)
            return "Z";
        else if constexpr (std::is_same_v<U, int>)
            return "I";
        else
            return "Ljava/lang/String;";
    }

    template <class T> static auto toJava(LocalFrame& frame, const T& value)
    {
        using U = std::decay_t<T>;
        if constexpr (std::is_same_v<U, bool>) {
            return static_cast<jboolean>(value ? JNI_TRUE : JNI_FALSE);
        } else if constexpr (std::is_same_v<U, int>) {
            return static_cast<jint>(value);
        } else {
            jstring text;
            if constexpr (std::is_same_v<U, std::string>)
                text = newString(frame.env, value);
            else
                text = newString(frame.env, value ? std::string(value) : std::string());
            frame.refs.push_back(text);
            return text;
        }
    }

    template <class Result> using Answer = std::optional<std::conditional_t<std::is_void_v<Result>, bool, Result>>;

    template <class Result, class... Args>
    static Answer<Result> call(const char* className, const char* method, const Args&... args)
    {
        JniMethodInfo info;
        if (!getStaticMethodInfo(info, className, method, signatureOf<Result, Args...>().c_str()))
            return std::nullopt;
        JNIEnv* env = info.env;
        LocalFrame frame{env, {}};
        frame.refs.push_back(info.classID);
        Answer<Result> result;
        if constexpr (std::is_void_v<Result>) {
            env->CallStaticVoidMethod(info.classID, info.methodID, toJava(frame, args)...);
            result = true;
        } else if constexpr (std::is_same_v<Result, bool>) {
            result = env->CallStaticBooleanMethod(info.classID, info.methodID, toJava(frame, args)...) != JNI_FALSE;
        } else if constexpr (std::is_same_v<Result, int>) {
            result = static_cast<int>(env->CallStaticIntMethod(info.classID, info.methodID, toJava(frame, args)...));
        } else {
            jobject answer = env->CallStaticObjectMethod(info.classID, info.methodID, toJava(frame, args)...);
            frame.refs.push_back(answer);
            // Nothing may be asked of Java while its exception is pending.
            if (!env->ExceptionCheck())
                result = jstring2string(env, static_cast<jstring>(answer));
        }
        if (clearException(env, method))
            result.reset();
        return result;
    }
};

} // namespace engine
