#pragma once

#include "frame/core/object/CmdAttribute.h"
#include "frame/ui/binding/context/BindingBase.h"

namespace qz {

class CammandBinder;
class Module;

/// Connects the binders of its list to one model and one command provider.
class BindingContext : public engine::Script, public IBindingElement {
    QZ_TYPE(BindingContext, engine::Script, "QZFrame.BindingContext", IBindingElement)

public:
    static void Describe(TypeBuilder<BindingContext>& type);

    // What there is to choose from, sorted by name and gathered at first use.
    static const std::vector<const Module*>& Assemblies();
    /// The models and the command providers.
    static const std::vector<const Type*>& ModelTypes();
    static const std::vector<std::string>& NameSpaces();

    // The chosen classes, by name.
    std::string ModelNamespace;
    std::string ModelFullName;
    std::string ModelType;
    std::string CmdFullName;
    std::string CmdTypeName;

    std::vector<Ref<BindingBase>> BinderLst;
    /// The command binders of the list, as it was when the component was created.
    std::vector<Ref<CammandBinder>> CmdBinderLst;

    std::shared_ptr<IObservableModel> Model() const override { return _BindingModel; }
    /// The binders get the model's present values at once, and its changes from then on.
    void SetModel(const Ref<IObservableModel>& value) override;
    /// Held weakly.
    const Ref<ICammandProvider>& CmdProvider() const { return _CmdProvider; }
    void SetCmdProvider(Ref<ICammandProvider> value);

    /// Setting a class also sets its names.
    const Type* DataType() const { return _dataType; }
    void SetDataType(const Type* type);
    const Type* CmdType() const { return _cmdType; }
    void SetCmdType(const Type* type);
    /// The classes that ModelFullName and CmdFullName name, or null.
    const Type* GetDataType() const;
    const Type* GetCmdType() const;

    void RelayBindingUpdate(const ObservableMessage& message);
    void OnBindingMessage(const ObservableMessage& /*message*/) override {}

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetModelOfBinders(const Ref<IObservableModel>& model);
    void ForEachCommand(auto visit);

    const Type* _dataType = nullptr;
    const Type* _cmdType = nullptr;
    std::shared_ptr<IObservableModel> _BindingModel;
    Ref<ICammandProvider> _CmdProvider;
};

}  // namespace qz
