#pragma once

#include "frame/ui/binding/BindingInfo.h"
#include "frame/ui/binding/registry/QZBindingContext.h"

namespace qz {

/// Something that finds its own model and takes its messages.
class IQZBindingElement {
    QZ_INTERFACE(IQZBindingElement, "QZFrame.IQZBindingElement")

    virtual std::shared_ptr<IObservableModel> Model() const = 0;
    virtual void OnBindingMessage(const ObservableMessage& message) = 0;
};

/// Base of the binders that pass a model's values to their entries without a context. While it is disabled it
/// ignores messages and new models.
class QZModelBinder : public QZBindingContext, public IQZBindingElement {
    QZ_TYPE(QZModelBinder, QZBindingContext, "QZFrame.QZModelBinder", IQZBindingElement)

public:
    using BindingInfo = qz::BindingInfo;

    static void Describe(TypeBuilder<QZModelBinder>& type);

    std::string BinderName;
    bool DebugMode = false;

    /// The model that it was given, else the one that the registry holds now.
    std::shared_ptr<IObservableModel> Model() const override;
    /// Keeps the model alive and shows its values. It follows its changes only when the object is active itself.
    void SetModel(const Ref<IObservableModel>& value);
    /// Follows the changes of Model(), if there is one, and of no other.
    void InitModel();

    void OnBindingMessage(const ObservableMessage& m) override;
    /// Gives every entry the model's present value.
    void OnBindingRefresh() { OnModelChanged(); }
    virtual void Init() = 0;
    const std::vector<BindingInfo*>& GetBindingInfos();

    virtual bool IsApplicationQuit() const { return isApplicationQuit_; }
    void OnApplicationQuit() override { SetIsApplicationQuit(true); }

protected:
    void Awake() override { InitModel(); }
    void Start() override;
    void OnDestroy() override { Follow(nullptr); }
    virtual void SetIsApplicationQuit(bool value) { isApplicationQuit_ = value; }
    virtual void BeforeModelChanged() {}
    virtual void OnModelChanged();
    /// Lists the entries in `_infoCache`.
    virtual void RegisterBindingInfos() = 0;

    /// None without a model. The argument is not passed on.
    Value GetValue(const std::string& memberName, const Value& argument = {});

    std::vector<BindingInfo*> _infoCache;
    /// Where RegisterBindingInfos gathers the entries before it copies them into `_infoCache`; shared by all binders.
    static inline std::vector<BindingInfo*> bindingLst;

private:
    void Follow(const Ref<IObservableModel>& model);

    std::shared_ptr<IObservableModel> _model;
    Ref<IObservableModel> followed_;
    bool isApplicationQuit_ = false;
};

}  // namespace qz
