#pragma once

#include "engine/ui/events/AuthoredEvent.h"
#include "engine/ui/events/Handlers.h"
#include "frame/ui/binding/CammandsExt.h"
#include "frame/ui/binding/LabelBindings.h"
#include "frame/ui/binding/context/BindingBase.h"

namespace qz {

/// Runs the command that its entry names, which its context finds on the provider.
class CammandBinder : public BindingBase {
    QZ_TYPE(CammandBinder, BindingBase, "QZFrame.CammandBinder")

public:
    static void Describe(TypeBuilder<CammandBinder>& type);

    BindingInfo CmdBinding{"Cammand"};

    const std::string& Cammand() const { return CmdBinding.MemberName; }
    /// What Execute runs: the commands that the context added.
    Event<>& CmdHandler() { return _CmdHandler; }
    virtual void Execute() { _CmdHandler(); }

    void Init() override;
    void OnBindingMessage(const ObservableMessage& /*m*/) override {}

protected:
    void Awake() override { Init(); }
    void OnDestroy() override { _CmdHandler.Clear(); }

    bool IsInit = false;

private:
    Event<> _CmdHandler;
};

/// Runs its command when its object is clicked.
class ClickEvtBinder : public CammandBinder, public engine::IPointerClickHandler {
    QZ_TYPE(ClickEvtBinder, CammandBinder, "QZFrame.ClickEvtBinder", engine::IPointerClickHandler)

public:
    void OnPointerClick(engine::PointerEventData& /*eventData*/) override { Execute(); }
};

/// Base of binders that describe their own entries and give them their actions.
class CustomBinder : public BindingBase {
    QZ_TYPE(CustomBinder, BindingBase, "QZFrame.CustomBinder")

public:
    void Init() override {}
};

/// Shows members of the model as the text, colour and font of the first label on or below its object.
class TextBinder : public BindingBase, public LabelBindings {
    QZ_TYPE(TextBinder, BindingBase, "QZFrame.TextBinder")

public:
    static void Describe(TypeBuilder<TextBinder>& type);

    void Init() override { InitLabel(*GetGameObject()); }

protected:
    void Awake() override { Init(); }
};

/// Raises an event whenever a member's value is another object than before; see RecordChange.
class VesselEventBinder : public BindingBase {
    QZ_TYPE(VesselEventBinder, BindingBase, "QZFrame.VesselEventBinder")

public:
    static void Describe(TypeBuilder<VesselEventBinder>& type);

    engine::AuthoredEvent<> eventAction;
    BindingInfo EventBinding{"event"};

    void Init() override;

protected:
    void Awake() override { Init(); }
    void HandleEvent(const Value& arg);

    bool IsInit = false;
    Value _oldValue;
};

}  // namespace qz
