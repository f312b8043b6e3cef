#pragma once

#include "engine/scene/GameObject.h"

namespace qz::test {

/// A new last child with a T, covering `area` as measured from its parent's lower left corner.
template <class T>
Ref<T> AddAt(const Ref<engine::Component>& parent, engine::Rect area = {0, 0, 100, 100}) {
    const auto object = engine::GameObject::Create(TypeOf<T>().Name(), parent->GetTransform());
    const auto rect = object->template AddComponent<engine::RectTransform>();
    rect->SetAnchors({}, {});
    rect->SetOffsets(area.Min(), area.Max());
    return object->template GetOrAddComponent<T>();
}

/// A T on the same object as the other component.
template <class T>
Ref<T> AddBeside(const Ref<engine::Component>& other) {
    return other->GetGameObject()->AddComponent<T>();
}

}  // namespace qz::test
