#pragma once

#include "engine/ui/UIBehaviour.h"

namespace qz::engine {

/// Runs the layout passes. Both calls ignore a rectangle that is not live.
class LayoutRebuilder {
public:
    /// Has the layout that the rectangle is part of rebuilt before it is next drawn.
    static void MarkLayoutForRebuild(const Ref<RectTransform>& rect);
    /// Rebuilds the rectangle, and the layouts that reach down from it, inside the call.
    static void ForceRebuildLayoutImmediate(const Ref<RectTransform>& rect);
};

/// Base of the layout components: has the layout rebuilt when one comes, goes, moves or is changed.
class LayoutBehaviour : public UIBehaviour {
    QZ_TYPE(LayoutBehaviour, UIBehaviour, "Engine.LayoutBehaviour")

public:
    static void Describe(TypeBuilder<LayoutBehaviour>& type);

    void OnBeforeTransformParentChanged() override { SetDirty(); }
    void OnTransformParentChanged() override { SetDirty(); }
    void OnRectTransformDimensionsChange() override { SetDirty(); }
    void OnDidApplyAnimationProperties() override { SetDirty(); }

protected:
    LayoutBehaviour() = default;

    void OnEnable() override { SetDirty(); }
    void OnDisable() override { LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform()); }

    void SetDirty();
    template <class T>
    void Change(T& setting, T value) {
        if (Assign(setting, value)) SetDirty();
    }
};

}  // namespace qz::engine
