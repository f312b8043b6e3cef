#pragma once

#include "engine/ui/events/Handlers.h"
#include "frame/ui/binding/CammandsExt.h"
#include "frame/ui/binding/registry/QZBindingContext.h"

namespace qz {

/// Something that runs commands of a provider.
class IQZCmdBinding {
    QZ_INTERFACE(IQZCmdBinding, "QZFrame.IQZCmdBinding")

    virtual Ref<ICammandProvider> CmdProvider() const = 0;
};

/// Runs one command of a provider on request. Without the provider or the command it does nothing.
class QZCammandBinder : public QZBindingContext, public IQZCmdBinding {
    QZ_TYPE(QZCammandBinder, QZBindingContext, "QZFrame.QZCammandBinder", IQZCmdBinding)

public:
    static void Describe(TypeBuilder<QZCammandBinder>& type);

    const Type& BindingBaseType() const override { return TypeOf<ICammandProvider>(); }

    const std::string& Cammand() const { return cmdMemberName; }
    void SetCammand(std::string name) { cmdMemberName = std::move(name); }
    /// The provider that it was given, which it holds weakly, else the one that the registry holds now.
    Ref<ICammandProvider> CmdProvider() const override;
    void SetCmdProvider(const Ref<ICammandProvider>& provider) { _CmdProvider = provider; }

    virtual void Execute();

private:
    std::string cmdMemberName;
    Ref<ICammandProvider> _CmdProvider;
};

/// Runs its command when its object is clicked: `"QZClickEvtBinder": {"cmdMemberName": "confirm"}`.
class QZClickEvtBinder : public QZCammandBinder, public engine::IPointerClickHandler {
    QZ_TYPE(QZClickEvtBinder, QZCammandBinder, "QZFrame.QZClickEvtBinder", engine::IPointerClickHandler)

public:
    void OnPointerClick(engine::PointerEventData& /*eventData*/) override { Execute(); }
};

/// Lets the authored events of controls run a provider's commands by name.
class QZCommandBridge : public engine::Script {
    QZ_TYPE(QZCommandBridge, engine::Script, "QZFrame.QZCommandBridge")

public:
    static void Describe(TypeBuilder<QZCommandBridge>& type);

    /// Held weakly.
    const Ref<ICammandProvider>& CommandProvider() const { return _commandProvider; }
    void SetCommandProvider(const Ref<ICammandProvider>& provider) { _commandProvider = provider; }
    /// Warns when the provider has no such command.
    void Execute(const std::string& str);

private:
    Ref<ICammandProvider> _commandProvider;
};

}  // namespace qz
