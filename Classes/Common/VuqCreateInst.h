#pragma once

#include <utility>

namespace vuq {

// The one creation operation of every form, scene, control, obstacle and panel: `T::createInst(args...)`
// constructs a T, runs its virtual `init`, and hands back an object that the engine's pool holds until the
// step ends, or null when `init` refused (the object is then destroyed at once). A class takes it by
// deriving from `Creatable<T, Base>` in place of `Base`; the constructors of Base come along.
template <class T, class Base> class Creatable : public Base {
public:
    using Base::Base;

    template <class... Args> static T* createInst(Args&&... args)
    {
        T* object = new T(std::forward<Args>(args)...);
        if (!object->init()) {
            object->release();
            return nullptr;
        }
        object->autorelease();
        return object;
    }
};

} // namespace vuq
