#pragma once

#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/text/Text.h"
#include "frame/core/component/QZBehaviour.h"
#include "widgets/layout/LayoutCalculators.h"
#include "widgets/misc/DisplayWidgets.h"
#include "widgets/misc/TipsDialog.h"
#include "widgets/render/camera/CameraShake.h"
#include "widgets/render/camera/ShakeCamera.h"

namespace game {

/// Drives the small widgets of the gadgets screen: runs the count-down, steps the list, lays the chips out where the
/// line and fan calculators say, and answers the buttons that open the tips dialog, shake the panel and take a shot of
/// the screen. Its line "Said" tells what happened last.
class GadgetsSamples : public qz::QZBehaviour {
    QZ_TYPE(GadgetsSamples, qz::QZBehaviour, "Game.Hotfix.GadgetsSamples")

public:
    static void Describe(qz::TypeBuilder<GadgetsSamples>& type);

    /// The tips dialog's template, by asset path.
    static constexpr const char* kTipsPath = "Assets/Game/UI/Widgets/GadgetsTips";
    /// How long the count-down runs, in seconds, and how long a shake lasts.
    static constexpr float kCountDownTime = 4;
    static constexpr float kShakeTime = 0.6f;

    qz::Ref<qz::UICountDown> countDown;
    qz::Ref<qz::UIList> list;
    qz::Ref<qz::engine::GameObject> listButton;
    qz::Ref<qz::LinearLayoutCalculator> line;
    qz::Ref<qz::SectorLayoutCalculator> fan;
    qz::Ref<qz::engine::GameObject> tipsButton;
    qz::Ref<qz::engine::GameObject> shakeButton;
    qz::Ref<qz::ShakeCamera> shaker;
    qz::Ref<qz::CameraShake> jolter;
    qz::Ref<qz::engine::GameObject> shotButton;
    /// The shot, fitted into its authored size with the shape of the screen; hidden until the first is taken.
    qz::Ref<qz::engine::RawImage> shot;
    /// What the shot's frame says until there is a shot.
    qz::Ref<qz::engine::Text> shotHint;
    qz::Ref<qz::engine::Text> said;
    /// The tips dialog opened last, once it has loaded.
    qz::Ref<qz::TipsDialog> tips;

    void Say(std::string what);

protected:
    void Start() override;
    void Update() override;

private:
    /// Puts the calculator's children at its positions and turns, which are in the world.
    static void Lay(const qz::LayoutCalcBase& calculator);
    void OpenTips();
    void TakeShot();

    float elapsed = 0;
    /// The shot's authored size, which each shot is fitted into.
    qz::engine::Vector2 shotBox;
};

}  // namespace game
