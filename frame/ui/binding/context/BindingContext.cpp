/*
 * Joins one model and one command provider to a list of binders. SetModel subscribes
 * RelayBindingUpdate to the model and hands the model to the binders, so later changes travel
 * through the context to them. SetCmdProvider finds each command binder's command by name and adds
 * it to that binder's handler. The lookups at the top gather the model and provider types that can
 * be chosen.
 */
#include "frame/ui/binding/context/BindingContext.h"

#include <algorithm>
#include <set>

#include "frame/ui/binding/context/Binders.h"
#include "runtime/Immortal.h"
#include "runtime/StableSort.h"
#include "runtime/reflect/Module.h"

namespace qz {
namespace {

// Everything before the last dot: "QZFrame.ModelBinder" gives "QZFrame", and a name without a dot
// gives an empty text.
std::string NamespaceOf(const Type& type) {
    const std::size_t dot = type.FullName().rfind('.');
    return dot == std::string::npos ? std::string() : type.FullName().substr(0, dot);
}

struct Choices {
    std::vector<const Module*> _assemblies;
    std::vector<const Type*> _modelTypes;
    std::vector<std::string> _namespaces;
};

/// Gathers the modules that are not the editor's, and the models and command providers that they define.
Choices RefreshAssembly() {
    Choices choices{Module::All()};
    std::erase_if(choices._assemblies,
                  [](const Module* module) { return module->Name().find("Editor") != std::string::npos; });
    std::ranges::sort(choices._assemblies, {}, &Module::Name);
    // A set, so each namespace is listed once and in order.
    std::set<std::string> names;
    for (const Module* module : choices._assemblies) {
        for (const Type* type : module->Types()) {
            if (!type->IsA(TypeOf<IObservableModel>()) && !type->IsA(TypeOf<ICammandProvider>())) continue;
            choices._modelTypes.push_back(type);
            names.insert(NamespaceOf(*type));
        }
    }
    // Types that share a short name keep the order of their modules, which were sorted above.
    StableSort(choices._modelTypes, [](const Type* a, const Type* b) { return a->Name() < b->Name(); });
    choices._namespaces.assign(names.begin(), names.end());
    return choices;
}

const Choices& GetChoices() {
    // Gathered at the first request and kept, so a module that is loaded later does not appear.
    static Immortal<Choices> choices(RefreshAssembly());
    return *choices;
}

// A type with the right name but without the interface is passed over; null when none fits.
const Type* FindChoice(const std::string& fullName, const Type& implemented) {
    for (const Type* type : GetChoices()._modelTypes) {
        if (type->FullName() == fullName && type->IsA(implemented)) return type;
    }
    return nullptr;
}

}  // namespace

void BindingContext::Describe(TypeBuilder<BindingContext>& type) {
    type.Field("ModelNamespace", &BindingContext::ModelNamespace);
    type.Field("ModelFullName", &BindingContext::ModelFullName);
    type.Field("ModelType", &BindingContext::ModelType);
    type.Field("CmdFullName", &BindingContext::CmdFullName);
    type.Field("CmdTypeName", &BindingContext::CmdTypeName);
    type.Field("BinderLst", &BindingContext::BinderLst);
}

const std::vector<const Module*>& BindingContext::Assemblies() {
    return GetChoices()._assemblies;
}

const std::vector<const Type*>& BindingContext::ModelTypes() {
    return GetChoices()._modelTypes;
}

const std::vector<std::string>& BindingContext::NameSpaces() {
    return GetChoices()._namespaces;
}

const Type* BindingContext::GetDataType() const {
    return FindChoice(ModelFullName, TypeOf<IObservableModel>());
}

const Type* BindingContext::GetCmdType() const {
    return FindChoice(CmdFullName, TypeOf<ICammandProvider>());
}

void BindingContext::SetDataType(const Type* type) {
    // A null type is remembered but leaves the texts as they were; the same type again changes
    // nothing.
    if (std::exchange(_dataType, type) == type || !type) return;
    ModelType = type->Name();
    ModelFullName = type->FullName();
    ModelNamespace = NamespaceOf(*type);
}

void BindingContext::SetCmdType(const Type* type) {
    if (std::exchange(_cmdType, type) == type || !type) return;
    CmdTypeName = type->Name();
    CmdFullName = type->FullName();
}

void BindingContext::Awake() {
    CmdBinderLst.clear();
    for (const Ref<BindingBase>& binder : BinderLst) {
        if (const auto command = Cast<CammandBinder>(binder)) CmdBinderLst.push_back(command);
    }
}

void BindingContext::OnDestroy() {
    if (_BindingModel) _BindingModel->RemoveObserverList({this, &BindingContext::RelayBindingUpdate});
}

void BindingContext::SetModel(const Ref<IObservableModel>& value) {
    const auto model = value.Lock();
    // The old model is detached before the new one is stored. Because the binders get null in
    // between, setting the same model again makes them read its values afresh.
    if (_BindingModel) {
        _BindingModel->RemoveObserverList({this, &BindingContext::RelayBindingUpdate});
        SetModelOfBinders(nullptr);
    }
    _BindingModel = model;
    if (!model) return;
    SetDataType(&value.Untyped()->GetType());
    // Subscribed first, so a change raised while the binders read their values is already relayed.
    model->AddObserverList({this, &BindingContext::RelayBindingUpdate});
    SetModelOfBinders(model);
}

void BindingContext::SetModelOfBinders(const Ref<IObservableModel>& model) {
    // Loops over a copy, since a binder's action may change BinderLst.
    for (const Ref<BindingBase>& binder : std::vector(BinderLst)) {
        if (binder) binder->SetModel(model);
    }
}

void BindingContext::RelayBindingUpdate(const ObservableMessage& message) {
    for (const Ref<BindingBase>& binder : std::vector(BinderLst)) {
        if (binder) binder->OnBindingMessage(message);
    }
}

void BindingContext::ForEachCommand(auto visit) {
    if (!_CmdProvider) return;
    for (const Ref<CammandBinder>& binder : CmdBinderLst) {
        if (binder) visit(binder->CmdHandler(), CammandsExt::GetCammand(_CmdProvider, binder->Cammand()));
    }
}

void BindingContext::SetCmdProvider(Ref<ICammandProvider> value) {
    // Removal looks the old commands up again by name, so it must run before `_CmdProvider` is
    // replaced, and it relies on two delegates bound to the same method and object being equal.
    ForEachCommand([](Event<>& handler, const Cammand& command) { handler -= command; });
    _CmdProvider = value;
    ForEachCommand([](Event<>& handler, Cammand command) { handler += std::move(command); });
    if (value) SetCmdType(&value.Untyped()->GetType());
}

}  // namespace qz
