#pragma once

#include <map>
#include <variant>

#include "engine/render/Texture.h"

namespace qz::engine {

/// Values of shader properties by name. Numbers and colours are kept as vectors, a number in x.
class PropertySet {
public:
    using Property = std::variant<Vector4, Matrix4x4, std::shared_ptr<Texture>>;

    void Set(std::string_view name, float value) { Store(name, Vector4(value, 0, 0, 0)); }
    void Set(std::string_view name, Color value) { Store(name, value.ToVector()); }
    void Set(std::string_view name, Vector4 value) { Store(name, value); }
    void Set(std::string_view name, const Matrix4x4& value) { Store(name, value); }
    void Set(std::string_view name, std::shared_ptr<Texture> value) { Store(name, std::move(value)); }

    bool Contains(std::string_view name) const { return values_.contains(name); }
    /// Null when it is not set, or set to another kind of value.
    template <class T>
    const T* Find(std::string_view name) const {
        const auto found = values_.find(name);
        return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
    }
    const auto& All() const { return values_; }

private:
    void Store(std::string_view name, Property value) {
        auto place = values_.find(name);
        if (place == values_.end()) place = values_.try_emplace(std::string(name)).first;
        place->second = std::move(value);
    }

    std::map<std::string, Property, std::less<>> values_;
};

}  // namespace qz::engine
