#pragma once

#include "engine/scene/Script.h"
#include "frame/ui/binding/BindingInfo.h"
#include "frame/ui/binding/IObservableModel.h"

namespace qz {

/// Something that is given a model and its messages. It keeps the model alive.
class IBindingElement {
    QZ_INTERFACE(IBindingElement, "QZFrame.IBindingElement")

    virtual std::shared_ptr<IObservableModel> Model() const = 0;
    virtual void SetModel(const Ref<IObservableModel>& value) = 0;
    virtual void OnBindingMessage(const ObservableMessage& message) = 0;
};

/// Base of the binders that a BindingContext serves. Its entries are its public described BindingInfo fields.
/// While it is disabled it ignores messages and new models, and enabling it does not catch up.
class BindingBase : public engine::Script, public IBindingElement {
    QZ_TYPE(BindingBase, engine::Script, "QZFrame.BindingBase", IBindingElement)

public:
    using BindingFilter = qz::BindingFilter;
    using BindingInfo = qz::BindingInfo;

    static void Describe(TypeBuilder<BindingBase>& type);

    /// Writes what happens to the binder to the console.
    bool DebugMode = false;
    std::string BinderName;

    std::shared_ptr<IObservableModel> Model() const override { return _model; }
    void SetModel(const Ref<IObservableModel>& value) override;
    void OnBindingMessage(const ObservableMessage& m) override;
    /// Gives every entry the model's present value.
    void OnBindingRefresh() { OnModelChanged(); }
    virtual void Init() = 0;

    /// The entries as they are now.
    std::vector<BindingInfo> GetBindingInfos();
    /// Writes the model and the entries to the console.
    virtual void DebugInfo();

    virtual bool IsApplicationQuit() const { return isApplicationQuit_; }
    void OnApplicationQuit() override { SetIsApplicationQuit(true); }

protected:
    void OnEnable() override { Trace("OnEnable"); }
    void OnDisable() override;
    virtual void SetIsApplicationQuit(bool value) { isApplicationQuit_ = value; }
    virtual void BeforeModelChanged() {}
    virtual void OnModelChanged();

    /// Warns and gives none without a model. The argument is not passed on.
    Value GetValue(const std::string& memberName, const Value& argument = {});

    /// The fields that hold the entries, found at first use.
    std::optional<std::vector<const Member*>> _infoCache;

private:
    void Trace(const std::string& text) const;

    std::shared_ptr<IObservableModel> _model;
    bool isApplicationQuit_ = false;
};

}  // namespace qz
