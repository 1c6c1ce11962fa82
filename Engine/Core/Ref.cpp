/*
 * Implements counted ownership, weak handles and the pool of pending releases. An object's control
 * block is made on first request, and whichever goes last, the object or its final handle, deletes
 * it.
 */
#include "Core/Ref.h"

#include "Core/Log.h"

#include <algorithm>

namespace engine {

Ref::~Ref()
{
    if (weak) {
        // Handles that remain read null from here on; the last of them frees the block in
        // dropWeakHandle.
        weak->target = nullptr;
        if (weak->handles == 0)
            delete weak;
    }
}

void Ref::release()
{
    if (references <= 0) {
        logAssert(false, "release of an object with no references");
        return;
    }
    if (--references == 0)
        delete this;
}

Ref* Ref::autorelease()
{
    AutoreleasePool::instance().add(this);
    return this;
}

WeakControl* Ref::weakControl()
{
    if (!weak)
        weak = new WeakControl{this, 0};
    return weak;
}

void dropWeakHandle(WeakControl* control)
{
    if (--control->handles == 0 && !control->target)
        delete control;
}

AutoreleasePool& AutoreleasePool::instance()
{
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::drain()
{
    // Releasing may destroy objects whose destructors autorelease more; those wait for the next drain.
    std::vector<Ref*> now;
    now.swap(objects);
    // An object added twice is released twice.
    for (Ref* object : now)
        object->release();
}

bool AutoreleasePool::contains(const Ref* object) const
{
    return std::find(objects.begin(), objects.end(), object) != objects.end();
}

} // namespace engine
