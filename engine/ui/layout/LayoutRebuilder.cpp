/*
 * Finds the topmost rectangle that a layout change can affect, queues it, and runs the layout
 * passes over its tree. Inputs are gathered from the children up and placement goes from the
 * parents down, first across and then vertically.
 */
#include "engine/ui/layout/LayoutRebuilder.h"

#include "engine/ui/canvas/CanvasUpdate.h"
#include "engine/ui/layout/Layout.h"
#include "runtime/ScopeExit.h"

namespace qz::engine {
namespace {

/// The root whose passes are running. The sizes that they set must not dirty it again.
const RectTransform* rebuilding = nullptr;

/// By index, since the components may add and destroy children.
void ForEachChild(RectTransform& parent, int axis, void (*pass)(RectTransform&, int)) {
    for (int i = 0; !parent.IsDestroyed() && i < parent.ChildCount(); ++i) {
        if (RectTransform* child = parent.Children()[i]->AsRect()) pass(*child, axis);
    }
}

void CalculateInputs(RectTransform& rect, int axis) {
    // Without an enabled controller here, the subtree below is not visited.
    if (HasEnabled<ILayoutController>(rect)) ForEachChild(rect, axis, &CalculateInputs);
    ForEachEnabled<ILayoutElement>(rect, [&](ILayoutElement& element) {
        axis == 0 ? element.CalculateLayoutInputHorizontal() : element.CalculateLayoutInputVertical();
    });
}

void Place(RectTransform& rect, int axis) {
    if (!HasEnabled<ILayoutController>(rect)) return;
    // Self controllers go first, so that a group places the children in the object's final size.
    for (const bool ownRectangle : {true, false}) {
        ForEachEnabled<ILayoutController>(rect, [&](ILayoutController& controller) {
            if ((DynamicCast<ILayoutSelfController>(&controller) != nullptr) != ownRectangle) return;
            axis == 0 ? controller.SetLayoutHorizontal() : controller.SetLayoutVertical();
        });
    }
    ForEachChild(rect, axis, &Place);
}

}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(const Ref<RectTransform>& rect) {
    RectTransform* root = rect.Get();
    if (!root) return;
    // Climbs as long as the parent is itself run by a group, since a child's new size can move its
    // siblings and resize the parent.
    while (root->Parent() && root->Parent()->AsRect() && HasEnabled<ILayoutGroup>(*root->Parent())) {
        root = root->Parent()->AsRect();
    }
    // A lone rectangle with no controller has nothing to lay out and is not queued.
    if (root != rebuilding && (rect != root || HasEnabled<ILayoutController>(*root))) CanvasUpdate::Enqueue(*root);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(const Ref<RectTransform>& rect) {
    // Keeps the outer root, so that a rebuild started within another restores it on leaving, even
    // by an exception.
    const ScopeExit restore([outer = std::exchange(rebuilding, rect.Get())] { rebuilding = outer; });
    for (const int axis : {0, 1}) {
        // Checked before each pass, because components run by the previous one may have destroyed
        // the root.
        if (rect) CalculateInputs(*rect, axis);
        if (rect) Place(*rect, axis);
    }
}

void LayoutBehaviour::Describe(TypeBuilder<LayoutBehaviour>& type) {
    type.Mark(RequireComponent(TypeOf<RectTransform>()));
}

void LayoutBehaviour::SetDirty() {
    if (IsActive()) LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
}

}  // namespace qz::engine
