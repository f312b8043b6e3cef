#pragma once

#include "widgets/audio/QZPluginAudioPlayDelegate.h"

namespace qz {

/// Base of the components that name a sound: by a clip, else by an asset path, else by a sound-bank event.
class AuthoredSound : public engine::Script {
    QZ_TYPE(AuthoredSound, engine::Script, "QZPlugins.AuthoredSound")

public:
    static void Describe(TypeBuilder<AuthoredSound>& type);

    std::shared_ptr<engine::AudioClip> audioClip;
    std::string bankName;
    std::string str_wise_eventName;
    std::string str_wwise_stateGroup;
    std::string str_wwise_state;
    std::string audioAssetBundlePath;

protected:
    using Hooks = QZPluginAudioPlayDelegate;

    AuthoredSound() = default;

    /// False when the bank or the event has no name.
    bool PlayBankEvent(bool isBackGround);

    static void CallIfSet(const auto& hook, const auto&... arguments) {
        if (hook) hook(arguments...);
    }
    /// A clip that cannot be played is no reason to disturb the screen that it belongs to.
    static void IgnoringErrors(const auto& play) {
        try {
            play();
        } catch (const std::exception&) {
        }
    }
};

}  // namespace qz
