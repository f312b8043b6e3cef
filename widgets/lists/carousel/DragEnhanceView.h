#pragma once

#include "engine/ui/controls/EventTrigger.h"

namespace qz {

class EnhanceScrollView;

/// Takes the drag controller's messages for the carousel: an object hit by its rays carries one.
class DragEnhanceView : public engine::Script {
    QZ_TYPE(DragEnhanceView, engine::Script, "QZFrame.DragEnhanceView")

public:
    static void Describe(TypeBuilder<DragEnhanceView>& type);

    void SetScrollView(const Ref<EnhanceScrollView>& view) { enhanceScrollView = view; }
    void OnEnhanceViewDrag(engine::Vector2 delta);
    /// Spelled as the drag controller's message is.
    void OnEnhaneViewDragEnd();

private:
    Ref<EnhanceScrollView> enhanceScrollView;
};

/// Hands the interface's drags on its object to the carousel, after the event trigger's own entries.
class UDragEnhanceView : public engine::EventTrigger {
    QZ_TYPE(UDragEnhanceView, engine::EventTrigger, "QZFrame.UDragEnhanceView")

public:
    void SetScrollView(const Ref<EnhanceScrollView>& view) { enhanceScrollView = view; }
    void OnDrag(engine::PointerEventData& event) override;
    void OnEndDrag(engine::PointerEventData& event) override;

private:
    Ref<EnhanceScrollView> enhanceScrollView;
};

}  // namespace qz
