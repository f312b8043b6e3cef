/*
 * Keeps the settings of a group and tells those concerned when they change. Enabling or disabling
 * alters which groups a canvas collects, so it invalidates canvases as well as notifying the
 * behaviours.
 */
#include "engine/ui/canvas/CanvasGroup.h"

#include "engine/ui/UIBehaviour.h"
#include "engine/ui/canvas/Canvas.h"

namespace qz::engine {

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha);
    type.Field("interactable", &CanvasGroup::Interactable, &CanvasGroup::SetInteractable);
    type.Field("blocksRaycasts", &CanvasGroup::BlocksRaycasts, &CanvasGroup::SetBlocksRaycasts);
    type.Field("ignoreParentGroups", &CanvasGroup::IgnoreParentGroups, &CanvasGroup::SetIgnoreParentGroups);
}

// Climbs from the object until a group settles the matter: one that refuses input, or one that
// ignores its parents. An interactable group that ignores its parents thus shields the object from
// a refusing group above.
bool CanvasGroup::AllowsInteraction(const SceneElement& object) {
    for (const Transform* at = object.GetTransform().Get(); at; at = at->Parent().Get()) {
        const CanvasGroup* group = CanvasParts::Of(*at).group;
        if (group && (!group->interactable_ || group->ignoreParentGroups_)) return group->interactable_;
    }
    return true;
}

void CanvasGroup::OnEnable() {
    Canvas::InvalidateAroundAndBelow(*this);
    Announce();
}

void CanvasGroup::OnDisable() {
    Canvas::InvalidateAroundAndBelow(*this);
    Announce();
}

void CanvasGroup::AddTo(CanvasParts& parts) {
    if (IsAwake() && IsActiveAndEnabled()) parts.group = this;
}

// Alpha does not pass through here, as the batch reads it afresh on every update.
void CanvasGroup::Switch(bool& setting, bool value) {
    if (Assign(setting, value)) Announce();
}

void CanvasGroup::Announce() const {
    UIBehaviour::Broadcast(*this, &UIBehaviour::OnCanvasGroupChanged);
}

}  // namespace qz::engine
