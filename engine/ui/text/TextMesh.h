#pragma once

#include "engine/render/renderers/Renderer.h"
#include "engine/ui/text/TextGenerator.h"

namespace qz::engine {

/// Shows text in the world, without a canvas. Its lines break only where the text does.
class TextMesh : public Renderer {
    QZ_TYPE(TextMesh, Renderer, "Engine.TextMesh")

public:
    static void Describe(TypeBuilder<TextMesh>& type);

    TextMesh();

    std::string text;
    /// None is the default font.
    std::shared_ptr<Font> font;
    /// In the pixels that the glyphs are drawn with; ten of them make `characterSize` units.
    int fontSize = 32;
    float characterSize = 1;
    Color color = Color::White();
    /// The point of the text that lies at the object's position.
    TextAnchor anchor = TextAnchor::UpperLeft;

protected:
    DrawCall Geometry() override;

private:
    void BuildMesh();

    TextGenerator generator_;
    /// The text, settings and character size that the mesh holds.
    std::optional<std::tuple<std::string, TextGenerationSettings, float>> built_;
    std::shared_ptr<Mesh> mesh_ = New<Mesh>();
};

}  // namespace qz::engine
