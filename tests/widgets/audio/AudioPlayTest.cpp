#include "widgets/audio/AudioPlay.h"

#include "runtime/text/Format.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Sound.h"
#include "tests/support/TestContent.h"
#include "widgets/audio/ClickAudioPlay.h"

namespace qz {
namespace {

using Hooks = QZPluginAudioPlayDelegate;

class AudioHooks : public test::EngineTest {
protected:
    void SetUp() override {
        Hooks::PreLoadAudioClipFunc = [this](auto path) { calls += "preload " + path + ";"; };
        Hooks::StopAudioFuncByClip = [this](auto) { calls += "stop clip;"; };
        Hooks::StopAudioFuncByName = [this](auto path) { calls += "stop " + path + ";"; };
        Hooks::PlayAudioClipBackMusicFunc = [this](auto, auto type) { calls += Format("music clip {0};", type); };
        Hooks::PlayAssetBackMusicFunc = [this](auto path, auto type) { calls += Format("music {0} {1};", path, type); };
        Hooks::PlayAudioClipFunc = [this](auto, auto type, bool, auto) -> std::uint32_t {
            calls += Format("play clip {0};", type);
            throw InvalidOperationException("Nobody must hear of this");
        };
        Hooks::PlayAssetAudioFunc = [this](auto path, auto type, bool, auto) {
            calls += Format("play {0} {1};", path, type);
            return 1u;
        };
        Hooks::PlayWwiseBankFunc = [this](auto event) {
            calls += Format("bank {0} {1} {2};", event->wwise_bankName, event->wwise_eventName,
                            event->isBackGround ? "music" : "effect");
        };
    }

    static Ref<AudioPlay> Make(const std::string& fields) {
        return test::MakeObject(R"({"QZPlugins.AudioPlay": {)" + fields + "}}")->GetComponent<AudioPlay>();
    }
    std::string CallsWithin(double seconds) {
        StepFor(seconds);
        return std::exchange(calls, {});
    }

    std::string calls;
    const std::shared_ptr<engine::AudioClip> clip = test::SteadyClip(0.5f, 1);
};

TEST_F(AudioHooks, EachKindOfSoundGoesToItsHookOnce) {
    const struct {
        bool hasClip;
        std::string fields, calls;
    } cases[] = {
        {true, R"("bankName": "B", "str_wise_eventName": "E")", "stop clip;play clip ONCE;"},
        {true, R"("isBackMusic": true, "isLoop": true)", "music clip LOOP;"},
        {false, R"("audioAssetBundlePath": "a|b", "isLoop": true)", "preload a|b;stop a|b;play a|b LOOP;"},
        {false, R"("audioAssetBundlePath": "a|b", "isBackMusic": true)", "preload a|b;music a|b ONCE;"},
        {false, R"("bankName": "B", "str_wise_eventName": "E", "isBackMusic": true)", "bank B E music;"},
        {false, R"("audioAssetBundlePath": "a|b|c", "bankName": "B", "str_wise_eventName": "E")", ""},
        {false, R"("bankName": "B")", ""},
    };
    for (const auto& each : cases) {
        const auto sound = Make(each.fields);
        if (each.hasClip) sound->audioClip = clip;
        EXPECT_EQ(CallsWithin(0.1), each.calls);
        EXPECT_EQ(sound->Ended, !each.calls.empty()) << each.fields;
    }
}

TEST_F(AudioHooks, TheDelayIsCancelledByDisablingAndArmedAgainOnRequest) {
    Hooks::StopAudioFuncByClip = nullptr;
    const auto sound = Make(R"("delayTime": 0.5)");
    sound->audioClip = clip;
    Step();
    sound->SetEnabled(false);
    sound->SetEnabled(true);
    EXPECT_EQ(CallsWithin(1), "");
    sound->ReplayAudio();
    EXPECT_EQ(CallsWithin(0.4), "");
    EXPECT_EQ(CallsWithin(0.2), "play clip ONCE;");
    sound->PlayAudioClip(nullptr, 0);
    EXPECT_EQ(CallsWithin(0.1), "");
    sound->PlayAudioClip(clip, 0);
    EXPECT_EQ(CallsWithin(kFrameSeconds), "play clip ONCE;");
}

TEST_F(AudioHooks, AClickPlaysTheClipOrElseTheBankEvent) {
    const auto sound = engine::GameObject::Create()->AddComponent<ClickAudioPlay>();
    const auto click = New<engine::PointerEventData>();
    sound->bankName = "B";
    sound->str_wise_eventName = "E";
    sound->OnPointerClick(*click);
    sound->audioClip = clip;
    sound->OnPointerClick(*click);
    EXPECT_EQ(calls, "bank B E effect;play clip ONCE;");
}

}  // namespace
}  // namespace qz
