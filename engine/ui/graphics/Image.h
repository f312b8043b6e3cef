#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/Layout.h"

namespace qz::engine {

enum class ImageType { Simple, Sliced, Filled };
QZ_ENUM(ImageType, "Engine.ImageType", Simple, Sliced, Filled)
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
QZ_ENUM(FillMethod, "Engine.FillMethod", Horizontal, Vertical, Radial90, Radial180, Radial360)

/// Shows a sprite: stretched, stretched but for its border, or in part. Without one it is a plain rectangle.
class Image : public MaskableGraphic, public ILayoutElement {
    QZ_TYPE(Image, MaskableGraphic, "Engine.Image", ILayoutElement)

public:
    static void Describe(TypeBuilder<Image>& type);

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    /// The sprite that is shown: the override when one is set, else the image's own.
    const std::shared_ptr<Sprite>& OverrideSprite() const { return overrideSprite_ ? overrideSprite_ : sprite_; }
    void SetOverrideSprite(std::shared_ptr<Sprite> sprite);

    ImageType GetImageType() const { return type_; }
    void SetImageType(ImageType type);
    /// For simple and filled images.
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve) { Change(preserveAspect_, preserve); }
    /// For sliced images.
    bool FillCenter() const { return fillCenter_; }
    void SetFillCenter(bool fill) { Change(fillCenter_, fill); }

    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { Change(fillMethod_, method); }
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { Change(fillAmount_, Clamp01(amount)); }
    bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) { Change(fillClockwise_, clockwise); }
    /// Where the fill starts, from 0. Horizontal: left, right. Vertical: bottom, top. Radial90: lower left, upper
    /// left, upper right, lower right. Radial180: bottom, left, top, right. Radial360: bottom, right, top, left.
    int FillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { Change(fillOrigin_, origin & 3); }

    /// Pixels of the sprite for each unit of the canvas.
    float PixelsPerUnit() const;

    std::shared_ptr<Texture> MainTexture() const override;
    void SetNativeSize() override;
    LayoutSizes GetLayoutSizes(int axis) override;

protected:
    void OnPopulateMesh(VertexHelper& mesh) override;

private:
    template <class T>
    void Change(T& setting, T value) {
        if (Assign(setting, value)) SetVerticesDirty();
    }

    Rect DrawnRect() const;
    void AddSlices(VertexHelper& mesh, const Sprite& sprite) const;
    void AddBar(VertexHelper& mesh, Rect rect, Rect uv) const;
    void AddSector(VertexHelper& mesh, const Rect& rect, const Rect& uv) const;

    std::shared_ptr<Sprite> sprite_;
    std::shared_ptr<Sprite> overrideSprite_;
    ImageType type_ = ImageType::Simple;
    bool preserveAspect_ = false;
    bool fillCenter_ = true;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1;
    bool fillClockwise_ = true;
    int fillOrigin_ = 0;
};

}  // namespace qz::engine
