// Object: the base of everything a scene owns (game objects and components).
// Each object holds a slot in a process-wide handle table; a Handle<T> remembers
// the slot and its generation, so it reads as null once the object is gone.
#pragma once

#include <cstdint>
#include <string>

namespace velmora {

struct ObjectId {
    uint32_t index = 0;  // 0 is never a live slot
    uint32_t generation = 0;
    bool operator==(const ObjectId&) const = default;
};

class Object {
public:
    Object();
    Object(const Object&);  // a copy is a new object with a fresh slot
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId id() const { return id_; }

    // Looks up a live object by id; null when it has been destroyed.
    static Object* Resolve(ObjectId id);
    // Number of live objects in the process (for leak checks in tests).
    static size_t LiveCount();

private:
    ObjectId id_;
};

// A weak reference to an object or component. Reads as null once the target is destroyed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : id_(target ? static_cast<const Object*>(target)->id() : ObjectId{}) {}

    T* Get() const { return static_cast<T*>(Object::Resolve(id_)); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& o) const { return id_ == o.id_; }
    bool operator==(const T* p) const { return Get() == p; }

    ObjectId id() const { return id_; }
    void Reset() { id_ = {}; }

private:
    ObjectId id_{};
};

}  // namespace velmora
