#pragma once

#include <mutex>
#include <random>
#include <thread>

#include "engine/scene/Script.h"
#include "sdk/QZSDKManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestContent.h"

namespace qz::test {

/// Runs the SDK manager's Update once a frame, as the client's system manager does.
class SdkPump : public engine::Script {
    QZ_TYPE(SdkPump, engine::Script, "Test.Sdk.SdkPump")

private:
    void Update() override { QZSDKManager::Instance()->Update(); }
};

/// Calls made by outside services on threads of their own, each after a short wait of its own.
class Workers {
public:
    ~Workers() { Join(); }

    void Later(std::function<void()> work) {
        const std::scoped_lock lock(mutex_);
        const int waitMs = std::uniform_int_distribution(0, 30)(random_);
        threads_.emplace_back([work = std::move(work), waitMs] {
            std::this_thread::sleep_for(std::chrono::milliseconds(waitMs));
            work();
        });
    }
    void Join() {
        std::vector<std::thread> threads;
        {
            const std::scoped_lock lock(mutex_);
            threads.swap(threads_);
        }
        for (auto& thread : threads) thread.join();
    }

private:
    std::mutex mutex_;
    std::mt19937 random_{std::random_device()()};
    std::vector<std::thread> threads_;
};

/// The settings that the SDK layer reads, with the keys that no log may show.
inline constexpr const char* kSettingsJson = R"({"$type": "QZSDK.QZSDKAppSettings",
    "AIHelpAppIdAndroid": "aihelp-android-id", "AIHelpAppIdIOS": "aihelp-ios-id", "AIHelpAppKey": "AIHELPKEY-4711",
    "AIHelpDomain": "help.example.test", "AppsFlyerDevKey": "AFDEVKEY-0815", "AppsFlyerAppID": "af-app",
    "AppsFlyerDebugEnable": true, "URIScheme": "game://open", "OneLinkID": "onelink", "AgoraAppID": "agora",
    "LineChannelID": "line", "AdjustAppToken": "ADJUSTTOKEN-42"})";

/// An EngineTest whose package has the SDK settings, with the SDK manager's Update running each frame.
class SdkTest : public EngineTest {
protected:
    void SetUp() override {
        if (withSettings) TestContent().Add("Resources/QZSDKAppSettings.asset.json", kSettingsJson).Install();
        engine::GameObject::Create("SDK")->AddComponent<SdkPump>();
    }

    bool withSettings = true;
    Workers workers;
};

}  // namespace qz::test
