#pragma once

#include "engine/scene/Script.h"
#include "engine/ui/events/Handlers.h"

namespace qz {

/// How long a press has lasted. Times are unscaled seconds since start-up; -1 is not pressed.
class PressTimeCondition {
public:
    void Init(float needPressTime) {
        _needPressTime = needPressTime;
        _startTime = -1;
    }
    void StartPress();
    void ResetPress() { _startTime = -1; }
    bool CheckIsStartPress() const { return _startTime >= 0; }
    bool CheckIsConditionReady() const;

    float _startTime = -1;
    float _needPressTime = 0;
};

/// How hard the first finger presses; without a finger the pressure is 0.001, and where the device reports no
/// pressure a finger presses with 1.
class PressPowerCondition {
public:
    void Init(float needPressPower) { _needPressPower = needPressPower; }
    bool CheckIsConditionReady() const;

    float _needPressPower = 0;
};

/// Reports, with true, a press that has lasted long and hard enough, and with false its end. Disabled, it forgets the
/// press without a report.
class PressBehaviour : public engine::Script, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
    QZ_TYPE(PressBehaviour, engine::Script, "QZFrame.PressBehaviour", engine::IPointerDownHandler,
            engine::IPointerUpHandler)

public:
    using Callback = Delegate<void(const Ref<engine::GameObject>& go, bool ready)>;

    /// The object's component, added when missing.
    static Ref<PressBehaviour> Get(const Ref<engine::GameObject>& go);
    /// At the end of the frame.
    static void Remove(const Ref<engine::GameObject>& go);
    static bool CheckIsTouchPressureSupported() { return false; }

    void Init(Callback callBack, float pressTime, float pressPower);
    bool isPressConditionReady() const { return _isPressConditionReady; }

    void OnPointerDown(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    bool _isPressConditionReady = false;
    bool _isInPress = false;
    PressPowerCondition _pressPowerCondition;
    PressTimeCondition _pressTimeCondition;
    Callback _callBack;
};

}  // namespace qz
