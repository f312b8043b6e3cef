#pragma once

// The listeners that time a press. Disabling one ends its press without a callback.

#include "widgets/input/pointer/PressTimer.h"

namespace qz {

/// Reports a short press, also one that drags a little, and forwards drags to its scroll view. A button on its object
/// loses the pressed tint once the press can no longer be a click.
class PointerClickListener : public PointerEventListener,
                             public engine::IPointerDownHandler,
                             public engine::IPointerUpHandler,
                             public engine::IPointerClickHandler,
                             public engine::IBeginDragHandler,
                             public engine::IDragHandler,
                             public engine::IEndDragHandler {
    QZ_TYPE(PointerClickListener, PointerEventListener, "QZFrame.PointerClickListener", engine::IPointerDownHandler,
            engine::IPointerUpHandler, engine::IPointerClickHandler, engine::IBeginDragHandler, engine::IDragHandler,
            engine::IEndDragHandler)

public:
    void OnPointerDown(engine::PointerEventData& /*eventData*/) override { press_.Press(); }
    void OnPointerUp(engine::PointerEventData& /*eventData*/) override { SetPressTint(_color); }
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

protected:
    void OnDisable() override;

private:
    /// The grey level of the pressed tint.
    static constexpr float _color = 0.78f;

    void Update() override;
    void EndPress();
    void SetPressTint(float grey);

    PressTimer press_;
    float _screenWidth = UIEventListenerMgr::ScreenWidth();
    float _screenHeight = UIEventListenerMgr::ScreenHeight();
    bool _isOutLimit = false;
    engine::Vector2 _beginDragPointer;
    bool _isDrag = false;
};

/// Reports once, with the event of the press, when a press outlasts the click time.
class PointerLongDownListener : public PointerEventListener,
                                public engine::IPointerDownHandler,
                                public engine::IPointerUpHandler {
    QZ_TYPE(PointerLongDownListener, PointerEventListener, "QZFrame.PointerLongDownListener",
            engine::IPointerDownHandler, engine::IPointerUpHandler)

public:
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& /*eventData*/) override { press_.End(); }

protected:
    void OnDisable() override { press_.End(); }

private:
    void Update() override;

    PressTimer press_;
    std::shared_ptr<engine::PointerEventData> _pointerEventData;
};

/// Reports a press, its release and, between them, that it has outlasted the click time.
class PointerDownUpListener : public engine::Script,
                              public engine::IPointerDownHandler,
                              public engine::IPointerUpHandler {
    QZ_TYPE(PointerDownUpListener, engine::Script, "QZFrame.PointerDownUpListener", engine::IPointerDownHandler,
            engine::IPointerUpHandler)

public:
    using Callback = Delegate<void(const Ref<engine::GameObject>&)>;

    Callback pointerDownAction;
    Callback pointerUpAction;
    Callback pointerLongAction;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void OnDisable() override { press_.End(); }

private:
    void Update() override;

    PressTimer press_;
};

}  // namespace qz
