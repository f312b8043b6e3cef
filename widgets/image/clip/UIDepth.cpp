/*
 * Gives a graphic a separate canvas renderer under a common root, so that sibling order there
 * decides what is drawn on top. Start creates the renderer object, places it by depth and
 * redirects the graphic to it; OnDestroy reverses this. A static map from transform to depth is
 * what lets components find their place among each other's objects.
 */
#include "widgets/image/clip/UIDepth.h"

#include "runtime/Immortal.h"

namespace qz {

void UIDepth::Describe(TypeBuilder<UIDepth>& type) {
    type.Field("depth", &UIDepth::depth);
    type.Field("root", &UIDepth::root);
}

std::unordered_map<engine::Transform*, float>& UIDepth::UIDepths() {
    static Immortal<std::unordered_map<engine::Transform*, float>> depths;
    return *depths;
}

void UIDepth::InitGraphicReflection() {
    if (!canvasRenderField) canvasRenderField = &engine::Graphic::SetCanvasRenderer;
}

Ref<engine::CanvasRenderer> UIDepth::CreateCanvasRenderer() {
    const auto object = engine::GameObject::Create(GetGameObject()->Name(), root);
    const auto rect = object->AddComponent<engine::RectTransform>();
    // Stays -1 when no sibling is deeper, and the object then goes last. Among depths 1, 3 and 5,
    // a new 3 takes the place of the 5.
    int place = -1;
    for (const Ref<engine::Transform>& child : root->Children()) {
        const auto found = UIDepths().find(child.Get());
        // The new object is already a child of root but not yet in the map, so it is not compared
        // with itself.
        if (found != UIDepths().end() && found->second > depth) {
            place = child->SiblingIndex();
            break;
        }
    }
    rect->SetSiblingIndex(place);
    UIDepths()[rect.Get()] = depth;
    const engine::Transform& own = *GetTransform();
    rect->SetPosition(own.Position());
    rect->SetLocalScale(own.LocalScale());
    rect->SetRotation(own.Rotation());
    return object->AddComponent<engine::CanvasRenderer>();
}

void UIDepth::Start() {
    InitGraphicReflection();
    if (!root) return;
    canvasRenderer = CreateCanvasRenderer();
    if (const Ref<engine::Graphic> graphic = GetComponent<engine::Graphic>())
        ((*graphic).*canvasRenderField)(canvasRenderer);
}

void UIDepth::OnDestroy() {
    if (!canvasRenderer) return;
    // The graphic may stay; it draws through its own renderer again.
    if (const Ref<engine::Graphic> graphic = GetComponent<engine::Graphic>();
        graphic && graphic->GetCanvasRenderer() == canvasRenderer) {
        ((*graphic).*canvasRenderField)(GetComponent<engine::CanvasRenderer>());
    }
    const Ref<engine::GameObject> object = canvasRenderer->GetGameObject();
    // The key is a raw pointer; left behind, it would dangle and could match a later transform at
    // the same address.
    UIDepths().erase(object->GetTransform().Get());
    Destroy(object);
    canvasRenderer = nullptr;
}

}  // namespace qz
