#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/Layout.h"

namespace qz {

/// A minimal sprite graphic for graphics that make their own mesh: it gives the sprite, the texture and the layout
/// sizes, and lets every point through as a raycast filter.
class BaseImage : public engine::MaskableGraphic, public engine::ILayoutElement, public engine::ICanvasRaycastFilter {
    QZ_TYPE(BaseImage, engine::MaskableGraphic, "QZFrame.BaseImage", engine::ILayoutElement,
            engine::ICanvasRaycastFilter)

public:
    static void Describe(TypeBuilder<BaseImage>& type);

    const std::shared_ptr<engine::Sprite>& sprite() const { return m_Sprite; }
    void SetSprite(std::shared_ptr<engine::Sprite> sprite);
    /// The override sprite, or the sprite when there is none.
    const std::shared_ptr<engine::Sprite>& overrideSprite() const {
        return m_OverrideSprite ? m_OverrideSprite : m_Sprite;
    }
    void SetOverrideSprite(std::shared_ptr<engine::Sprite> sprite);

    std::shared_ptr<engine::Texture> MainTexture() const override;
    /// The sprite's pixels per unit over the canvas's reference pixels per unit.
    float pixelsPerUnit() const;

    engine::LayoutSizes GetLayoutSizes(int axis) override;
    bool IsRaycastLocationValid(engine::Vector2 screenPoint, const Ref<engine::Camera>& eventCamera) override;

protected:
    BaseImage() = default;

    std::shared_ptr<engine::Sprite> m_Sprite;
    std::shared_ptr<engine::Sprite> m_OverrideSprite;

private:
    void Change(std::shared_ptr<engine::Sprite>& field, std::shared_ptr<engine::Sprite> sprite);
};

}  // namespace qz
