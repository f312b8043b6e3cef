#pragma once

#include "engine/render/Camera.h"
#include "frame/core/component/QZBehaviour.h"
#include "widgets/render/blur/BlurRecipe.h"

namespace qz {

/// Takes a picture with the camera of its canvas and the cameras below that one, blurs it and puts it on the raw image
/// of its object. Without an authored shader it uses the shell's.
class BlurBackground : public QZBehaviour, public BlurRecipe {
    QZ_TYPE(BlurBackground, QZBehaviour, "QZFrame.BlurBackground")

public:
    using BlurComplete = Delegate<void(const Value&)>;

    static void Describe(TypeBuilder<BlurBackground>& type);

    /// The scene's camera, for Render, Show and Hide.
    Ref<engine::GameObject> targetCameraObj;
    /// Keeps Init from replacing the authored size and iterations.
    bool customParam = false;
    /// What UnBlur shows.
    std::shared_ptr<engine::Texture> backupTexture;
    /// Set by whoever has had it take a picture.
    bool isBlurred = false;

    void Init();
    const std::shared_ptr<engine::Material>& blurMaterial();

    /// Takes the target of one capture, and so precedes each Blur. The blurred image keeps the size it first had.
    void GetCurRenderTexture();
    void Blur();
    /// Deactivates its object first. The callback runs before the raw image gets the result, in every later Blur too.
    void Blur(BlurComplete callback, Value param);
    /// Draws the scene's camera into the capture target, when there are both.
    void Render();
    void UnBlur();

    /// The picture stands in for the scene's camera, and the other way round.
    void Show() { StandIn(true); }
    void Hide() { StandIn(false); }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnDiscard() override { BlurBackground::OnDestroy(); }

private:
    void CollectCameras();
    void Capture(const Ref<engine::Camera>& camera);
    void StandIn(bool shown);

    Ref<engine::Transform> m_tfTextureBlur;
    BlurComplete m_delegateBlurComplete;
    Value m_param;
    std::shared_ptr<engine::RenderTexture> m_renderTexture;
    std::shared_ptr<engine::RenderTexture> m_BlurImage;
    std::vector<Ref<engine::Camera>> cameras;
};

}  // namespace qz
