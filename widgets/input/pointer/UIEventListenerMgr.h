#pragma once

#include "engine/platform/Screen.h"
#include "widgets/input/pointer/PointerEventListener.h"

namespace qz {

/// Attaches and removes pointer listeners, and holds the limits of a click. A missing object is ignored throughout.
class UIEventListenerMgr {
public:
    using Target = Ref<engine::GameObject>;

    /// The longest press that is a click, and the time of a long press, in seconds. A listener reads it when created.
    static inline float LimitClickTime = 1;
    /// The longest drag that is still a click, as fractions of the screen's width and height.
    static float LimitDragLenghtX() { return _limitDragLengthX; }
    static void SetLimitDragLenghtX(float limit) { _limitDragLengthX = limit; }
    static float LimitDragLenghtY() { return _limitDragLengthY; }
    static void SetLimitDragLenghtY(float limit) { _limitDragLengthY = limit; }

    /// The screen's size now, in pixels. A screen that reports none counts as 1920 by 1080, so that a drag's share of
    /// it stays finite.
    static float ScreenWidth() { return _screenWidth = Measured(engine::Screen::Get().Size().x, 1920); }
    static float ScreenHeight() { return _screenHeight = Measured(engine::Screen::Get().Size().y, 1080); }

    /// Without a scroll view, an earlier one stays.
    template <std::derived_from<PointerEventListener> T>
    static void RegisterEventListener(const Target& go, EventListenerDeleg callBack,
                                      const Ref<engine::ScrollRect>& scrollrect = nullptr) {
        const Ref<T> listener = AddEventListener<T>(go);
        if (!listener) return;
        if (scrollrect) listener->SetScrollRect(scrollrect);
        listener->AddEventCBFunc(std::move(callBack));
    }

    /// The object's listener of that class, added when it has none.
    template <class T>
    static Ref<T> AddEventListener(const Target& go) {
        return go ? go->GetOrAddComponent<T>() : nullptr;
    }
    template <class T>
    static void SetEnableEventListener(const Target& go, bool enabled) {
        if (const Ref<T> listener = Find<T>(go)) listener->SetEnabled(enabled);
    }
    template <class T>
    static void RemoveEventListener(const Target& go) {
        engine::DestroyImmediate(Find<T>(go));
    }
    /// The component stays.
    template <class T>
    static void ClearEventCallBack(const Target& go) {
        if (const Ref<T> listener = Find<T>(go)) listener->RemoveEventALLCBF();
    }
    static void ClearAllEventListener(const Target& go) {
        if (!go) return;
        for (const auto& listener : go->GetComponents<PointerEventListener>()) engine::DestroyImmediate(listener);
    }

private:
    template <class T>
    static Ref<T> Find(const Target& go) {
        return go ? go->GetComponent<T>() : nullptr;
    }
    static float Measured(float size, float fallback) { return size == 0 ? fallback : size; }

    static inline float _limitDragLengthX = 1.f / 96;
    static inline float _limitDragLengthY = 1.f / 72;
    // The size that was read last.
    static inline float _screenWidth = 1920;
    static inline float _screenHeight = 1080;
};

}  // namespace qz
