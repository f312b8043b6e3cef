/*
 * Turns pointer events on a list item into click, long-press and drag callbacks, and passes drags
 * on to the scroll view so that the list still scrolls. A press starts a timer that LateUpdate
 * advances; the time passed and the distance dragged decide what the gesture was. Drags also go to
 * the callbacks of the ListItemBehaviour on Content, with this item's object as the argument. The
 * button's pressed colour shows whether a click is still possible.
 */
#include "widgets/lists/ListItemBehaviour.h"

#include "engine/scene/Time.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollRect.h"
#include "widgets/input/pointer/UIEventListenerMgr.h"

namespace qz {

using engine::PointerEventData;

namespace {

constexpr float kUntinted = 1;

}  // namespace

void ListItemBehaviour::Describe(TypeBuilder<ListItemBehaviour>& type) {
    type.Field("ScrollRect", &ListItemBehaviour::ScrollRect);
    type.Field("Content", &ListItemBehaviour::Content);
}

ListItemBehaviour::ListItemBehaviour()
    : DEFAULT_CLICK_TIME(UIEventListenerMgr::LimitClickTime),
      _screenWidth(UIEventListenerMgr::ScreenWidth()),
      _screenHeight(UIEventListenerMgr::ScreenHeight()) {}

// Checks for destruction because it also runs after callbacks, which may have destroyed the item.
// Buttons that do not use a colour tint are left alone.
void ListItemBehaviour::SetBtnPressColor(float grey) {
    if (Destroyed || !GetGameObject()) return;
    const auto button = GetComponent<engine::Button>();
    if (!button || button->Transition() != engine::SelectableTransition::ColorTint) return;
    engine::ColorBlock colors = button->Colors();
    colors.pressedColor = {grey, grey, grey, 1};
    button->SetColors(colors);
}

// LateUpdate needs the event for a long press, after the handler that received it has returned.
void ListItemBehaviour::Remember(PointerEventData& eventData) {
    _pointerEventData = Shared(&eventData);
}

// Gives nothing when Content leads back to this component, which would otherwise run its own drag
// callbacks twice.
Ref<ListItemBehaviour> ListItemBehaviour::Relay() const {
    if (!Content) return nullptr;
    const auto relay = Content->GetComponent<ListItemBehaviour>();
    return relay.Get() == this ? nullptr : relay;
}

void ListItemBehaviour::OnPointerEnter(PointerEventData& eventData) {
    if (const auto callback = OnItemPointEnter) callback(eventData);
}

void ListItemBehaviour::OnPointerDown(PointerEventData& eventData) {
    const auto self = Pin(this);
    if (const auto callback = OnItemPointerDown) callback(GetGameObject(), eventData);
    _pointerDownTimePassed = 0;
    _isOutLimit = false;
    _isPointerDown = true;
    Remember(eventData);
    if (ScrollRect) ScrollRect->StopMovement();
}

// Runs the long press once the time exceeds the limit and the pointer has not been dragged too
// far. The time then stays above the limit, so the release that follows is not taken for a click.
// A press of exactly the limit is neither.
void ListItemBehaviour::LateUpdate() {
    if (!_isPointerDown) return;
    _pointerDownTimePassed += engine::Time::DeltaTime();
    if (_pointerDownTimePassed <= DEFAULT_CLICK_TIME) return;
    if (!_isOutLimit && OnItemLongDown) {
        // One long press for each press.
        _isPointerDown = false;
        const auto callback = OnItemLongDown;
        if (_pointerEventData) callback(*_pointerEventData);
    }
    SetBtnPressColor(kUntinted);
}

void ListItemBehaviour::OnPointerUp(PointerEventData& eventData) {
    const auto self = Pin(this);
    if (const auto callback = OnItemPointerUp) callback(eventData);
    _isPointerDown = false;
    SetBtnPressColor(_color);
}

// A click that arrives during a drag is ignored here, because OnEndDrag itself reports a short
// drag as a click.
void ListItemBehaviour::OnPointerClick(PointerEventData& eventData) {
    const bool isClick = _pointerDownTimePassed < DEFAULT_CLICK_TIME && !_isDrag;
    _isPointerDown = false;
    if (const auto callback = OnItemPointerClick; isClick && callback) callback(eventData);
}

void ListItemBehaviour::OnBeginDrag(PointerEventData& eventData) {
    const auto self = Pin(this);
    Remember(eventData);
    _isOutLimit = false;
    _isDrag = true;
    _beginDragPointer = eventData.position;
    if (const auto callback = OnItemBeginDrag) callback(GetGameObject(), eventData);
    if (ScrollRect) ScrollRect->OnBeginDrag(eventData);
    if (const auto relay = Relay(); relay && relay->OnItemBeginDrag) {
        const auto callback = relay->OnItemBeginDrag;
        callback(GetGameObject(), eventData);
    }
}

void ListItemBehaviour::OnDrag(PointerEventData& eventData) {
    const auto self = Pin(this);
    Remember(eventData);
    if (ScrollRect) ScrollRect->OnDrag(eventData);
    if (!_isOutLimit) {
        const engine::Vector2 moved = eventData.position - _beginDragPointer;
        // Distances are compared as shares of the screen, and one axis is enough: 30 pixels on a
        // width of 1000 are 0.03. Once set, the flag holds until the next press or drag, even if
        // the pointer returns.
        _isOutLimit = std::abs(moved.x) / _screenWidth > UIEventListenerMgr::LimitDragLenghtX() ||
                      std::abs(moved.y) / _screenHeight > UIEventListenerMgr::LimitDragLenghtY();
        if (_isOutLimit) SetBtnPressColor(kUntinted);
    }
    if (const auto callback = OnItemDrag) callback(GetGameObject(), eventData);
    if (const auto relay = Relay(); relay && relay->OnItemDrag) {
        const auto callback = relay->OnItemDrag;
        callback(GetGameObject(), eventData);
    }
}

void ListItemBehaviour::OnEndDrag(PointerEventData& eventData) {
    const auto self = Pin(this);
    Remember(eventData);
    if (ScrollRect) {
        // Doubled at the release, so the list glides on faster than it was dragged.
        ScrollRect->velocity *= 2;
        ScrollRect->OnEndDrag(eventData);
    }
    // A quick drag within the limits still counts as a click, so a slightly unsteady tap is not
    // lost.
    const bool isClick = _pointerDownTimePassed < DEFAULT_CLICK_TIME && !_isOutLimit;
    if (const auto callback = OnItemPointerClick; isClick && callback) {
        callback(eventData);
        SetBtnPressColor(kUntinted);
    }
    if (const auto callback = OnItemEndDrag) callback(GetGameObject(), eventData);
    if (const auto relay = Relay(); relay && relay->OnItemEndDrag) {
        const auto callback = relay->OnItemEndDrag;
        callback(GetGameObject(), eventData);
    }
    _isDrag = false;
    _isPointerDown = false;
    SetBtnPressColor(_color);
}

// An item disabled in mid-gesture may not receive the release. Without this reset, LateUpdate
// would go on timing the old press once the item is enabled again and could report a long press.
void ListItemBehaviour::OnDisable() {
    if (!_isPointerDown && !_isDrag) return;
    _isPointerDown = false;
    _isDrag = false;
    _isOutLimit = false;
    SetBtnPressColor(_color);
}

}  // namespace qz
