#pragma once

#include "engine/render/Sprite.h"
#include "engine/render/renderers/Renderer.h"

namespace qz::engine {

/// Shows a sprite with its pivot at the object's position. It starts with a material of "Sprites/Default".
class SpriteRenderer : public Renderer {
    QZ_TYPE(SpriteRenderer, Renderer, "Engine.SpriteRenderer")

public:
    static void Describe(TypeBuilder<SpriteRenderer>& type);

    SpriteRenderer();

    std::shared_ptr<Sprite> sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;

protected:
    DrawCall Geometry() override;

private:
    struct Quad {
        Rect area;
        Vector4 uv;
        Color32 color;

        bool operator==(const Quad&) const = default;
    };

    /// What the mesh holds.
    Quad built_;
    std::shared_ptr<Mesh> mesh_ = New<Mesh>();
};

}  // namespace qz::engine
