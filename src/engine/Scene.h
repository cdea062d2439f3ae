// Scene: owns the game objects of one loaded scene and runs their components'
// lifecycle. The Engine holds the current scene and drives its frame phases.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/EngineMath.h"
#include "engine/Component.h"
#include "engine/GameObject.h"

namespace velmora {

class Component;
class Engine;

class Scene {
public:
    Scene(Engine& engine, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    Engine& engine() const { return *engine_; }

    // What the loader handed to this scene (Engine::LoadScene's setup): the scene's builder
    // reads it to know what to build, e.g. the level a level scene plays. Null when the
    // scene was loaded without one, or with a value of another type.
    template <class T>
    const T* setup() const {
        return std::any_cast<T>(&setup_);
    }
    void SetSetup(std::any setup) { setup_ = std::move(setup); }

    GameObject* CreateObject(std::string name = "GameObject", Transform* parent = nullptr);

    // Deferred to the end of the frame, or until `delay` seconds of game time have passed.
    // Destroying an object destroys its children.
    void Destroy(GameObject* object, float delay = 0.0f);
    void Destroy(Component* component, float delay = 0.0f);

    // Builds a registered template. Returns null (with a logged error) if the path is unknown.
    GameObject* Instantiate(std::string_view templatePath, const Vec3& position = Vec3(0.0f),
                            const Quat& rotation = QuatIdentity(), Transform* parent = nullptr);
    // Deep copy of an object and its children. References inside the copied hierarchy point
    // at the copies; references outside stay as they were.
    GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
    GameObject* Instantiate(const GameObject& original, const Vec3& position, const Quat& rotation,
                            Transform* parent = nullptr);

    // Active objects only, like the game expects.
    GameObject* Find(std::string_view name) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    // Both look in an index by type that the scene keeps up as components come and go, so
    // a per-frame lookup costs a hash and a walk over the matching components only.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Component* c : ComponentsOfType(typeid(T), &IsA<T>))
            if (includeInactive || c->gameObject().activeInHierarchy()) return As<T>(c);
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Component* c : ComponentsOfType(typeid(T), &IsA<T>))
            if (includeInactive || c->gameObject().activeInHierarchy()) out.push_back(As<T>(c));
        return out;
    }

    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    size_t componentCount() const { return components_.size(); }

    // While a BuildScope is open, new components wait for their Awake/OnEnable until the
    // scope closes, so a template or scene builder can set their fields first.
    class BuildScope {
    public:
        explicit BuildScope(Scene& s) : scene_(s) { ++scene_.buildDepth_; }
        ~BuildScope() { scene_.EndBuild(); }
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        Scene& scene_;
    };
    bool building() const { return buildDepth_ > 0; }

    // Frame phases, called by the Engine.
    void RunPendingStarts();
    void FixedUpdate();
    void Update();
    void LateUpdate();
    void ProcessDestroys();
    void BroadcastApplicationPause(bool paused);
    void BroadcastApplicationFocus(bool focused);

    // Used by GameObject/Component for lifecycle bookkeeping.
    void OnComponentAttached(Component& c);
    void Activate(Component& c);    // Awake if needed, then OnEnable if enabled
    void Deactivate(Component& c);  // OnDisable if live; routines stop
    void ApplyEnabled(Component& c);

    // Moves persistent root objects (and their children) into another scene.
    void TransferPersistentTo(Scene& other);

private:
    friend class GameObject;
    void EndBuild();
    void DestroyNow(GameObject& object);
    void DestroyNow(Component& c);
    void CloneInto(const GameObject& original, Transform* parent, ReferenceMap& map,
                   std::vector<GameObject*>& created);

    using TypeTest = bool (*)(const Component*);
    template <class T>
    static bool IsA(const Component* c) {
        return dynamic_cast<const T*>(c) != nullptr;
    }
    template <class T>
    static T* As(Component* c) {
        if constexpr (std::is_base_of_v<Component, T>) {
            return static_cast<T*>(c);
        } else {
            return dynamic_cast<T*>(c);
        }
    }
    // Live components that pass `test`, in creation order. Built on the first lookup of a
    // type, then kept up by IndexAdd/IndexRemove.
    const std::vector<Component*>& ComponentsOfType(std::type_index type, TypeTest test) const;
    void IndexAdd(Component* c);
    void IndexRemove(Component* c);
    void RunPhase(std::vector<Component*>& list, void (Component::*hook)(), bool Component::*done);

    struct TypeEntry {
        TypeTest test;
        std::vector<Component*> members;
    };

    struct DelayedDestroy {
        Handle<Object> target;
        bool isObject;
        double at;
    };

    Engine* engine_;
    std::string name_;
    std::any setup_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;  // creation order; null slots are compacted each frame
    // The components each per-frame hook still runs for, in creation order: one that turns
    // out to have no work of that kind leaves its list after its first call.
    std::vector<Component*> fixedUpdaters_, updaters_, lateUpdaters_;
    bool phasesDirty_ = false;
    std::vector<Component*> pendingStarts_;
    std::vector<Component*> pendingLifecycle_;
    std::vector<GameObject*> destroyObjects_;
    std::vector<Component*> destroyComponents_;
    std::vector<DelayedDestroy> delayed_;
    int buildDepth_ = 0;
    bool componentsDirty_ = false;
    bool tearingDown_ = false;
    mutable std::unordered_map<std::type_index, TypeEntry> typeIndex_;
};

}  // namespace velmora
