#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

class Ref;

// Shared by a Ref and its weak handles; outlives the object while a handle points at it.
struct WeakControl {
    Ref* target = nullptr;
    int handles = 0;
};

// A reference-counted object. It starts with one reference; autorelease() hands that one to the pool,
// which drops it when the step ends. Dropping the last reference destroys at once.
class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain() { ++references; }
    void release();
    Ref* autorelease();
    int getReferenceCount() const { return references; }

    WeakControl* weakControl();

private:
    int references = 1;
    WeakControl* weak = nullptr;
};

// Holds the references handed over by autorelease() until drain().
class AutoreleasePool {
public:
    static AutoreleasePool& instance();
    void add(Ref* object) { objects.push_back(object); }
    void drain();
    bool contains(const Ref* object) const;

private:
    std::vector<Ref*> objects;
};

// An owning handle: retains what it points at.
template <class T> class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* p)
        : ptr(p)
    {
        if (ptr)
            ptr->retain();
    }
    RefPtr(const RefPtr& o)
        : RefPtr(o.ptr)
    { }
    RefPtr(RefPtr&& o) noexcept
        : ptr(std::exchange(o.ptr, nullptr))
    { }
    ~RefPtr() { reset(); }
    RefPtr& operator=(RefPtr o) noexcept
    {
        std::swap(ptr, o.ptr);
        return *this;
    }
    void reset()
    {
        if (auto* p = std::exchange(ptr, nullptr))
            p->release();
    }
    T* get() const { return ptr; }
    T* operator->() const { return ptr; }
    T& operator*() const { return *ptr; }
    explicit operator bool() const { return ptr != nullptr; }
    bool operator==(const RefPtr& o) const { return ptr == o.ptr; }

private:
    T* ptr = nullptr;
};

// Lets go of one weak handle's share of a control block, deleting it when the object and every handle are gone.
void dropWeakHandle(WeakControl* control);

// A weak handle: reads as null once the object is destroyed.
template <class T> class WeakPtr {
public:
    WeakPtr() = default;
    WeakPtr(T* p) { assign(p); }
    WeakPtr(const WeakPtr& o)
        : control(o.control)
        , typed(o.typed)
    {
        if (control)
            ++control->handles;
    }
    ~WeakPtr() { drop(); }
    WeakPtr& operator=(const WeakPtr& o)
    {
        if (this != &o) {
            drop();
            control = o.control;
            typed = o.typed;
            if (control)
                ++control->handles;
        }
        return *this;
    }
    WeakPtr& operator=(T* p)
    {
        drop();
        assign(p);
        return *this;
    }
    T* get() const { return control && control->target ? typed : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { drop(); }

private:
    void assign(T* p)
    {
        if (!p)
            return;
        control = static_cast<Ref*>(p)->weakControl();
        typed = p;
        ++control->handles;
    }
    void drop()
    {
        if (control)
            dropWeakHandle(control);
        control = nullptr;
        typed = nullptr;
    }

    WeakControl* control = nullptr;
    T* typed = nullptr;
};

// Allocates, hands the first reference to the pool and returns the object.
template <class T, class... Args> T* make(Args&&... args)
{
    T* object = new T(std::forward<Args>(args)...);
    object->autorelease();
    return object;
}

} // namespace engine
