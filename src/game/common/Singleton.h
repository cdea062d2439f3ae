// Singleton<T>: base of the game's single-instance components.
//
// A non-persistent one becomes the instance when it wakes (the latest wins) and
// clears it when destroyed. A persistent one (isPersistant) becomes the instance
// only if there is none — otherwise its object destroys itself — and survives
// scene loads. OnSingletonCreate follows the registration; derived classes put
// their Awake work there.
#pragma once

#include "engine/Component.h"
#include "engine/Engine.h"

namespace velmora {

template <class T>
class Singleton : public Behaviour<T> {
public:
    bool isPersistant = false;

    // The live instance, or null.
    static T* instance() { return instance_.Get(); }

    // The live instance, or a new persistent one on its own object named `name`.
    static T& EnsurePersistent(Scene& scene, const char* name) {
        if (T* existing = instance()) return *existing;
        Scene::BuildScope build(scene);  // it wakes once it knows it is persistent
        T* made = scene.CreateObject(name)->template AddComponent<T>();
        made->isPersistant = true;
        return *made;
    }

    void Awake() final {
        T* self = static_cast<T*>(this);
        if (isPersistant) {
            if (T* existing = instance_.Get(); existing && existing != self) {
                this->scene().Destroy(&this->gameObject());
                return;
            }
            instance_ = Handle<T>(self);
            this->engine().DontDestroyOnLoad(&this->gameObject());
        } else {
            instance_ = Handle<T>(self);
        }
        OnSingletonCreate();
    }

    void OnDestroy() final {
        if (instance_.Get() == static_cast<T*>(this)) instance_.Reset();
        OnSingletonDestroy();
    }

protected:
    virtual void OnSingletonCreate() {}
    virtual void OnSingletonDestroy() {}

private:
    static inline Handle<T> instance_;
};

}  // namespace velmora
