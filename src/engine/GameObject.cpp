/*
 * Adds components to an object and keeps its cached activeInHierarchy_ flag in step with its own
 * switch and its parent, passing each change to the scene and down the children.
 */
#include "engine/GameObject.h"

#include "engine/Component.h"
#include "engine/Scene.h"

namespace velmora {

GameObject::GameObject(Scene& scene, std::string n) : name(std::move(n)), scene_(&scene), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::Attach(std::unique_ptr<Component> c) {
    c->gameObject_ = this;
    Component& ref = *c;
    components_.push_back(std::move(c));
    // A null cached by an earlier GetComponent would otherwise hide the new component.
    ForgetLookups();
    scene_->OnComponentAttached(ref);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActive();
}

void GameObject::OnParentChanged() { RefreshActive(); }

void GameObject::RefreshActive() {
    Transform* p = transform_.parent();
    bool now = activeSelf_ && (!p || p->gameObject().activeInHierarchy());
    // An unchanged flag cannot alter the children, so the walk stops: SetActive(true) under an
    // inactive parent ends here.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    // Index loops: a hook may add components or children.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (now) {
            scene_->Activate(c);
        } else {
            scene_->Deactivate(c);
        }
    }
    for (size_t i = 0; i < transform_.childCount(); ++i) transform_.GetChild(i)->gameObject().RefreshActive();
}

}  // namespace velmora
