#pragma once

#include "frame/ui/dialog/DialogUtils.h"

namespace qz {

/// The busy indicator: one modal system pop-up that stays while any request for it is outstanding. Main thread only.
class Waiting : public PopLayout {
    QZ_TYPE(Waiting, PopLayout, "QZFrame.Waiting")

public:
    static constexpr float MAX_WAIT = 12;
    /// Runs when a request's time is up, before one request is released.
    static inline Action overtimeCallback;

    static std::string s_assetBundle() { return DialogUtils::Loading_Asset_Define.assetBundle; }
    static std::string s_resName() { return DialogUtils::Loading_Asset_Define.resName; }

    /// Always a system dialog.
    Waiting(std::string assetBundle, std::string resName, std::string id, bool mode, bool /*isSystemDlg*/)
        : PopLayout(std::move(assetBundle), std::move(resName), std::move(id), mode, true) {}

    /// Adds a request that times out after `duration` seconds. A new indicator takes all touches as soon as it has
    /// loaded, and fades in after `delayTime`.
    static void NotifyShow(float delayTime = 0.5f, float duration = MAX_WAIT);
    /// Releases one request.
    static void NotifyDispose();
    /// Drops every request with its time-out.
    static void ForceDispose();
    static bool HasWaiting() { return showCount > 0; }
    static void OnLoaded(const std::shared_ptr<PopLayout>& pop);

private:
    static void ShowIndicator();

    static inline std::shared_ptr<Waiting> waiting;
    static inline int showCount = 0;
    static inline float delayShowTime = 0.5f;
    /// Keeps the template loaded for the whole run.
    static inline Ref<LoadedAsset> s_wait_asset;
};

}  // namespace qz
