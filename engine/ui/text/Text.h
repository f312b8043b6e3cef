#pragma once

#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/text/TextGenerator.h"

namespace qz::engine {

/// Shows text; see RichText for its tags. Its mesh has the generator's quads, one for each UTF-16 unit.
class Text : public MaskableGraphic, public ILayoutElement {
    QZ_TYPE(Text, MaskableGraphic, "Engine.Text", ILayoutElement)

public:
    static void Describe(TypeBuilder<Text>& type);

    virtual const std::string& GetText() const { return text_; }
    virtual void SetText(std::string text) { Change(text_, std::move(text)); }

    /// The default font unless one is set.
    const std::shared_ptr<Font>& GetFont() const { return settings_.font ? settings_.font : Font::Default(); }
    void SetFont(std::shared_ptr<Font> font) { Change(settings_.font, std::move(font)); }
    int FontSize() const { return settings_.fontSize; }
    void SetFontSize(int value) { Change(settings_.fontSize, value); }
    FontStyle GetFontStyle() const { return settings_.fontStyle; }
    void SetFontStyle(FontStyle value) { Change(settings_.fontStyle, value); }
    float LineSpacing() const { return settings_.lineSpacing; }
    void SetLineSpacing(float value) { Change(settings_.lineSpacing, value); }
    bool SupportRichText() const { return settings_.richText; }
    void SetSupportRichText(bool value) { Change(settings_.richText, value); }
    TextAnchor Alignment() const { return settings_.textAnchor; }
    void SetAlignment(TextAnchor value) { Change(settings_.textAnchor, value); }
    HorizontalWrapMode HorizontalOverflow() const { return settings_.horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode value) { Change(settings_.horizontalOverflow, value); }
    VerticalWrapMode VerticalOverflow() const { return settings_.verticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode value) { Change(settings_.verticalOverflow, value); }
    bool ResizeTextForBestFit() const { return settings_.resizeTextForBestFit; }
    void SetResizeTextForBestFit(bool value) { Change(settings_.resizeTextForBestFit, value); }
    int ResizeTextMinSize() const { return settings_.resizeTextMinSize; }
    void SetResizeTextMinSize(int value) { Change(settings_.resizeTextMinSize, value); }
    int ResizeTextMaxSize() const { return settings_.resizeTextMaxSize; }
    void SetResizeTextMaxSize(int value) { Change(settings_.resizeTextMaxSize, value); }

    /// Right straight after a change. The height is that at the rectangle's present width.
    float PreferredWidth();
    float PreferredHeight();
    LayoutSizes GetLayoutSizes(int axis) override;

    /// Pixels of the generator's results for each unit of the rectangle.
    float PixelsPerUnit() const;
    TextGenerationSettings GetGenerationSettings(Vector2 extents) const;
    /// The generator that makes its mesh.
    TextGenerator& CachedTextGenerator() { return generator_; }
    const TextGenerator& CachedTextGenerator() const { return generator_; }

    std::shared_ptr<Texture> MainTexture() const override { return atlas_ ? atlas_ : Texture2D::White(); }

protected:
    /// What is measured and shown: here what this class's own SetText stored.
    virtual const std::string& DisplayedText() const { return text_; }

    void OnPopulateMesh(VertexHelper& mesh) override;
    void UpdateGeometry() override;
    /// Adds the quads that the generator holds.
    void AddGeneratedQuads(VertexHelper& mesh);

private:
    template <class T>
    void Change(T& setting, T value) {
        if (!Assign(setting, std::move(value))) return;
        SetVerticesDirty();
        SetLayoutDirty();
    }

    std::string text_;
    TextGenerationSettings settings_;
    TextGenerator generator_;
    /// The texture that the mesh was made from.
    std::shared_ptr<Texture2D> atlas_;
};

}  // namespace qz::engine
