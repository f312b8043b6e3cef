#include "client/script/ScriptBehaviourBinder.h"

namespace qz {

void ScriptBindItem::Describe(TypeBuilder<ScriptBindItem>& type) {
    type.Field("name", &ScriptBindItem::name);
    type.Field("obj", &ScriptBindItem::obj);
}

void ScriptBehaviourBinder::Describe(TypeBuilder<ScriptBehaviourBinder>& type) {
    type.Field("scriptName", &ScriptBehaviourBinder::scriptName);
    type.Field("scriptAssets", &ScriptBehaviourBinder::scriptAssets);
    type.Field("bindItems", &ScriptBehaviourBinder::bindItems);
}

std::shared_ptr<IScriptBehaviourProxy> ScriptBehaviourBinder::proxy() {
    if (proxy_) return proxy_;
    const ProxyCreator creator = proxyCreator;
    if (creator) proxy_ = creator(*this);
    if (!proxy_ && !std::exchange(warned_, true)) {
        engine::Console::Warning("[ScriptBehaviourBinder] No proxy for the script " + scriptName);
    }
    return proxy_;
}

void ScriptBehaviourBinder::OnPooledAlloc(const Ref<engine::Component>& spawner) {
    if (const auto target = proxy()) target->OnPooledAlloc(spawner);
}

void ScriptBehaviourBinder::OnPooledGet() {
    if (const auto target = proxy()) target->OnPooledGet();
}

void ScriptBehaviourBinder::OnPooledRelease() {
    if (const auto target = proxy()) target->OnPooledRelease();
}

void ScriptBehaviourBinder::Awake() {
    if (const auto target = proxy()) target->HandleCreated();
}

void ScriptBehaviourBinder::Start() {
    if (const auto target = proxy()) target->HandleStarted();
}

void ScriptBehaviourBinder::OnEnable() {
    if (const auto target = proxy()) target->HandleEnabled();
}

void ScriptBehaviourBinder::OnDisable() {
    if (const auto target = proxy()) target->HandleDisabled();
}

void ScriptBehaviourBinder::OnDestroy() {
    // A binder that never made its proxy does not make one now.
    if (const auto target = std::exchange(proxy_, nullptr)) target->HandleDestroyed();
    QZBehaviour::OnDestroy();
}

}  // namespace qz
