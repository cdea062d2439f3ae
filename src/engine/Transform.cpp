/*
 * Converts between an object's stored local values and its world values by walking up the parent
 * chain. Nothing is cached, so each world read costs one step per ancestor and sees a parent's
 * change at once. The world setters go the other way: they turn the wanted world value into a
 * local one under the current parent. Re-parenting uses both directions to keep an object in
 * place.
 */
#include "engine/Transform.h"

#include <algorithm>
#include <cassert>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/GameObject.h"

namespace velmora {

Vec3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(const Vec3& p) {
    localPosition = parent_ ? parent_->InverseTransformPoint(p) : p;
}

Quat Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation : localRotation;
}

void Transform::SetRotation(const Quat& q) {
    // Undoes the parent's world rotation, then normalizes so rounding errors do not build up over
    // repeated sets.
    localRotation = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * q) : q;
}

Vec3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale : localScale; }

glm::mat4 Transform::localToWorldMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition) * glm::mat4_cast(localRotation) *
                  glm::scale(glm::mat4(1.0f), localScale);
    return parent_ ? parent_->localToWorldMatrix() * m : m;
}

Vec3 Transform::TransformPoint(const Vec3& p) const {
    // Scale first, then rotate, then move: with scale 2, no rotation and position (1,0,0), the
    // point (1,0,0) becomes (3,0,0).
    Vec3 local = localRotation * (localScale * p) + localPosition;
    return parent_ ? parent_->TransformPoint(local) : local;
}

Vec3 Transform::InverseTransformPoint(const Vec3& p) const {
    Vec3 inParent = parent_ ? parent_->InverseTransformPoint(p) : p;
    Vec3 v = glm::inverse(localRotation) * (inParent - localPosition);
    // An axis with zero scale has no inverse, so it yields 0 instead of dividing by zero.
    return Vec3(localScale.x != 0 ? v.x / localScale.x : 0.0f, localScale.y != 0 ? v.y / localScale.y : 0.0f,
                localScale.z != 0 ? v.z / localScale.z : 0.0f);
}

void Transform::RotateAround(const Vec3& point, const Vec3& axis, float degrees) {
    Quat q = AngleAxis(degrees, axis);
    SetPosition(point + q * (position() - point));
    SetRotation(glm::normalize(q * rotation()));
}

void Transform::LookAt(const Vec3& worldTarget, const Vec3& up) {
    SetRotation(LookRotation(worldTarget - position(), up));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    assert((!parent || !parent->IsChildOf(this)) && "SetParent would make a cycle: a transform can't be its own ancestor");
    if (parent && &parent->gameObject().scene() != &gameObject().scene()) {
        assert(false && "SetParent across scenes: create the object in the parent's scene");
        return;
    }
    // World values must be read while the old parent is still set.
    Vec3 wp = position();
    Quat wr = rotation();
    Vec3 ws = lossyScale();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3(1.0f);
        // Divides out the new parent's scale: world scale 1 under a parent of scale 2 gives local
        // 0.5. Where the parent's scale is 0, the world value is stored as it is.
        localScale = Vec3(ps.x ? ws.x / ps.x : ws.x, ps.y ? ws.y / ps.y : ws.y, ps.z ? ws.z / ps.z : ws.z);
    }
    gameObject().OnParentChanged();
}

Transform* Transform::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (Transform* c : children_) {
        if (c->gameObject().name == head) {
            if (slash == std::string_view::npos) return c;
            // A miss goes on to the next sibling of the same name, so "a/b" is found even if only
            // the second "a" has a "b".
            if (Transform* t = c->Find(path.substr(slash + 1))) return t;
        }
    }
    return nullptr;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

bool Transform::IsChildOf(const Transform* other) const {
    // The walk starts at this transform, so it counts as its own child; SetParent's cycle check
    // relies on that.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

size_t Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<size_t>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(size_t index) {
    if (!parent_) return;
    auto& v = parent_->children_;
    // The index counts places after removal: moving a to 1 in [a,b,c] gives [b,a,c]. Too large an
    // index means last.
    std::erase(v, this);
    v.insert(v.begin() + static_cast<std::ptrdiff_t>(std::min(index, v.size())), this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(SIZE_MAX); }

}  // namespace velmora
