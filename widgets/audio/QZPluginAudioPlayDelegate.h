#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "frame/core/audio/SoundGroup.h"

namespace qz {

/// One event of a sound bank.
class WwisePlayBankData : public Object {
    QZ_TYPE(WwisePlayBankData, Object, "QZPlugins.WwisePlayBankData")

public:
    /// What the event plays on.
    Ref<engine::GameObject> gameObject;
    std::string wwise_bankName;
    std::string wwise_eventName;
    std::string wwise_stateGroup;
    std::string wwise_state;
    bool isBackGround = false;
    /// For the player's own use.
    std::uint32_t iPlayingID = 0;
};

/// The replaceable functions through which widgets play sounds; what has an empty one is not played. The sound engine
/// sets PlayAudioClipFunc, and the game's code the others. A path is "bundle path|asset name".
class QZPluginAudioPlayDelegate {
public:
    using Clip = const std::shared_ptr<engine::AudioClip>&;
    using AssetPath = const std::string&;
    using FinishCallback = Delegate<void(const Ref<engine::AudioSource>&)>;
    /// Returns the sound's id.
    template <class Sound>
    using PlayFunc = Delegate<std::uint32_t(Sound, QZAudioPlayManagerType, bool isBackMusic, FinishCallback)>;

    static inline Delegate<void(AssetPath)> PreLoadAudioClipFunc;
    static inline Delegate<void(Clip)> StopAudioFuncByClip;
    static inline Delegate<void(AssetPath)> StopAudioFuncByName;
    static inline Delegate<void(Clip, QZAudioPlayManagerType)> PlayAudioClipBackMusicFunc;
    static inline PlayFunc<Clip> PlayAudioClipFunc;
    static inline Delegate<void(AssetPath, QZAudioPlayManagerType)> PlayAssetBackMusicFunc;
    static inline PlayFunc<AssetPath> PlayAssetAudioFunc;
    static inline Delegate<void(const std::shared_ptr<WwisePlayBankData>&)> PlayWwiseBankFunc;
    static inline Delegate<void(std::uint32_t playingId)> StopPlayWwiseBankFunc;
};

}  // namespace qz
