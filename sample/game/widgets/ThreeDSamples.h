#pragma once

#include "engine/render/Camera.h"
#include "engine/ui/text/Text.h"
#include "frame/core/component/QZBehaviour.h"
#include "sample/game/widgets/SampleCells.h"
#include "widgets/layout/ui3d/Container3D.h"

namespace game {

/// Drives the 3D screen: takes its world, whose canvas has a camera of its own, out of the interface's canvas, shows
/// the camera's view where `view` lies in the layout, fills the box with the first model, swaps the model at a tap, and
/// lifts both cards further toward the camera at another. Its line "Said" tells what happened last. The world goes
/// with the screen.
class ThreeDSamples : public qz::QZBehaviour {
    QZ_TYPE(ThreeDSamples, qz::QZBehaviour, "Game.Hotfix.ThreeDSamples")

public:
    static void Describe(qz::TypeBuilder<ThreeDSamples>& type);

    /// How far the cards lie in front of the canvas, at first and once lifted.
    static constexpr float kLowLift = 100;
    static constexpr float kHighLift = 200;

    qz::Ref<qz::engine::Transform> world;
    qz::Ref<qz::Container3D> container;
    /// The models that the box shows in turn; each is copied into it.
    std::vector<qz::Ref<qz::engine::GameObject>> models;
    qz::Ref<qz::engine::Transform> fixedCard;
    qz::Ref<qz::engine::Transform> freeCard;
    qz::Ref<qz::engine::GameObject> liftButton;
    qz::Ref<qz::engine::GameObject> swapButton;
    qz::Ref<qz::engine::Text> said;
    qz::Ref<qz::engine::RectTransform> view;

    /// The model shown now, by its index in `models`.
    int ShownModel() const { return shown; }

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    /// Shows the world's camera's picture where `view` lies.
    void PlaceView();

    void Show(int model);
    void Lift();
    void Say(std::string what);

    int shown = -1;
    bool lifted = false;
    qz::Ref<qz::engine::Camera> camera;
    CameraView cameraView;
};

}  // namespace game
