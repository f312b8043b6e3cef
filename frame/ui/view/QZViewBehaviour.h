#pragma once

#include "frame/action/scheduler/QZScheduler.h"
#include "frame/assets/resource/ResourceUtil.h"
#include "frame/core/audio/QZAudioPlayManager.h"
#include "frame/core/binding/BindObject.h"
#include "frame/core/binding/BindingOwner.h"
#include "frame/core/component/QZBehaviour.h"

namespace qz {

class PanelDescriptor;
class UIPanel;

/// Base of the components that drive a panel or a pop-up, from its content object. Its marked methods are bound in
/// Awake and get their models' values in Start. Its bindings, listeners, timers, assets and sounds end with it.
/// An override of Awake, Start or OnDestroy calls the base. Main thread only.
class QZViewBehaviour : public QZBehaviour, public virtual IDisposable, public BindingOwner {
    QZ_TYPE(QZViewBehaviour, QZBehaviour, "QZFrame.QZViewBehaviour", IDisposable)

public:
    using Timer = QZScheduler::Handle;

    QZViewBehaviour();

    /// From the panel's descriptor; set before Awake.
    Value viewParam;

    /// Closes the view's pop-up, or destroys its panel. Without either it does nothing.
    void Dispose() override;

    void RebindAllModelsFromAttribute(bool autoNotify = true);
    using BindingOwner::TriggerEvent;

    /// As QZScheduler::schedule, by default on the view's own object.
    Timer Schedule(const Ref<engine::GameObject>& gameObject, float delay, float interval, std::uint32_t repeat,
                   CCSelector p);
    Timer Schedule(const Ref<engine::GameObject>& gameObject, float delay, float interval, std::uint32_t repeat,
                   Action p);
    Timer Schedule(float delay, float interval, std::uint32_t repeat, CCSelector p);
    Timer Schedule(float delay, float interval, std::uint32_t repeat, Action p);
    Timer Schedule(float delay, Action p) { return Schedule(delay, 0, 0, std::move(p)); }
    void Unschedule(const Timer& schedulerData) { QZScheduler::unschedule(schedulerData); }

    /// The descendant with that name, or at that "a/b" path from any level. Depth first, a direct child before others.
    Ref<engine::Transform> Find(std::string_view nodePath) const;
    using QZBehaviour::GetComponent;
    /// These log an error and give none when the object is missing.
    template <class T>
    Ref<T> GetComponent(std::string_view nodePath) const {
        const Ref<engine::GameObject> node = RequireNode(nodePath);
        return node ? node->GetComponent<T>() : nullptr;
    }
    template <class T>
    Ref<T> GetOrAddComponent(std::string_view nodePath) const {
        const Ref<engine::GameObject> node = RequireNode(nodePath);
        return node ? node->GetOrAddComponent<T>() : nullptr;
    }

    /// The handle goes on the release list of `container`, by default the view's own.
    template <class T>
    std::shared_ptr<LoadedAsset> LoadAsset(const std::string& assetPath, const SimpleAssetCallback<T>& cb = nullptr,
                                           IReleaseList* container = nullptr) {
        return ResourceUtil::LoadAssetToReleaseList<T>(assetPath, cb, container ? container : this);
    }
    template <class T>
    std::shared_ptr<LoadedAsset> LoadAssetSync(const std::string& assetPath, IReleaseList* container = nullptr) {
        return ResourceUtil::LoadAssetToReleaseListSync<T>(assetPath, container ? container : this);
    }
    void RemoveAssetFromBehaviour(const std::shared_ptr<LoadedAsset>& asset);

