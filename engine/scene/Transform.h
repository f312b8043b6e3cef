#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace qz::engine {

/// An object's place in the hierarchy and in space. It is destroyed only with its object.
class Transform : public Component {
    QZ_TYPE(Transform, Component, "Engine.Transform")

public:
    static void Describe(TypeBuilder<Transform>& type);

    /// Null for a plain transform.
    virtual RectTransform* AsRect() { return nullptr; }

    const Ref<Transform>& Parent() const { return parent_; }
    Ref<Transform> Root() const;
    /// Makes this the last child of `parent`, or a root. Throws ArgumentException for a parent below itself.
    void SetParent(Ref<Transform> parent, bool keepWorldPlacement = true);
    /// Also true for itself.
    bool IsChildOf(const Ref<Transform>& ancestor) const;

    /// The live list: copy it before a loop that reparents or destroys at once.
    const std::vector<Ref<Transform>>& Children() const { return children_; }
    int ChildCount() const { return CountOf(children_); }
    Ref<Transform> GetChild(int index) const { return At(children_, index); }
    /// The descendant at the path "a/b", active or not; an empty path gives this one.
    Ref<Transform> Find(std::string_view path) const;

    int SiblingIndex() const;
    /// An index past the end, or a negative one, means last.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(-1); }
    /// Changes whenever siblings anywhere below it change places.
    std::uint32_t OrderVersion() const { return orderVersion_; }

    Vector3 LocalPosition() const { return localPosition_; }
    Quaternion LocalRotation() const { return localRotation_; }
    Vector3 LocalEulerAngles() const { return ToEuler(localRotation_); }
    Vector3 LocalScale() const { return localScale_; }
    virtual void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vector3 scale);
    /// Takes over the other's local placement exactly.
    virtual void CopyPlacement(Transform& other);

    Vector3 Position() const { return Vector3(LocalToWorld()[3]); }
    Quaternion Rotation() const { return parent_ ? parent_->Rotation() * localRotation_ : localRotation_; }
    Vector3 EulerAngles() const { return ToEuler(Rotation()); }
    /// The scale in the world, as far as three numbers can say it.
    Vector3 LossyScale() const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 degrees) { SetRotation(FromEuler(degrees)); }
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);
    void LookAt(Vector3 target, Vector3 up = kUp) { SetRotation(LookRotation(target - Position(), up)); }

    Vector3 Right() const { return Rotation() * kRight; }
    Vector3 Up() const { return Rotation() * kUp; }
    Vector3 Forward() const { return Rotation() * kForward; }
    Vector3 TransformPoint(Vector3 local) const { return MultiplyPoint(LocalToWorld(), local); }
    /// Along an axis that is scaled to nothing the result is 0.
    Vector3 InverseTransformPoint(Vector3 world) const { return MultiplyPoint(WorldToLocal(), world); }
    Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return glm::inverse(Rotation()) * world; }

    const Matrix4x4& LocalToWorld() const;
    const Matrix4x4& WorldToLocal() const;
    /// Differs from its earlier values whenever LocalToWorld may have changed: what caches compare.
    std::uint32_t WorldVersion() const;

protected:
    /// Fits a rectangle to a parent that is new or has a new size.
    virtual void FollowParent() {}
    virtual void Reparent(const Ref<Transform>& parent, bool keepWorldPlacement);
    void DestroyNow() override;

private:
    friend class GameObject;
    friend class RectTransform;

    void Invalidate();
    void Unlink();
    void HandOverTo(Transform& successor);

    Ref<Transform> parent_;
    std::vector<Ref<Transform>> children_;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_{1};
    std::uint32_t orderVersion_ = 0;

    /// When set, it is set in every descendant too.
    mutable bool stale_ = true;
    mutable std::uint32_t worldVersion_ = 0;
    mutable std::uint32_t inverseVersion_ = 0;
    mutable Matrix4x4 localToWorld_;
    mutable Matrix4x4 worldToLocal_;
};

}  // namespace qz::engine
