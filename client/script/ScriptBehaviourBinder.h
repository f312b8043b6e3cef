#pragma once

#include "client/script/IScriptBehaviourProxy.h"
#include "frame/assets/pools/IPoolable.h"
#include "frame/core/component/QZBehaviour.h"

namespace qz {

/// A named object reference that a script reads.
struct ScriptBindItem {
    QZ_STRUCT(ScriptBindItem, "QZClient.ScriptBindItem")
    static void Describe(TypeBuilder<ScriptBindItem>& type);

    std::string name;
    std::shared_ptr<engine::EngineObject> obj;
};

/// Stands for one script of the game's code on a scene object: makes its proxy when first needed and forwards the
/// component's lifecycle and pool notifications to it. Other notifications come through the notifiers.
class ScriptBehaviourBinder : public QZBehaviour, public IPoolable {
    QZ_TYPE(ScriptBehaviourBinder, QZBehaviour, "QZClient.ScriptBehaviourBinder", IPoolable)

public:
    using ProxyCreator = Delegate<std::shared_ptr<IScriptBehaviourProxy>(ScriptBehaviourBinder&)>;

    static void Describe(TypeBuilder<ScriptBehaviourBinder>& type);

    /// Installed by the game's code before the first binder is created; one for the process.
    static inline ProxyCreator proxyCreator;

    std::string scriptName;
    /// Carried for the script; nothing here reads it.
    std::shared_ptr<engine::EngineObject> scriptAssets;
    std::vector<ScriptBindItem> bindItems;

    int ReleaseFrame() const { return 0; }
    std::string ToString() const override { return scriptName; }

    /// Made by proxyCreator on first use and kept until the binder is destroyed. None while the creator gives none,
    /// and then it is asked again next time.
    std::shared_ptr<IScriptBehaviourProxy> proxy();

    void OnPooledAlloc(const Ref<engine::Component>& spawner) override;
    void OnPooledGet() override;
    void OnPooledRelease() override;

protected:
    // These take the place of the base's steps, which do not run, but for the release at destruction.
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::shared_ptr<IScriptBehaviourProxy> proxy_;
    bool warned_ = false;
};

}  // namespace qz
