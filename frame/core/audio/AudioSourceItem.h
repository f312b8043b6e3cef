#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/RoutineRunner.h"
#include "frame/core/audio/SoundGroup.h"

namespace qz {

class LoadedAsset;
class QZAudioPlayManager;

/// The record of one sound of a player. The background music's record serves one piece after another.
class AudioSourceItem : public Object {
    QZ_TYPE(AudioSourceItem, Object, "QZFrame.AudioSourceItem")

public:
    using Clip = std::shared_ptr<engine::AudioClip>;
    using FinishCallback = Delegate<void(const Ref<engine::AudioSource>&)>;

    AudioSourceItem(SoundGroup group, Ref<QZAudioPlayManager> player)
        : soundGroup(group), audioPlayManager(std::move(player)) {}

    Ref<engine::AudioSource> audioSource;
    qz::QZAudioPlayManagerType QZAudioPlayManagerType = qz::QZAudioPlayManagerType::LOOP;
    SoundGroup soundGroup;
    Ref<QZAudioPlayManager> audioPlayManager;
    std::uint32_t audioIdx = 0;
    /// Ends the sound at the next cleanup.
    bool isForceStop = false;
    /// The asset path; none for a sound that was given its clip.
    std::optional<std::string> soundFileName;
    bool isBackMusic = false;
    /// The previous and the current load. Only those of background music are retained.
    std::shared_ptr<LoadedAsset> lastAudioLoadedAsset;
    std::shared_ptr<LoadedAsset> audioLoadedAsset;
    FinishCallback onPlayFinishCallback;
    /// Multiplies the group's volume.
    float volumeFactor = 1;

    void OnAudioClipLoadCB(const Clip& clip, const std::string& assetName);
    void OnBgAudioClipLoadCB(const Clip& clip, const std::string& assetName);

private:
    friend class QZAudioPlayManager;

    void SetType(qz::QZAudioPlayManagerType type);
    /// Applies the group's switch, and its volume times `factor`.
    void ApplySettings(float factor);
    bool IsPlaying(std::string_view clipName) const;
    bool IsOver() const;

    void StartLoadAudioClip();
    void LoadMusic(const std::string& bundlePath, const std::string& assetName);
    bool Accepts(const Clip& clip) const { return audioSource && clip && !isForceStop && audioLoadedAsset; }
    /// Makes a pending load of music do nothing, and undoes the fade that went with it.
    void EndMusicChange();
    void ReleaseMusic();

    /// The factor of the latest request, which background music does not store in `volumeFactor`.
    float requestFactor_ = 1;
    /// Numbers the loads of music, and names the one that may still start; 0 for none.
    int loadCount_ = 0;
    int awaitedLoad_ = 0;
    engine::RoutineHandle fade_;
};

}  // namespace qz
