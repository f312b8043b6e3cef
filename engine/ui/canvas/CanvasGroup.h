#pragma once

#include "engine/ui/canvas/CanvasPart.h"

namespace qz::engine {

/// Fades an object and its descendants, and lets them take or refuse input. Alpha 0 still blocks rays.
class CanvasGroup : public Behaviour, public CanvasPart, public ICanvasRaycastFilter {
    QZ_TYPE(CanvasGroup, Behaviour, "Engine.CanvasGroup", ICanvasRaycastFilter)

public:
    static void Describe(TypeBuilder<CanvasGroup>& type);

    /// Whether every enabled group that counts for the object is interactable.
    static bool AllowsInteraction(const SceneElement& object);

    /// From 0 to 1; multiplied with that of the groups above.
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = Clamp01(alpha); }
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { Switch(interactable_, interactable); }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { Switch(blocksRaycasts_, blocks); }
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool ignore) { Switch(ignoreParentGroups_, ignore); }

    bool IsRaycastLocationValid(Vector2, const Ref<Camera>&) override { return blocksRaycasts_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void AddTo(CanvasParts& parts) override;
    void Switch(bool& setting, bool value);
    void Announce() const;

    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace qz::engine
