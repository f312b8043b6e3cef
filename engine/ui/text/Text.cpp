/*
 * Connects the component to its generator, which receives the displayed text and the settings both
 * for measuring and for drawing. The generator's quads are in pixels but the rectangle is in
 * units, so the scale goes in with the settings and is divided out of the vertices afterwards.
 */
#include "engine/ui/text/Text.h"

#include "engine/ui/canvas/Canvas.h"

namespace qz::engine {

void Text::Describe(TypeBuilder<Text>& type) {
    type.Field("text", &Text::GetText, &Text::SetText);
    type.Field("font", &Text::GetFont, &Text::SetFont);
    type.Field("fontSize", &Text::FontSize, &Text::SetFontSize);
    type.Field("fontStyle", &Text::GetFontStyle, &Text::SetFontStyle);
    type.Field("lineSpacing", &Text::LineSpacing, &Text::SetLineSpacing);
    type.Field("supportRichText", &Text::SupportRichText, &Text::SetSupportRichText);
    type.Field("alignment", &Text::Alignment, &Text::SetAlignment);
    type.Field("horizontalOverflow", &Text::HorizontalOverflow, &Text::SetHorizontalOverflow);
    type.Field("verticalOverflow", &Text::VerticalOverflow, &Text::SetVerticalOverflow);
    type.Field("resizeTextForBestFit", &Text::ResizeTextForBestFit, &Text::SetResizeTextForBestFit);
    type.Field("resizeTextMinSize", &Text::ResizeTextMinSize, &Text::SetResizeTextMinSize);
    type.Field("resizeTextMaxSize", &Text::ResizeTextMaxSize, &Text::SetResizeTextMaxSize);
}

// The stored settings will do without extents or scale, because the width is measured unwrapped
// and neither affects it.
float Text::PreferredWidth() {
    return generator_.GetPreferredWidth(DisplayedText(), settings_);
}

float Text::PreferredHeight() {
    return generator_.GetPreferredHeight(DisplayedText(), GetGenerationSettings(GetRect().Size()));
}

LayoutSizes Text::GetLayoutSizes(int axis) {
    return {.min = 0, .preferred = axis == 0 ? PreferredWidth() : PreferredHeight()};
}

float Text::PixelsPerUnit() const {
    const Ref<Canvas> canvas = GetCanvas();
    return canvas ? canvas->ScaleFactor() : 1;
}

// Works on a copy, so that values taken from the rectangle and the canvas are read anew on each
// call.
TextGenerationSettings Text::GetGenerationSettings(Vector2 extents) const {
    TextGenerationSettings settings = settings_;
    settings.color = GetColor();
    settings.generationExtents = extents;
    settings.pivot = GetRectTransform()->Pivot();
    settings.scaleFactor = PixelsPerUnit();
    return settings;
}

void Text::OnPopulateMesh(VertexHelper& mesh) {
    generator_.Populate(DisplayedText(), GetGenerationSettings(GetRect().Size()));
    AddGeneratedQuads(mesh);
}

void Text::AddGeneratedQuads(VertexHelper& mesh) {
    const int first = mesh.VertexCount();
    const std::span<const Vertex> vertices = generator_.Verts();
    for (std::size_t i = 0; i < vertices.size(); i += 4) mesh.AddQuad(vertices.subspan(i).first<4>());
    const float pixelsPerUnit = PixelsPerUnit();
    // Vertices that were in the mesh before this call keep their positions. At 2 pixels per unit,
    // 30 becomes 15.
    for (Vertex& vertex : mesh.Vertices().subspan(first)) vertex.position /= pixelsPerUnit;
}

void Text::UpdateGeometry() {
    MaskableGraphic::UpdateGeometry();
    // Populating may replace the font's atlas. MainTexture returns atlas_, so the material must
    // follow when the texture is another one.
    if (Assign(atlas_, generator_.GetTexture())) UpdateMaterial();
}

}  // namespace qz::engine
