/*
 * Passes a model's values to a binder's entries, at once when a model is set and again with each
 * message that an entry follows. A given model in _model goes before the registry's, which is
 * looked up anew at each call of Model(). Observing is separate: followed_ names the one model
 * whose messages arrive, and only Follow changes it.
 */
#include "frame/ui/binding/registry/QZModelBinder.h"

#include "engine/scene/GameObject.h"
#include "frame/core/object/ObjectRegistor.h"

namespace qz {

void QZModelBinder::Describe(TypeBuilder<QZModelBinder>& type) {
    type.Field("BinderName", &QZModelBinder::BinderName);
    type.Field("DebugMode", &QZModelBinder::DebugMode);
}

std::shared_ptr<IObservableModel> QZModelBinder::Model() const {
    const auto& registry = ObjectRegistor::ModelObjsResistor();
    return _model || !registry ? _model : registry->GetInstance<IObservableModel>(ModelType).Lock();
}

void QZModelBinder::SetModel(const Ref<IObservableModel>& value) {
    if (value == _model.get()) return;
    Follow(nullptr);
    BeforeModelChanged();
    _model = value.Lock();
    // Setting null ends the following but calls no action, so the entries keep what they last
    // showed.
    if (!_model) return;
    if (GetGameObject()->ActiveSelf()) {
        Follow(_model);
    } else {
        engine::Console::Log("ObserverList binding false for " + Name());
    }
    OnModelChanged();
}

void QZModelBinder::InitModel() {
    if (const auto model = Model()) Follow(model);
}

// The old registration is removed before the new one is added, so following the same model again
// does not deliver its messages twice.
void QZModelBinder::Follow(const Ref<IObservableModel>& model) {
    const IObservableModel::Listener listener{this, &QZModelBinder::OnBindingMessage};
    if (followed_) followed_->RemoveObserverList(listener);
    followed_ = model;
    if (followed_) followed_->AddObserverList(listener);
}

void QZModelBinder::Start() {
    if (!_model && Model()) OnModelChanged();
}

const std::vector<BindingInfo*>& QZModelBinder::GetBindingInfos() {
    if (_infoCache.empty()) RegisterBindingInfos();
    return _infoCache;
}

void QZModelBinder::OnBindingMessage(const ObservableMessage& m) {
    if (!Enabled()) return;
    for (int i = 0; i < CountOf(GetBindingInfos()); ++i) {
        if (const BindingInfo* entry = _infoCache[i]; entry && entry->Follows(m.Name)) entry->Action(Value(m.Value));
    }
}

void QZModelBinder::OnModelChanged() {
    if (!Enabled()) return;
    // The loop runs over a copy, so an action that alters _infoCache cannot invalidate it.
    for (const BindingInfo* entry : std::vector(GetBindingInfos())) {
        if (entry && entry->IsBound()) entry->Action(GetValue(entry->MemberName));
    }
}

Value QZModelBinder::GetValue(const std::string& memberName, const Value& /*argument*/) {
    const auto model = Model();
    return model ? model->GetValue(memberName) : Value();
}

}  // namespace qz
