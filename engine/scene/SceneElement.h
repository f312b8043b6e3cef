#pragma once

#include "engine/scene/EngineObject.h"
#include "runtime/DynamicCast.h"

namespace qz::engine {

class Component;
class GameObject;
class RectTransform;
class Transform;

/// What a scene object and its components have in common: finding that object's components.
/// T is a component class, one of its bases or an interface. Searches go in component order, an object before its
/// children. Without `includeInactive` they pass over inactive objects, but never over the one that they start at.
class SceneElement : public EngineObject {
    QZ_TYPE(SceneElement, EngineObject, "Engine.SceneElement")

public:
    bool IsHeldWeakly() const final { return true; }

    const Ref<GameObject>& GetGameObject() const { return gameObject_; }
    const Ref<Transform>& GetTransform() const;
    /// None when the object's transform is a plain one.
    Ref<RectTransform> GetRectTransform() const;

    template <class T>
    Ref<T> GetComponent() const {
        return First<T>(Scope::Object, true);
    }
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        return First<T>(Scope::Descendants, includeInactive);
    }
    template <class T>
    Ref<T> GetComponentInParent(bool includeInactive = false) const {
        return First<T>(Scope::Ancestors, includeInactive);
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return All<T>(Scope::Object, true);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        return All<T>(Scope::Descendants, includeInactive);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInParent(bool includeInactive = false) const {
        return All<T>(Scope::Ancestors, includeInactive);
    }
    /// Shows `visit` each T of the object, without allocating.
    template <class T>
    void ForEachComponent(auto&& visit) const {
        Search(Scope::Object, true, [&](SceneElement& found, CastSource source) {
            if (T* match = Match<T>(found, source)) visit(*match);
            return false;
        });
    }

    Ref<Component> GetComponent(const Type& type) const;
    std::vector<Ref<Component>> GetComponents(const Type& type) const;
    std::vector<Ref<Component>> GetComponentsInChildren(const Type& type, bool includeInactive = false) const;

protected:
    SceneElement() = default;

    /// The object while it is live, or null. Cheaper than asking the handle: while this element is not destroyed,
    /// neither is its object, so only a destroyed element needs the handle's check.
    GameObject* LiveGameObject() const { return !IsDestroyed() && object_ ? object_ : gameObject_.Get(); }

private:
    friend class GameObject;

    void SetGameObject(const Ref<GameObject>& object);
    /// Throws NullReferenceException when the object is not live.
    GameObject& Owner() const;

    enum class Scope { Object, Descendants, Ancestors };

    /// Shows `visit` one listed component after another, destroyed ones too, with where a cast starts from, until it
    /// returns true.
    template <class F>
    void Search(Scope scope, bool includeInactive, F visit) const {
        Search(scope, includeInactive, &visit,
               [](void* f, SceneElement& found, CastSource source) { return (*static_cast<F*>(f))(found, source); });
    }
    bool Search(Scope scope, bool includeInactive, void* context,
                bool (*visit)(void*, SceneElement&, CastSource)) const;
    std::vector<Ref<Component>> All(const Type& type, Scope scope, bool includeInactive) const;

    /// The component as a T unless it is no T or destroyed. It reads the component only when its class is a T.
    template <class T>
    static T* Match(SceneElement& component, CastSource source) {
        T* match = DynamicCast<T>(&component, source);
        return match && !component.IsDestroyed() ? match : nullptr;
    }

    template <class T>
    Ref<T> First(Scope scope, bool includeInactive) const {
        T* first = nullptr;
        Search(scope, includeInactive,
               [&](SceneElement& found, CastSource source) { return (first = Match<T>(found, source)) != nullptr; });
        return first;
    }

    template <class T>
    std::vector<Ref<T>> All(Scope scope, bool includeInactive) const {
        std::vector<Ref<T>> all;
        Search(scope, includeInactive, [&](SceneElement& found, CastSource source) {
            if (T* match = Match<T>(found, source)) all.emplace_back(match);
            return false;
        });
        return all;
    }

    Ref<GameObject> gameObject_;
    /// The same object, for LiveGameObject.
    GameObject* object_ = nullptr;
};

}  // namespace qz::engine
