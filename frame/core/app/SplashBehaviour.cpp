/*
 * Runs the splash as a small state machine driven by Update. Start shows the company logo, or goes
 * straight to the app logo when there is none. Showing the app logo also starts entering the game,
 * and the splash then waits for both its minimum time and a call of RequestDispose, in either
 * order.
 */
#include "frame/core/app/SplashBehaviour.h"

#include "engine/scene/Time.h"
#include "frame/core/app/SystemManager.h"

namespace qz {

using engine::GameObject;
using engine::Time;

bool SplashBehaviour::requestDispose = false;
Action SplashBehaviour::disposeCallback;

void SplashBehaviour::Describe(TypeBuilder<SplashBehaviour>& type) {
    type.Field("CompanyLogo", &SplashBehaviour::CompanyLogo);
    type.Field("AppLogo", &SplashBehaviour::AppLogo);
    type.Field("Duration_ShownCompanyLogo", &SplashBehaviour::Duration_ShownCompanyLogo);
    type.Field("Duration_ShownAppLogo", &SplashBehaviour::Duration_ShownAppLogo);
}

void SplashBehaviour::RequestDispose(Action disposeCB) {
    // A second request before the removal replaces the first callback, which then does not run.
    disposeCallback = std::move(disposeCB);
    requestDispose = true;
}

void SplashBehaviour::Dispose() {
    if (const Ref<GameObject> splash = GameObject::FindWithTag("SplashTag")) {
        splash->SetActive(false);
        engine::Destroy(splash);
    }
    // Emptied before the call, so that a callback may make a new request without losing it.
    if (const Action callback = std::exchange(disposeCallback, nullptr)) callback();
}

void SplashBehaviour::showCompanyLogo() {
    SetActive(CompanyLogo, true);
    SetActive(AppLogo, false);
    isShownCompanyLogo = true;
    startShowTime = Time::Real();
}

void SplashBehaviour::showAppLogo() {
    SetActive(CompanyLogo, false);
    SetActive(AppLogo, true);
    isShownCompanyLogo = false;
    isShownAppLogo = true;
    startShowTime = Time::Real();
    StartEnterGame();
}

void SplashBehaviour::StartEnterGame() {
    // The manager must exist by now, since the pointer is not tested.
    SystemManager::getInstance()->EnterGame();
}

void SplashBehaviour::SetActive(const Ref<GameObject>& logo, bool active) {
    if (logo) logo->SetActive(active);
}

void SplashBehaviour::Awake() {
    engine::KeepAcrossScenes(GetGameObject());
}

void SplashBehaviour::Start() {
    CompanyLogo ? showCompanyLogo() : showAppLogo();
}

void SplashBehaviour::Update() {
    const double shownFor = Time::Real() - startShowTime;
    // With a duration of 0.5 and a start at 1.0, the logo changes in the first update after 1.5,
    // provided that the frame count is past 2. The app logo's time is judged from the next update
    // on, because shownFor still counts from the company logo.
    if (isShownCompanyLogo && Time::FrameCount() > 2 && shownFor > Duration_ShownCompanyLogo) {
        showAppLogo();
    } else if (isShownAppLogo && requestDispose && shownFor > Duration_ShownAppLogo) {
        requestDispose = false;
        isShownAppLogo = false;
        Dispose();
    }
}

}  // namespace qz
