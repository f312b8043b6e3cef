#pragma once

#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/graphics/Image.h"

namespace qz {

/// For a button inside a scroll view: its drags scroll the view, and are no clicks.
class ScrollButtonDrag : public engine::Script,
                         public engine::IBeginDragHandler,
                         public engine::IDragHandler,
                         public engine::IEndDragHandler {
    QZ_TYPE(ScrollButtonDrag, engine::Script, "QZFrame.ScrollButtonDrag", engine::IBeginDragHandler,
            engine::IDragHandler, engine::IEndDragHandler)

public:
    static void Describe(TypeBuilder<ScrollButtonDrag>& type);

    /// Wired to the button only when it has a listener by the time the component starts.
    Event<> onClick;

    /// The nearest scroll view above the object.
    static Ref<engine::ScrollRect> FindScrollRect(const Ref<engine::GameObject>& object);
    void OnClick();

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

protected:
    void Start() override;
    void OnDisable() override;

private:
    void SetDragging(bool dragging);

    Ref<engine::ScrollRect> _scrollRect;
    Ref<engine::Button> _button;
    Ref<engine::Image> _raycastImage;
    bool _isDragging = false;
};

}  // namespace qz