    /// Copies the template that the class names with BindPrefab, and calls back with the copy's component of that
    /// class, or with none when the template is missing. Failures are logged. Nothing is copied unless the container is
    /// a QZBehaviour that is still there when the template arrives.
    std::shared_ptr<LoadedAsset> InstantiatePrefab(const Type& type,
                                                   Delegate<void(const Ref<engine::Component>&)> callback,
                                                   IReleaseList* container = nullptr);
    template <class T>
    std::shared_ptr<LoadedAsset> InstantiatePrefab(Delegate<void(const Ref<T>&)> callback,
                                                   IReleaseList* container = nullptr) {
        const auto cast = [callback](const Ref<engine::Component>& component) {
            if (callback) callback(Cast<T>(component));
        };
        return InstantiatePrefab(TypeOf<T>(), cast, container);
    }
    /// The same inside the call. Failures throw.
    Ref<engine::Component> InstantiatePrefabSync(const Type& type, IReleaseList* container = nullptr);
    template <class T>
    Ref<T> InstantiatePrefabSync(IReleaseList* container = nullptr) {
        return Cast<T>(InstantiatePrefabSync(TypeOf<T>(), container));
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static Ref<engine::Transform> FindNode(const Ref<engine::Transform>& transform, std::string_view nodeName);
    static Ref<engine::Transform> FindNode(const Ref<engine::Transform>& transform, const std::string& nodeHead,
                                           const std::string& nodeEnd);

    /// A panel inside the view's own. Without a current stage it logs an error and gives none.
    Ref<UIPanel> LoadChildPanel(const std::string& assetPathName, const Type* viewType, Value param = {});
    Ref<UIPanel> LoadChildPanel(const Ref<engine::GameObject>& panelPrefab, const Type* viewType, Value param = {});
    /// Shows or hides the view's panel.
    void Show(bool visiable);

    /// The view's own player, made at first use. A `sound` below is a clip or its asset path; a result is its id.
    Ref<QZAudioPlayManager> GetAudioMgr();
    void SetSoundVolumeFactor(float volumeFactor, const std::string& sfxName) {
        GetAudioMgr()->SetSoundVolumeFactor(volumeFactor, sfxName);
    }
    std::uint32_t PlayMusic(const auto& sound, float volumeFactor = 1) {
        return GetAudioMgr()->PlayBackMusic(sound, QZAudioPlayManagerType::LOOP, volumeFactor);
    }
    std::uint32_t PlaySound(const auto& sound, bool loop = false, SoundGroup group = SoundGroup::Sound,
                            QZAudioPlayManager::FinishCallback finish = nullptr, float volumeFactor = 1) {
        const auto mode = loop ? QZAudioPlayManagerType::LOOP : QZAudioPlayManagerType::ONCE;
        return GetAudioMgr()->Play(sound, mode, false, std::move(finish), group, volumeFactor);
    }
    std::uint32_t PlayVoice(const auto& sound, bool loop = false, QZAudioPlayManager::FinishCallback finish = nullptr,
                            float volumeFactor = 1) {
        return PlaySound(sound, loop, SoundGroup::Voice, std::move(finish), volumeFactor);
    }
    /// Plays nothing.
    void PlaySound3D(const std::string& /*soundFilePath*/, engine::Vector3 /*position*/,
                     SoundGroup /*group*/ = SoundGroup::Sound, bool /*loop*/ = false,
                     QZAudioPlayManager::FinishCallback /*finish*/ = nullptr, float /*volumeFactor*/ = 1) {}
    void StopSound(const std::string& soundFileName) { GetAudioMgr()->Stop(soundFileName); }
    void StopSound(const QZAudioPlayManager::Clip& clip) { GetAudioMgr()->Stop(clip); }
    void PauseSound(const std::string& soundFileName, bool pause) { GetAudioMgr()->Pause(soundFileName, pause); }
    void StopAllSound() { GetAudioMgr()->StopAll(); }
    void PauseAllSound(bool pause) { GetAudioMgr()->PauseAll(pause); }

private:
    Ref<UIPanel> OwnPanel() const;
    Ref<UIPanel> AddChildPanel(const PanelDescriptor& descriptor);
    Ref<engine::GameObject> RequireNode(std::string_view nodePath) const;

    Ref<QZAudioPlayManager> audioMgr;
};

}  // namespace qz
