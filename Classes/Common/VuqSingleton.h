#pragma once

#include "Core/Log.h"

#include <cstdlib>

namespace vuq {

// The base of services that need nothing from the engine's reference counting.
class SingletonBase { };

// One service object per class, made on first use and deleted by release(). The services are reached
// only through instance(), from the engine thread, so there is no lock.
template <class T, class Base = SingletonBase> class Singleton : public Base {
public:
    static T* instance()
    {
        if (!sm_pInst)
            sm_pInst = new T();
        return sm_pInst;
    }

    // The pointer is cleared only after the destructor has run, so a service torn down by its own
    // release still reads as itself to what its destructor calls.
    static void release()
    {
        if (!sm_pInst)
            return;
        delete sm_pInst;
        sm_pInst = nullptr;
    }

    static bool exists() { return sm_pInst != nullptr; }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    // A second object of a service class is a programming error that no caller could recover from.
    Singleton()
    {
        if (sm_pInst != nullptr) {
            engine::logAssert(false, "sm_pInst == 0");
            std::abort();
        }
    }
    virtual ~Singleton() = default;

private:
    static inline T* sm_pInst = nullptr;
};

} // namespace vuq
