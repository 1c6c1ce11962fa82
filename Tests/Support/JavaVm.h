#pragma once

// The Java virtual machine of a test program. Java allows one per process, so a program starts it once,
// from a global test environment, and includes this header in one file only.

#include <gtest/gtest.h>
#include <jni.h>

#include <iterator>
#include <string>

// The virtual machine keeps its own bookkeeping until the process ends.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libjvm.so\n";
}

namespace javatest {

// Starts the machine with `classPath` as its class path; call it inside ASSERT_NO_FATAL_FAILURE.
// -Xcheck:jni stops the process on misuse, such as a call made while an exception is pending.
inline void startJavaVm(const std::string& classPath, JavaVM*& vm, JNIEnv*& env)
{
    std::string classPathOption = "-Djava.class.path=" + classPath;
    JavaVMOption options[] = {{const_cast<char*>(classPathOption.c_str()), nullptr},
        {const_cast<char*>("-Xcheck:jni"), nullptr}, {const_cast<char*>("-Xrs"), nullptr}};
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = static_cast<jint>(std::size(options));
    args.options = options;
    ASSERT_EQ(JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args), JNI_OK);
}

} // namespace javatest
