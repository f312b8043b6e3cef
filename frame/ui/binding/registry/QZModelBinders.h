#pragma once

#include "frame/ui/binding/LabelBindings.h"
#include "frame/ui/binding/registry/QZModelBinder.h"

namespace qz {

// These binders read a model of the registry once, when they start. They follow only a model that they are given, or
// after InitModel.

/// Shows members of the model as the text, colour and font of the first label on or below its object.
class QZTextBinder : public QZModelBinder, public LabelBindings {
    QZ_TYPE(QZTextBinder, QZModelBinder, "QZFrame.QZTextBinder")

public:
    static void Describe(TypeBuilder<QZTextBinder>& type);

    void Init() override { InitLabel(*GetGameObject()); }

protected:
    void Awake() override { Init(); }
    void RegisterBindingInfos() override;
};

/// Sends "PlayAnim" to its object whenever a member's value is another object than before; see RecordChange.
/// The first value after each enabling is only recorded.
class QZVesselEventBinder : public QZModelBinder {
    QZ_TYPE(QZVesselEventBinder, QZModelBinder, "QZFrame.QZVesselEventBinder")

public:
    static void Describe(TypeBuilder<QZVesselEventBinder>& type);

    BindingInfo EventBinding{"event"};

    void Init() override;

protected:
    void Awake() override { Init(); }
    void OnEnable() override { Init(); }
    void OnDisable() override { IsInit = false; }
    void RegisterBindingInfos() override;
    void HandleEvent(const Value& arg);

    bool IsInit = false;
    Value _oldValue;
};

}  // namespace qz
