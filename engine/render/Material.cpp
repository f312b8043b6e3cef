/*
 * Stores the values that a material sets in one PropertySet and looks up the rest elsewhere. The
 * setters write to that set, and the getters go through Resolve, which tries the set, then the
 * globals, then the shader's defaults. Describe shows the same set to the asset system as four
 * lists, one for each type of value.
 */
#include "engine/render/Material.h"

namespace qz::engine {
namespace {

/// One property as a .mat.json file lists it.
template <class T>
struct NamedValue {
    QZ_STRUCT(NamedValue, "Engine.MaterialProperty<" + TypeOf<T>().Name() + ">")
    static void Describe(TypeBuilder<NamedValue>& type) {
        type.Field("name", &NamedValue::name);
        type.Field("value", &NamedValue::value);
    }

    std::string name;
    T value{};
};

}  // namespace

template <class T>
void Material::DescribeProperties(TypeBuilder<Material>& type, std::string_view name) {
    // Numbers and colours are kept as vectors, so they read back under "vectors".
    const auto get = [](const Material& material) {
        std::vector<NamedValue<T>> list;
        for (const auto& [key, property] : material.properties_.All()) {
            std::visit(
                [&]<class Kept>(const Kept& value) {
                    // Settled at compile time for each type that a property can hold; a value of
                    // another type than T is left out of this list.
                    if constexpr (std::is_same_v<Kept, T>) list.push_back({key, value});
                },
                property);
        }
        return list;
    };
    const auto set = [](Material& material, const std::vector<NamedValue<T>>& list) {
        // Adds to the set without clearing it, because the four lists fill the same one and a
        // clear would drop what another list had brought.
        for (const auto& [key, value] : list) material.properties_.Set(key, value);
    };
    type.Field(name, get, set);
}

void Material::Describe(TypeBuilder<Material>& type) {
    type.Mark(ImportedFrom{".mat.json"});
    type.Field("shader", &Material::shader);
    type.Field("renderQueue", &Material::renderQueue);
    DescribeProperties<float>(type, "floats");
    DescribeProperties<Color>(type, "colors");
    DescribeProperties<Vector4>(type, "vectors");
    DescribeProperties<std::shared_ptr<Texture>>(type, "textures");
}

Material::Material(std::shared_ptr<Shader> shader) : shader(std::move(shader)) {
    // The parameter hides the member and has been moved from, so only this->shader still points to
    // the shader.
    if (this->shader) SetName(this->shader->Source().name);
}

std::shared_ptr<Material> Material::Clone() const {
    auto copy = New<Material>(shader);
    // The constructor has named the copy after the shader, so the material's own name has to be
    // set afterwards. The shader itself is shared, not copied.
    copy->SetName(Name());
    copy->renderQueue = renderQueue;
    copy->properties_ = properties_;
    return copy;
}

int Material::EffectiveQueue() const {
    // Any negative renderQueue defers to the shader: -1 with a shader queue of 2000 gives 2000.
    // Without a shader the negative number itself is returned.
    return renderQueue < 0 && shader ? shader->Source().queue : renderQueue;
}

std::string Material::GetTag(std::string_view name) const {
    if (!shader) return {};
    const auto& tags = shader->Source().tags;
    const auto tag = tags.find(name);
    return tag == tags.end() ? std::string() : tag->second;
}

bool Material::HasProperty(std::string_view name) const {
    // The globals are not asked, so a getter can return a global value for a name that gives false
    // here.
    return properties_.Contains(name) || (shader && shader->Source().defaults.Contains(name));
}

template <class T>
T Material::Resolve(std::string_view name) const {
    const T* value = properties_.Find<T>(name);
    if (!value) value = Shader::Globals().Find<T>(name);
    if (!value && shader) value = shader->Source().defaults.Find<T>(name);
    // A name found nowhere gives a default value, which for a texture is a null pointer, so
    // callers of GetTexture have to expect null.
    return value ? *value : T();
}

float Material::GetFloat(std::string_view name) const {
    // Takes the first component, so a property set to the vector (2, 3, 4, 5) reads as 2.
    return GetVector(name).x;
}

Vector4 Material::GetVector(std::string_view name) const {
    return Resolve<Vector4>(name);
}

Color Material::GetColor(std::string_view name) const {
    const Vector4 value = GetVector(name);
    return {value.r, value.g, value.b, value.a};
}

Matrix4x4 Material::GetMatrix(std::string_view name) const {
    return Resolve<Matrix4x4>(name);
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    return Resolve<std::shared_ptr<Texture>>(name);
}

void Material::SetFloat(std::string_view name, float value) {
    properties_.Set(name, value);
}

void Material::SetVector(std::string_view name, Vector4 value) {
    properties_.Set(name, value);
}

void Material::SetColor(std::string_view name, Color value) {
    properties_.Set(name, value);
}

void Material::SetMatrix(std::string_view name, const Matrix4x4& value) {
    properties_.Set(name, value);
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    properties_.Set(name, std::move(texture));
}

}  // namespace qz::engine
