#pragma once

#include "engine/ui/events/Handlers.h"
#include "frame/core/component/QZBehaviour.h"

namespace qz {

namespace engine {
class ScrollRect;
}

/// Turns presses on a list item into click, long-press and drag callbacks, tints the item's button while it is held,
/// and relays drags to a scroll view and to the ListItemBehaviour of a relay object. Disabling it ends a press or a
/// drag without callbacks.
class ListItemBehaviour : public QZBehaviour,
                          public engine::IPointerEnterHandler,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler,
                          public engine::IPointerClickHandler,
                          public engine::IBeginDragHandler,
                          public engine::IDragHandler,
                          public engine::IEndDragHandler {
    QZ_TYPE(ListItemBehaviour, QZBehaviour, "QZFrame.ListItemBehaviour", engine::IPointerEnterHandler,
            engine::IPointerDownHandler, engine::IPointerUpHandler, engine::IPointerClickHandler,
            engine::IBeginDragHandler, engine::IDragHandler, engine::IEndDragHandler)

public:
    static void Describe(TypeBuilder<ListItemBehaviour>& type);

    /// Reads the click time and the screen's size.
    ListItemBehaviour();

    /// Take the item's object and the event.
    using ItemCallback = Delegate<void(const Ref<engine::GameObject>&, engine::PointerEventData&)>;
    using EventCallback = Delegate<void(engine::PointerEventData&)>;

    ItemCallback OnItemBeginDrag;
    ItemCallback OnItemDrag;
    ItemCallback OnItemEndDrag;
    EventCallback OnItemPointEnter;
    ItemCallback OnItemPointerDown;
    EventCallback OnItemPointerUp;
    EventCallback OnItemPointerClick;
    EventCallback OnItemLongDown;
    /// Where drags are relayed; may be none.
    Ref<engine::ScrollRect> ScrollRect;
    /// The relay object, whose ListItemBehaviour's drag callbacks also receive this item's drags.
    Ref<engine::GameObject> Content;

    void SetScrollBG(const Ref<engine::GameObject>& obj) { Content = obj; }
    /// The grey level of the button's pressed colour, when its transition is a colour tint.
    void SetBtnPressColor(float grey);

    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    /// The relay's behaviour, when there is one other than this.
    Ref<ListItemBehaviour> Relay() const;
    void Remember(engine::PointerEventData& eventData);

    float DEFAULT_CLICK_TIME;
    float _screenWidth;
    float _screenHeight;
    bool _isOutLimit = false;
    engine::Vector2 _beginDragPointer;
    bool _isDrag = false;
    bool _isPointerDown = false;
    float _pointerDownTimePassed = 0;
    float _color = 0.78f;
    std::shared_ptr<engine::PointerEventData> _pointerEventData;
};

}  // namespace qz
