#pragma once

#include "engine/render/Camera.h"
#include "engine/ui/text/Text.h"
#include "frame/core/component/QZBehaviour.h"
#include "sample/game/widgets/SampleCells.h"
#include "widgets/image/UIImageBase.h"
#include "widgets/image/anim/RenderFadeout.h"
#include "widgets/input/buttons/ButtonAids.h"
#include "widgets/input/buttons/ScrollButtonDrag.h"
#include "widgets/input/buttons/SwitchButton.h"
#include "widgets/input/pointer/NoBlockPointerHandler.h"

namespace game {

/// Loads the pictures of the extras screen when it starts, wires its buttons, and tells on its line "Heard" what the
/// last one reported; the line "NoBlockHeard" counts the clicks that the no-block handler noticed.
class ExtrasSamples : public qz::QZBehaviour {
    QZ_TYPE(ExtrasSamples, qz::QZBehaviour, "Game.Hotfix.ExtrasSamples")

public:
    static void Describe(qz::TypeBuilder<ExtrasSamples>& type);

    static constexpr const char* kSpritePath = "Assets/Game/UI/Widgets/Avatar";
    static constexpr const char* kTexturePath = "Assets/Game/UI/Widgets/Badge";
    /// Seconds that the cube takes to fade out.
    static constexpr float kFadeTime = 1.5f;

    qz::Ref<qz::UIImage> sprite;
    qz::Ref<qz::UIRawImage> texture;
    qz::Ref<qz::CustomButton> custom;
    qz::Ref<qz::SwitchButton> lock;
    qz::Ref<qz::engine::Button> widened;
    qz::Ref<qz::engine::Button> touchArea;
    qz::Ref<qz::engine::Button> covering;
    qz::Ref<qz::NoBlockClickHandler> noBlock;
    qz::Ref<qz::ScrollButtonDrag> scrollButton;
    qz::Ref<qz::engine::Button> fade;
    qz::Ref<qz::RenderFadeout> fadeout;
    qz::Ref<qz::engine::Text> heard;
    qz::Ref<qz::engine::Text> noBlockHeard;
    /// Where the small 3D view of `camera` shows.
    qz::Ref<qz::engine::RectTransform> view;
    qz::Ref<qz::engine::Camera> camera;

    void Hear(std::string what);

protected:
    void Start() override;
    void LateUpdate() override { cameraView.Show(camera, view); }

private:
    int noBlockClicks = 0;
    CameraView cameraView;
};

}  // namespace game
