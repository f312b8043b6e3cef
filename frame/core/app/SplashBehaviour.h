#pragma once

#include "engine/scene/GameObject.h"

namespace qz {

/// The splash of the first scene, on the object tagged "SplashTag": an optional company logo, then the app logo,
/// which asks the system manager to enter the game and stays until its removal is requested.
class SplashBehaviour : public engine::Script {
    QZ_TYPE(SplashBehaviour, engine::Script, "QZFrame.SplashBehaviour")

public:
    static void Describe(TypeBuilder<SplashBehaviour>& type);

    /// Removes the splash once the app logo has shown long enough, and then runs the callback of the last request.
    static void RequestDispose(Action disposeCB = nullptr);
    /// Removes it now.
    static void Dispose();

    void showCompanyLogo();
    void showAppLogo();
    void StartEnterGame();

    Ref<engine::GameObject> CompanyLogo;
    Ref<engine::GameObject> AppLogo;
    /// The least that each logo stays, in real seconds.
    float Duration_ShownCompanyLogo = 0.5f;
    float Duration_ShownAppLogo = 0.5f;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    static void SetActive(const Ref<engine::GameObject>& logo, bool active);

    static bool requestDispose;
    static Action disposeCallback;

    bool isShownCompanyLogo = false;
    bool isShownAppLogo = false;
    double startShowTime = 0;
};

}  // namespace qz
