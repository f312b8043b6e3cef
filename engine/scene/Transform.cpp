/*
 * Keeps the parent and child links and converts between local and world placement. The local
 * position, rotation and scale are what is stored; both matrices are caches that are filled when
 * asked for. Setters only mark them stale through Invalidate, LocalToWorld recomputes and raises a
 * version, and WorldToLocal compares that version with its own. SetParent wraps the callbacks
 * around Reparent, which changes the links.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace qz::engine {
namespace {

Vector3 Reciprocal(Vector3 scale) {
    // A factor of 0 gives 0 instead of infinity: (2, 0, 4) becomes (0.5, 0, 0.25).
    const auto invert = [](float factor) { return factor == 0 ? 0 : 1 / factor; };
    return {invert(scale.x), invert(scale.y), invert(scale.z)};
}

}  // namespace

void Transform::Describe(TypeBuilder<Transform>& type) {
    type.Field("localPosition", &Transform::LocalPosition, &Transform::SetLocalPosition);
    type.Field("localEulerAngles", &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles);
    type.Field("localScale", &Transform::LocalScale, &Transform::SetLocalScale);
}

Ref<Transform> Transform::Root() const {
    const Transform* root = this;
    while (root->parent_) root = root->parent_.Get();
    return root->GetTransform();
}

void Transform::SetParent(Ref<Transform> parent, bool keepWorldPlacement) {
    const Ref<GameObject> object = GetGameObject();
    if (parent_ == parent.Get() || object->ending_) return;
    // IsChildOf counts the transform itself, so this also refuses an object as its own parent.
    if (parent && parent->IsChildOf(this)) throw ArgumentException("'" + Name() + "' cannot become its own descendant");
    if (object->activeInHierarchy_) object->NotifySubtree(std::mem_fn(&Component::OnBeforeTransformParentChanged));
    // The callbacks just run may have destroyed the object; the same test follows after
    // SynchronizeActive.
    if (!object) return;

    const Ref<Transform> oldParent = parent_;
    // Stored before the links change: if the object becomes a root, Scene::Roots goes by scene_
    // alone.
    object->scene_ = object->GetScene();
    const bool wasActive = object->activeInHierarchy_;
    // A parent that a callback has destroyed becomes a plain null here, which makes the object a
    // root.
    Reparent(parent ? parent : nullptr, keepWorldPlacement);
    if (object) object->SynchronizeActive();
    if (object && wasActive) object->NotifySubtree(std::mem_fn(&Component::OnTransformParentChanged));
    for (const Ref<Transform>& changed : {oldParent, parent}) {
        if (changed) changed->GetGameObject()->Notify(std::mem_fn(&Component::OnTransformChildrenChanged));
    }
}

void Transform::Reparent(const Ref<Transform>& parent, bool keepWorldPlacement) {
    // Both are read before Unlink, because afterwards they would be worked out without the old
    // parent.
    const Matrix4x4 world = keepWorldPlacement ? LocalToWorld() : Matrix4x4();
    const Quaternion rotation = Rotation();
    Unlink();
    parent_ = parent;
    if (parent) parent->children_.emplace_back(this);
    Invalidate();
    if (!keepWorldPlacement) return;

    const Matrix4x4 local = parent ? parent->WorldToLocal() * world : world;
    SetRotation(rotation);
    // Taking the rotation out of the local matrix leaves the scale on the diagonal; world scale 2
    // under an unrotated parent of scale 4 gives 0.5. Any shear lies off the diagonal and is
    // dropped.
    const glm::mat3 scaling = glm::mat3_cast(glm::inverse(localRotation_)) * glm::mat3(local);
    // Written without Invalidate, which is enough only because the call above has marked the
    // subtree and nothing since has refreshed it.
    localScale_ = {scaling[0][0], scaling[1][1], scaling[2][2]};
    localPosition_ = local[3];
}

void Transform::Unlink() {
    if (parent_) parent_->children_.erase(parent_->children_.begin() + SiblingIndex());
    parent_ = nullptr;
}

void Transform::HandOverTo(Transform& successor) {
    // The successor takes the same slot, which keeps the sibling order. This has to come first,
    // since SiblingIndex needs parent_.
    if (parent_) parent_->children_[SiblingIndex()] = &successor;
    successor.parent_ = std::exchange(parent_, nullptr);
    successor.children_ = std::exchange(children_, {});
    // Carried over so that the count does not start again and repeat a version that some cache
    // still holds.
    successor.worldVersion_ = worldVersion_;
    for (const Ref<Transform>& child : successor.children_) {
        child->parent_ = &successor;
        // Marked one by one, because Invalidate on a successor that is already stale returns
        // before it reaches the children.
        child->Invalidate();
    }
    successor.Transform::CopyPlacement(*this);
    MarkDestroyed();
    successor.FollowParent();
    // Goes through the virtual setter, after FollowParent, so that a derived successor applies the
    // position in its own way.
    successor.SetLocalPosition(localPosition_);
}

bool Transform::IsChildOf(const Ref<Transform>& ancestor) const {
    for (const Transform* transform = this; transform; transform = transform->parent_.Get()) {
        if (ancestor == transform) return true;
    }
    return false;
}

Ref<Transform> Transform::Find(std::string_view path) const {
    if (path.empty()) return GetTransform();
    const std::string_view first = path.substr(0, path.find('/'));
    // "a/b" splits into "a" and "b". For "a" alone the min keeps the offset within the string, and
    // the empty rest makes the child return itself.
    const std::string_view rest = path.substr(std::min(first.size() + 1, path.size()));
    for (const Ref<Transform>& child : children_) {
        if (child->Name() != first) continue;
        // Siblings may share a name, so a failed search below one goes on with the next.
        if (Ref<Transform> found = child->Find(rest)) return found;
    }
    return nullptr;
}

int Transform::SiblingIndex() const {
    const auto indexIn = [](const auto& siblings, const auto* self) {
        // From the back, where the children that come and go usually are.
        return static_cast<int>(siblings.rend() - std::find(siblings.rbegin(), siblings.rend(), self)) - 1;
    };
    return parent_ ? indexIn(parent_->children_, this)
                   : indexIn(GetGameObject()->scene_->Roots(), GetGameObject().Get());
}

void Transform::SetSiblingIndex(int index) {
    const auto roots = parent_ ? std::vector<Ref<GameObject>>() : GetGameObject()->scene_->Roots();
    const int count = parent_ ? parent_->ChildCount() : CountOf(roots);
    const int from = SiblingIndex();
    const int to = index < 0 || index >= count ? count - 1 : index;
    if (from == to) return;
    if (!parent_) {
        auto& objects = World::Get().objects;
        // Root order is the order of the world's list, and splice inserts before its target, so a
        // move towards the back aims one further. In A B C, moving A to 2 inserts before the end
        // and gives B C A; moving C to 0 inserts before A.
        return objects.splice(std::next(roots[to]->place_, to > from), objects, GetGameObject()->place_);
    }
    auto& siblings = parent_->children_;
    siblings.erase(siblings.begin() + from);
    // `to` needs no correction after the erase: moving a to 2 in [a, b, c] leaves [b, c], and
    // inserting at 2 gives [b, c, a].
    siblings.emplace(siblings.begin() + to, this);
    for (Transform* above = parent_.Get(); above; above = above->parent_.Get()) ++above->orderVersion_;
    parent_->GetGameObject()->Notify(std::mem_fn(&Component::OnTransformChildrenChanged));
}

void Transform::SetLocalPosition(Vector3 position) {
    if (std::exchange(localPosition_, position) != position) Invalidate();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    // Normalized before the comparison, so that the stored value is what gets compared.
    rotation = glm::normalize(rotation);
    if (std::exchange(localRotation_, rotation) != rotation) Invalidate();
}

void Transform::SetLocalScale(Vector3 scale) {
    if (std::exchange(localScale_, scale) != scale) Invalidate();
}

void Transform::CopyPlacement(Transform& other) {
    // The fields are copied directly, since SetLocalRotation would normalize again and could alter
    // the last bits.
    localPosition_ = other.localPosition_;
    localRotation_ = other.localRotation_;
    localScale_ = other.localScale_;
    Invalidate();
}

Vector3 Transform::LossyScale() const {
    // With the rotation taken out, the diagonal holds the scale along the object's own axes. A
    // child turned 90 degrees about z under a parent scaled (2, 1, 1) reports (1, 2, 1).
    const glm::mat3 scaling = glm::mat3_cast(glm::inverse(Rotation())) * glm::mat3(LocalToWorld());
    return {scaling[0][0], scaling[1][1], scaling[2][2]};
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
    SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

const Matrix4x4& Transform::LocalToWorld() const {
    if (!stale_) return localToWorld_;
    localToWorld_ = ComposeMatrix(localPosition_, localRotation_, localScale_);
    // The recursion refreshes the ancestors first, so a transform that is not stale has no stale
    // ancestor. Invalidate relies on that.
    if (parent_) localToWorld_ = parent_->LocalToWorld() * localToWorld_;
    stale_ = false;
    ++worldVersion_;
    return localToWorld_;
}

const Matrix4x4& Transform::WorldToLocal() const {
    // WorldVersion refreshes the world matrix first and so makes the version at least 1, which the
    // initial inverseVersion_ of 0 does not match.
    if (inverseVersion_ == WorldVersion()) return worldToLocal_;
    // Step by step rather than by inverting, which a scale of 0 would not survive.
    worldToLocal_ = glm::scale(Matrix4x4(), Reciprocal(localScale_)) *
                    glm::translate(glm::mat4_cast(glm::inverse(localRotation_)), -localPosition_);
    // The inverse of parent * local is the local inverse times the parent's, hence the parent on
    // the right.
    if (parent_) worldToLocal_ = worldToLocal_ * parent_->WorldToLocal();
    inverseVersion_ = worldVersion_;
    return worldToLocal_;
}

std::uint32_t Transform::WorldVersion() const {
    LocalToWorld();
    return worldVersion_;
}

void Transform::Invalidate() {
    // An already stale transform has only stale descendants, so the walk can stop. Moving a parent
    // ten times between reads walks its subtree once.
    if (std::exchange(stale_, true)) return;
    for (const Ref<Transform>& child : children_) child->Invalidate();
}

void Transform::DestroyNow() {
    throw InvalidOperationException("A transform cannot be destroyed: destroy its object, '" + Name() + "'");
}

}  // namespace qz::engine
