/*
 * Owns a scene's objects and takes their components from attach through Awake, OnEnable, Start and
 * the per-frame hooks to OnDisable and OnDestroy. A new component enters the scene's lists at once
 * and is activated there, or when the outermost build scope closes; its Start waits for
 * RunPendingStarts, and the hooks skip it until then. Destroy only queues, and ProcessDestroys
 * does the freeing. Because hooks can change the lists being walked, walks go by index, removed
 * slots turn null, and compaction comes later. Cloning and moving persistent objects reuse the
 * same lists.
 */
#include "engine/Scene.h"

#include <algorithm>
#include <typeinfo>
#include <unordered_set>
#include <cassert>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace velmora {
namespace {

// Which component types turned out to have no work for a per-frame hook. An override is a
// property of the type, so what one scene learns serves every later one: a type's
// components leave (or never join) that hook's walk, hidden ones included.
struct IdleTypes {
    // One set per hook, since a type may use one and not another: a type with Update but no
    // LateUpdate appears in `late` only.
    std::unordered_set<std::type_index> fixed, update, late;
};
// A function-local static, built on first use and shared by every scene for the rest of the run.
IdleTypes& Idle() {
    static IdleTypes idle;
    return idle;
}

}  // namespace

Scene::Scene(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {
    components_.reserve(1024);
    pendingStarts_.reserve(256);
}

Scene::~Scene() {
    // Set before the first DestroyNow, so IndexRemove returns early and the per-type lists are not
    // searched once per component.
    tearingDown_ = true;
    // Everything left goes: disable, destroy, free — roots first so children go with them.
    std::vector<GameObject*> roots;
    // Roots are collected first because DestroyNow erases from objects_, which would invalidate
    // this loop.
    for (auto& o : objects_)
        if (!o->transform().parent()) roots.push_back(o.get());
    for (GameObject* r : roots) DestroyNow(*r);
    objects_.clear();
}

// The scene keeps ownership; the returned pointer is only a view of the object.
GameObject* Scene::CreateObject(std::string name, Transform* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject* go = objects_.back().get();
    if (parent) go->transform().SetParent(parent, false);
    return go;
}

// Registers the component before any of its hooks run, so type lookups can already find it during
// its own Awake. With a build scope open, activation is left to EndBuild.
void Scene::OnComponentAttached(Component& c) {
    components_.push_back(&c);
    IndexAdd(&c);
    if (buildDepth_ > 0) {
        c.pendingLifecycle_ = true;
        pendingLifecycle_.push_back(&c);
        return;
    }
    if (c.gameObject().activeInHierarchy()) Activate(c);
}

// The first lookup of a type tests every component and stores the result, even an empty one; later
// lookups return the stored list. The result refers to the live list, so attaching a matching
// component while a caller iterates it can invalidate the iteration.
const std::vector<Component*>& Scene::ComponentsOfType(std::type_index type, TypeTest test) const {
    auto [it, added] = typeIndex_.try_emplace(type, TypeEntry{test, {}});
    if (added) {
        for (Component* c : components_)
            if (c && test(c)) it->second.members.push_back(c);
    }
    return it->second.members;
}

// The hook lists go by exact type, the lookup lists by `test`, so one component can appear under
// its own class, a base class and an interface.
void Scene::IndexAdd(Component* c) {
    const std::type_index type(typeid(*c));
    if (!Idle().fixed.count(type)) fixedUpdaters_.push_back(c);
    if (!Idle().update.count(type)) updaters_.push_back(c);
    if (!Idle().late.count(type)) lateUpdaters_.push_back(c);
    for (auto& [type, entry] : typeIndex_)
        if (entry.test(c)) entry.members.push_back(c);
}

// Hook slots turn null instead of being erased, because RunPhase may be walking that list and
// erasing would shift the components after it. ProcessDestroys compacts them once phasesDirty_ is
// set. Lookup lists are erased from directly and hold no nulls.
void Scene::IndexRemove(Component* c) {
    if (tearingDown_) return;  // everything goes; no lookup or frame runs again
    for (auto* list : {&fixedUpdaters_, &updaters_, &lateUpdaters_})
        std::replace(list->begin(), list->end(), c, static_cast<Component*>(nullptr));
    phasesDirty_ = true;
    for (auto& [type, entry] : typeIndex_) std::erase(entry.members, c);
}

// May be called repeatedly: awoken_, live_ and the start flags let each step run only when due.
// Awake does not depend on enabled_, so a disabled component on an active object still gets it,
// while OnEnable and Start wait.
void Scene::Activate(Component& c) {
    if (c.pendingLifecycle_ || c.destroyQueued_) return;
    if (!c.awoken_) {
        // Set before the call, so an Awake that leads back into Activate does not run twice.
        c.awoken_ = true;
        c.Awake();
    }
    // Awake may have disabled the component or deactivated its object.
    if (c.enabled_ && !c.live_ && c.gameObject().activeInHierarchy()) {
        c.live_ = true;
        c.OnEnable();
        // A component disabled before its Start keeps its place in the queue, so enabling it again
        // must not add a second entry.
        if (!c.started_ && !c.pendingStart_) {
            c.pendingStart_ = true;
            pendingStarts_.push_back(&c);
        }
    }
}

// OnDisable runs only for a live component, which pairs it with an earlier OnEnable. Routines stop
// either way, because a component disabled through ApplyEnabled may still have some running.
void Scene::Deactivate(Component& c) {
    if (c.live_) {
        c.live_ = false;
        c.OnDisable();
    }
    // Routines belong to an active object.
    engine_->routines().StopAllOwnedBy(c.id());
}

// Switching off enabled_ alone calls OnDisable but leaves the component's routines running, unlike
// Deactivate. On an inactive object or during a build nothing happens here; the later activation
// reads enabled_.
void Scene::ApplyEnabled(Component& c) {
    if (!c.gameObject().activeInHierarchy() || c.pendingLifecycle_) return;
    if (c.enabled_) {
        Activate(c);
    } else if (c.live_) {
        c.live_ = false;
        c.OnDisable();
    }
}

void Scene::EndBuild() {
    assert(buildDepth_ > 0 && "BuildScope closed twice");
    // Only the outermost scope releases the batch: with two scopes open, the first close takes the
    // depth from 2 to 1 and returns.
    if (--buildDepth_ > 0) return;
    // Swap out first: Awake may build more objects (which then run straight away).
    std::vector<Component*> pending;
    pending.swap(pendingLifecycle_);
    // All flags are cleared before the first Activate, which refuses pending components. One
    // component's Awake can therefore activate another from the same batch.
    for (Component* c : pending) c->pendingLifecycle_ = false;
    for (Component* c : pending) {
        if (!c->destroyQueued_ && c->gameObject().activeInHierarchy()) Activate(*c);
    }
}

void Scene::RunPendingStarts() {
    // Start may create components; they join the list and start on a later pass.
    for (size_t i = 0; i < pendingStarts_.size(); ++i) {
        Component* c = pendingStarts_[i];
        if (!c) continue;
        if (c->destroyQueued_) {
            c->pendingStart_ = false;
            pendingStarts_[i] = nullptr;
            continue;
        }
        if (!c->live_) continue;  // disabled before it started: waits until enabled again
        // The slot and flags are settled before Start runs, so a Start that disables and
        // re-enables its own component does not queue it again.
        pendingStarts_[i] = nullptr;
        c->pendingStart_ = false;
        c->started_ = true;
        c->Start();
    }
    std::erase_if(pendingStarts_, [](Component* c) { return c == nullptr || !c->pendingStart_; });
}

// The per-frame hooks run only for components that have started and are live. The lists
// are walked by index: a hook may add components (they join at the end, as they do the
// scene's list) or destroy them (their slots turn null).
void Scene::RunPhase(std::vector<Component*>& list, std::unordered_set<std::type_index>& idle,
                     void (Component::*hook)(), bool Component::*done) {
    // A component added by a hook is reached by this walk but skipped, as its started_ is still
    // false.
    for (size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        if (!c || !c->live_ || !c->started_ || c->destroyQueued_) continue;
        (c->*hook)();
        // The base hook marks a component with no work of that kind: its whole type leaves.
        if (c->*done && list[i] == c) {
            const std::type_index type(typeid(*c));
            // The insert succeeds only the first time a type is found idle, and then the whole
            // list is swept. If another scene learned it earlier, the insert fails and just this
            // slot is cleared, so leftovers here leave one by one.
            if (idle.insert(type).second) {
                for (Component*& other : list)
                    if (other && std::type_index(typeid(*other)) == type) other = nullptr;
            }
            list[i] = nullptr;
            phasesDirty_ = true;
        }
    }
}

void Scene::FixedUpdate() {
    RunPhase(fixedUpdaters_, Idle().fixed, &Component::FixedUpdate, &Component::noFixedUpdate_);
}
void Scene::Update() { RunPhase(updaters_, Idle().update, &Component::Update, &Component::noUpdate_); }
void Scene::LateUpdate() {
    RunPhase(lateUpdaters_, Idle().late, &Component::LateUpdate, &Component::noLateUpdate_);
}

void Scene::BroadcastApplicationPause(bool paused) {
    // Disabled components are told too, as long as they have had their Awake.
    for (size_t i = 0; i < components_.size(); ++i)
        if (Component* c = components_[i]; c && c->awoken_) c->OnApplicationPause(paused);
}
void Scene::BroadcastApplicationFocus(bool focused) {
    for (size_t i = 0; i < components_.size(); ++i)
        if (Component* c = components_[i]; c && c->awoken_) c->OnApplicationFocus(focused);
}

void Scene::Destroy(GameObject* object, float delay) {
    if (!object || object->destroyQueued_) return;
    assert(&object->scene() == this && "Destroy: the object belongs to another scene");
    if (delay > 0.0f) {
        // A handle is stored because the target may be gone before its time. With scaledTime at 10
        // and a delay of 2.5, it falls due in the first ProcessDestroys at 12.5 or later.
        // destroyQueued_ stays false, so an immediate Destroy can still come first.
        delayed_.push_back({Handle<Object>(object), true, engine_->time().scaledTime + delay});
        return;
    }
    // Also makes repeated calls harmless, as an object already queued is ignored above.
    object->destroyQueued_ = true;
    destroyObjects_.push_back(object);
}

void Scene::Destroy(Component* component, float delay) {
    if (!component || component->destroyQueued_) return;
    if (delay > 0.0f) {
        delayed_.push_back({Handle<Object>(component), false, engine_->time().scaledTime + delay});
        return;
    }
    component->destroyQueued_ = true;
    destroyComponents_.push_back(component);
}

void Scene::ProcessDestroys() {
    // Delayed destroys whose time has come join this frame's list.
    if (!delayed_.empty()) {
        double now = engine_->time().scaledTime;
        for (size_t i = 0; i < delayed_.size();) {
            if (delayed_[i].at <= now) {
                Object* o = delayed_[i].target.Get();
                bool isObject = delayed_[i].isObject;
                // The last entry fills the gap, so `i` stays put to test it next. With A due, B
                // not due and C due, removing A gives C, B; then C goes and B remains. Target and
                // kind are read first because this line overwrites them.
                delayed_[i] = delayed_.back();
                delayed_.pop_back();
                if (!o) continue;
                if (isObject) {
                    Destroy(static_cast<GameObject*>(o));
                } else {
                    Destroy(static_cast<Component*>(o));
                }
            } else {
                ++i;
            }
        }
    }
    // OnDestroy may destroy more; loop until the lists are empty.
    while (!destroyComponents_.empty() || !destroyObjects_.empty()) {
        std::vector<Component*> comps;
        comps.swap(destroyComponents_);
        for (Component* c : comps) {
            // Its object may already be gone with a parent this frame.
            if (Object::Resolve(c->id()) == c) DestroyNow(*c);
        }
        // Handles are taken before this batch is destroyed, so a child freed along with its parent
        // resolves to null and is skipped.
        std::vector<Handle<GameObject>> objs;
        for (GameObject* o : destroyObjects_) objs.emplace_back(o);
        destroyObjects_.clear();
        for (auto& h : objs)
            if (GameObject* o = h.Get()) DestroyNow(*o);
    }
    // Compaction waits until the destroy loop is over, when no walk in this call depends on slot
    // positions.
    if (componentsDirty_) {
        std::erase(components_, nullptr);
        componentsDirty_ = false;
    }
    if (phasesDirty_) {
        for (auto* list : {&fixedUpdaters_, &updaters_, &lateUpdaters_}) std::erase(*list, nullptr);
        phasesDirty_ = false;
    }
}

// The order matters: OnDisable, routines, OnDestroy, subscriptions, then the scene's lists, and
// last the owner's list, whose erase frees the component. `c` must not be used after that.
void Scene::DestroyNow(Component& c) {
    c.destroyQueued_ = true;
    if (c.live_) {
        c.live_ = false;
        c.OnDisable();
    }
    engine_->routines().StopAllOwnedBy(c.id());
    if (c.awoken_) c.OnDestroy();
    c.subscriptions_.clear();
    if (auto it = std::find(components_.begin(), components_.end(), &c); it != components_.end()) {
        *it = nullptr;
        componentsDirty_ = true;
    }
    IndexRemove(&c);
    std::replace(pendingStarts_.begin(), pendingStarts_.end(), &c, static_cast<Component*>(nullptr));
    std::replace(pendingLifecycle_.begin(), pendingLifecycle_.end(), &c, static_cast<Component*>(nullptr));
    std::erase(pendingLifecycle_, nullptr);
    auto& list = c.gameObject().components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
    c.gameObject().ForgetLookups();
    if (it != list.end()) list.erase(it);  // frees the component
}

void Scene::DestroyNow(GameObject& object) {
    object.destroyQueued_ = true;
    // Children first, so a parent's OnDestroy still sees a consistent parent.
    while (object.transform().childCount() > 0) {
        // Taking the last child ends the loop, because each nested call removes that child from
        // this object's children_.
        GameObject& child = object.transform().GetChild(object.transform().childCount() - 1)->gameObject();
        DestroyNow(child);
    }
    // Separate passes over the components: all are disabled before the first OnDestroy, and none
    // is freed until every OnDestroy has run, so siblings still exist in those hooks.
    for (auto& c : object.components_) {
        c->destroyQueued_ = true;
        if (c->live_) {
            c->live_ = false;
            c->OnDisable();
        }
    }
    for (auto& c : object.components_) {
        engine_->routines().StopAllOwnedBy(c->id());
        if (c->awoken_) c->OnDestroy();
        c->subscriptions_.clear();
    }
    for (auto& c : object.components_) {
        Component* raw = c.get();
        if (auto it = std::find(components_.begin(), components_.end(), raw); it != components_.end()) {
            *it = nullptr;
            componentsDirty_ = true;
        }
        IndexRemove(raw);
        std::replace(pendingStarts_.begin(), pendingStarts_.end(), raw, static_cast<Component*>(nullptr));
        std::erase(pendingLifecycle_, raw);
    }
    object.components_.clear();
    object.ForgetLookups();
    if (Transform* p = object.transform().parent()) {
        std::erase(p->children_, &object.transform());
        object.transform().parent_ = nullptr;
    }
    auto it = std::find_if(objects_.begin(), objects_.end(), [&](const auto& p) { return p.get() == &object; });
    // Frees the object, so the reference passed in is dead from here on.
    if (it != objects_.end()) objects_.erase(it);
}

GameObject* Scene::Instantiate(std::string_view templatePath, const Vec3& position, const Quat& rotation,
                               Transform* parent) {
    const TemplateFactory* factory = TemplateRegistry::Find(templatePath);
    if (!factory) {
        Log::Error("Instantiate: no template registered at '" + std::string(templatePath) + "'");
        return nullptr;
    }
    // Stays open until the function returns, so unless an outer scope is open, Awake sees the
    // final parent, position and rotation.
    BuildScope scope(*this);
    GameObject* root = (*factory)(*this);
    if (!root) return nullptr;
    if (parent) root->transform().SetParent(parent, false);
    // `position` is in world space, so under a parent it is converted to the parent's local space.
    root->transform().localPosition = parent ? parent->InverseTransformPoint(position) : position;
    root->transform().SetRotation(rotation);
    return root;
}

GameObject* Scene::Instantiate(const GameObject& original, Transform* parent) {
    ReferenceMap map;
    std::vector<GameObject*> created;
    GameObject* root = nullptr;
    {
        BuildScope scope(*this);
        // The whole copy is made before it is parented. If `parent` lies inside the original, the
        // recursion therefore never meets the copy among the children it walks.
        CloneInto(original, nullptr, map, created);
        // CloneInto records each object before its children, so the first entry is the root.
        root = created.front();
        if (parent) {
            // Under a parent the copy takes the original's local placement: a copy made
            // beside its original (under the same parent) stands where the original stands.
            root->transform().SetParent(parent, false);
            root->transform().localPosition = original.transform().localPosition;
            root->transform().localRotation = original.transform().localRotation;
            root->transform().localScale = original.transform().localScale;
        }
        // References inside the copied hierarchy now point at the copies.
        for (GameObject* go : created)
            for (auto& c : go->components_) c->RemapReferences(map);
    }
    return root;
}

GameObject* Scene::Instantiate(const GameObject& original, const Vec3& position, const Quat& rotation,
                               Transform* parent) {
    GameObject* root = Instantiate(original, parent);
    root->transform().SetPosition(position);
    root->transform().SetRotation(rotation);
    return root;
}

void Scene::CloneInto(const GameObject& original, Transform* parent, ReferenceMap& map,
                      std::vector<GameObject*>& created) {
    GameObject* copy = CreateObject(original.name, parent);
    created.push_back(copy);
    copy->tag = original.tag;
    copy->layer = original.layer;
    copy->activeSelf_ = original.activeSelf_;
    // Worked out from the top down: a copy with activeSelf_ true under an inactive parent gets
    // false here, and so do its own children.
    copy->activeInHierarchy_ = original.activeSelf_ && (!parent || parent->gameObject().activeInHierarchy());
    if (!parent) {
        // The root copy keeps the original's world placement.
        copy->transform().localPosition = original.transform().position();
        copy->transform().localRotation = original.transform().rotation();
        copy->transform().localScale = original.transform().lossyScale();
    } else {
        copy->transform().localPosition = original.transform().localPosition;
        copy->transform().localRotation = original.transform().localRotation;
        copy->transform().localScale = original.transform().localScale;
    }
    map.Add(&original, copy);
    for (const auto& c : original.components_) {
        std::unique_ptr<Component> cc = c->Clone();
        // Maps each original to its copy. References are remapped only after the full recursion,
        // since a component may point at something cloned later.
        map.Add(c.get(), cc.get());
        copy->Attach(std::move(cc));
    }
    for (Transform* ch : original.transform().children()) CloneInto(ch->gameObject(), &copy->transform(), map, created);
}

GameObject* Scene::Find(std::string_view name) const {
    // The first match in list order wins. Objects queued for destruction are hidden at once,
    // though they are freed later.
    for (auto& o : objects_)
        if (o->activeInHierarchy() && !o->destroyQueued_ && o->name == name) return o.get();
    return nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
    for (auto& o : objects_)
        if (o->activeInHierarchy() && !o->destroyQueued_ && o->tag == tag) return o.get();
    return nullptr;
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (o->activeInHierarchy() && !o->destroyQueued_ && o->tag == tag) out.push_back(o.get());
    return out;
}

void Scene::TransferPersistentTo(Scene& other) {
    std::vector<std::unique_ptr<GameObject>> keep, moving;
    // Persistent roots and everything below them move.
    auto rootOf = [](GameObject* o) { return &o->transform().root()->gameObject(); };
    for (auto& o : objects_) {
        // The root alone decides: a persistent child under a non-persistent root stays behind, as
        // does a root already queued for destruction.
        if (rootOf(o.get())->persistent_ && !rootOf(o.get())->destroyQueued_) {
            moving.push_back(std::move(o));
        } else {
            keep.push_back(std::move(o));
        }
    }
    objects_ = std::move(keep);
    // No lifecycle hook runs during the move. Components keep their awoken, live and started state
    // and only change which scene lists them.
    for (auto& o : moving) {
        o->scene_ = &other;
        for (auto& c : o->components_) {
            Component* raw = c.get();
            if (auto it = std::find(components_.begin(), components_.end(), raw); it != components_.end()) {
                *it = nullptr;
                componentsDirty_ = true;
            }
            IndexRemove(raw);
            other.components_.push_back(raw);
            other.IndexAdd(raw);
            // A component still waiting for its Start takes its place in the queue along, so the
            // new scene starts it.
            if (raw->pendingStart_) {
                std::replace(pendingStarts_.begin(), pendingStarts_.end(), raw, static_cast<Component*>(nullptr));
                other.pendingStarts_.push_back(raw);
            }
        }
        other.objects_.push_back(std::move(o));
    }
    std::erase(components_, nullptr);
}

}  // namespace velmora
