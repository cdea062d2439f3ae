// Transform: an object's place in the hierarchy and in the world.
// Local values are stored; world values are computed through the parents.
#pragma once

#include <string_view>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/EngineMath.h"

namespace velmora {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : gameObject_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *gameObject_; }

    // Local (relative to the parent).
    Vec3 localPosition{0.0f};
    Quat localRotation = QuatIdentity();
    Vec3 localScale{1.0f};
    Vec3 localEulerAngles() const { return EulerAngles(localRotation); }
    void SetLocalEulerAngles(const Vec3& e) { localRotation = Euler(e); }

    // World.
    Vec3 position() const;
    void SetPosition(const Vec3& p);
    Quat rotation() const;
    void SetRotation(const Quat& q);
    Vec3 eulerAngles() const { return EulerAngles(rotation()); }
    void SetEulerAngles(const Vec3& e) { SetRotation(Euler(e)); }
    Vec3 lossyScale() const;

    Vec3 forward() const { return rotation() * VEC3_FORWARD; }
    Vec3 right() const { return rotation() * VEC3_RIGHT; }
    Vec3 up() const { return rotation() * VEC3_UP; }

    glm::mat4 localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }
    Vec3 TransformPoint(const Vec3& p) const;
    Vec3 InverseTransformPoint(const Vec3& p) const;
    Vec3 TransformDirection(const Vec3& d) const { return rotation() * d; }
    Vec3 InverseTransformDirection(const Vec3& d) const { return glm::inverse(rotation()) * d; }

    void Translate(const Vec3& worldDelta) { SetPosition(position() + worldDelta); }
    // Rotates by Euler degrees about the object's own axes.
    void Rotate(const Vec3& eulerDegrees) { localRotation = localRotation * Euler(eulerDegrees); }
    // Rotates about a world axis through a world point.
    void RotateAround(const Vec3& point, const Vec3& axis, float degrees);
    void LookAt(const Vec3& worldTarget, const Vec3& up = VEC3_UP);

    // Hierarchy. A null parent makes this a root. With worldPositionStays the object keeps
    // its place in the world; otherwise its local values are kept.
    Transform* parent() const { return parent_; }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    size_t childCount() const { return children_.size(); }
    Transform* GetChild(size_t i) const { return children_[i]; }
    const std::vector<Transform*>& children() const { return children_; }
    // Direct child by name; "a/b" walks down.
    Transform* Find(std::string_view path) const;
    Transform* root();
    bool IsChildOf(const Transform* other) const;
    size_t GetSiblingIndex() const;
    void SetSiblingIndex(size_t index);
    void SetAsLastSibling();

private:
    friend class GameObject;
    friend class Scene;
    GameObject* gameObject_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace velmora
