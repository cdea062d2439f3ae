// Component: behaviour attached to a GameObject. The engine calls the lifecycle
// hooks in the frame order described in the architecture notes:
//   Awake, OnEnable (at creation, when active) -> Start (once, before the first Update,
//   only while enabled) -> FixedUpdate / Update / LateUpdate every frame while enabled
//   -> OnDisable, OnDestroy.
// Derive from Behaviour<T> (below) so the component can be deep-copied.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Signal.h"

namespace velmora {

class Engine;
class GameObject;
class Scene;
class Transform;
struct Time;
class Collider;
struct Collision;
class ReferenceMap;

class Component : public Object {
public:
    Component() = default;
    // A copy starts fresh: not attached, not awoken, no subscriptions; it keeps `enabled`.
    Component(const Component& other);
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    Scene& scene() const;
    Engine& engine() const;
    const Time& time() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Timed routines owned by this component (stopped when it is destroyed or its object deactivated).
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineHandle handle) const;

    // Subscribes to an event for the component's lifetime.
    template <class... A, class F>
    void Listen(Event<A...>& event, F&& handler) {
        subscriptions_.push_back(event.Subscribe(std::forward<F>(handler)));
    }
    template <class... A, class C, class R, class... P>
    void Listen(Event<A...>& event, C* target, R (C::*method)(P...)) {
        subscriptions_.push_back(event.Subscribe(target, method));
    }
    template <class... A, class F>
    void Listen(Sink<A...> sink, F&& handler) {
        subscriptions_.push_back(sink.Subscribe(std::forward<F>(handler)));
    }
    template <class... A, class C, class R, class... P>
    void Listen(Sink<A...> sink, C* target, R (C::*method)(P...)) {
        subscriptions_.push_back(sink.Subscribe(target, method));
    }
    void StopListening() { subscriptions_.clear(); }

    // Lifecycle.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // A component that doesn't override one of these is marked the first time the base
    // runs, and the scene stops calling it: most interface components have no per-frame work.
    virtual void FixedUpdate() { noFixedUpdate_ = true; }
    virtual void Update() { noUpdate_ = true; }
    virtual void LateUpdate() { noLateUpdate_ = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Physics, delivered after the step that found them.
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}

    // Application state.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}

    // Animation: a named event from an animator on this object; root motion each frame.
    virtual void OnAnimationEvent(std::string_view /*name*/) {}
    virtual void OnAnimatorMove() {}

    // Deep copy support: Behaviour<T> implements Clone with T's copy constructor.
    virtual std::unique_ptr<Component> Clone() const = 0;
    // After a deep copy: point handles that referred inside the original hierarchy at the copies.
    virtual void RemapReferences(const ReferenceMap&) {}

private:
    friend class GameObject;
    friend class Scene;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;            // OnEnable has run and OnDisable has not
    bool pendingLifecycle_ = false;  // built inside a BuildScope, Awake not yet called
    bool pendingStart_ = false;
    bool destroyQueued_ = false;
    bool noFixedUpdate_ = false, noUpdate_ = false, noLateUpdate_ = false;
    std::vector<Subscription> subscriptions_;
};

// Base for concrete components: Clone() through the copy constructor. `Base` is another
// abstract component a family shares (the interface's Graphic, Selectable).
template <class T, class Base = Component>
class Behaviour : public Base {
public:
    std::unique_ptr<Component> Clone() const override {
        if constexpr (std::is_copy_constructible_v<T>) {
            return std::make_unique<T>(static_cast<const T&>(*this));
        } else {
            static_assert(std::is_copy_constructible_v<T>,
                          "This component can't be copied: give it a copy constructor or override Clone()");
            return nullptr;
        }
    }
};

// Maps objects of an original hierarchy to their copies while deep copying.
class ReferenceMap {
public:
    void Add(const Object* original, Object* copy) { pairs_.push_back({original->id(), copy}); }
    Object* Find(ObjectId original) const {
        for (const auto& p : pairs_)
            if (p.first == original) return p.second;
        return nullptr;
    }
    // Points h at the copy if it referred inside the copied hierarchy; otherwise leaves it.
    template <class T>
    void Remap(Handle<T>& h) const {
        if (Object* o = Find(h.id())) h = Handle<T>(static_cast<T*>(o));
    }

private:
    std::vector<std::pair<ObjectId, Object*>> pairs_;
};

}  // namespace velmora

#include "engine/GameObject.h"

namespace velmora {

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}

}  // namespace velmora
