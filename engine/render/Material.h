#pragma once

#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace qz::engine {

/// A shader with values for its properties. One that it does not set comes from the globals, else from the shader.
class Material : public Asset {
    QZ_TYPE(Material, Asset, "Engine.Material")

public:
    static void Describe(TypeBuilder<Material>& type);

    explicit Material(std::shared_ptr<Shader> shader = nullptr);
    std::shared_ptr<Material> Clone() const;

    std::shared_ptr<Shader> shader;
    /// Lower queues draw first; -1 takes the shader's.
    int renderQueue = -1;

    /// The queue that it draws in.
    int EffectiveQueue() const;
    /// The value of one of the shader's tags; empty when it has none of that name.
    std::string GetTag(std::string_view name) const;

    /// Whether it sets the property or its shader declares it.
    bool HasProperty(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    Vector4 GetVector(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    Matrix4x4 GetMatrix(std::string_view name) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    void SetVector(std::string_view name, Vector4 value);
    void SetColor(std::string_view name, Color value);
    void SetMatrix(std::string_view name, const Matrix4x4& value);
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);

private:
    template <class T>
    static void DescribeProperties(TypeBuilder<Material>& type, std::string_view name);
    template <class T>
    T Resolve(std::string_view name) const;

    PropertySet properties_;
};

}  // namespace qz::engine
