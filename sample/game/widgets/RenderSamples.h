#pragma once

#include <optional>

#include "engine/render/Camera.h"
#include "engine/ui/graphics/RawImage.h"
#include "frame/core/component/QZBehaviour.h"
#include "sample/game/widgets/SampleCells.h"

namespace game {

/// Shows the picture of the render screen's camera in its `view`, answers the grab button: asks for one copy of the 3D
/// view's camera picture and shows the picture that was grabbed. It gives the blurred copy of the screen and the
/// grabbed part of the 3D view the shapes of what they show, within their authored sizes, and has the copy taken small
/// enough for its blur to hide what it shows. The widgets view adds it to the screen, which the widgets' own tests also
/// open without the game.
class RenderSamples : public qz::QZBehaviour {
    QZ_TYPE(RenderSamples, qz::QZBehaviour, "Game.Hotfix.RenderSamples")

public:
    static void Describe(qz::TypeBuilder<RenderSamples>& type);

    /// The render feature that makes the blurred copy, and the height in pixels that it copies the screen at while the
    /// screen shows. Its blur spreads over pixels of the copy, so a copy of one height hides as much of the picture on
    /// every screen.
    static constexpr const char* kBlurFeature = "GrabColor";
    static constexpr float kBlurCopyHeight = 320;
    /// The width of the grabbed picture's frame, on each side.
    static constexpr float kFrameWidth = 3;

    /// The screen's children of these names, when none is set.
    qz::Ref<qz::engine::GameObject> grabButton;
    qz::Ref<qz::engine::GameObject> grabbed;
    qz::Ref<qz::engine::RawImage> blurView;
    qz::Ref<qz::engine::RawImage> grabbedPicture;
    qz::Ref<qz::engine::Camera> sceneCamera;
    /// Where the 3D view of `sceneCamera` shows.
    qz::Ref<qz::engine::RectTransform> view;

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    /// The authored sizes, which the pictures are fitted into.
    qz::engine::Vector2 blurBox;
    qz::engine::Vector2 grabbedBox;
    /// The feature's own share, given back when the screen goes.
    std::optional<float> keptSampleDown;
    CameraView cameraView;
};

}  // namespace game
