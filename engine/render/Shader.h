#pragma once

#include "engine/assets/Asset.h"

namespace qz::engine {

/// A GPU program of one or more numbered passes, with the defaults of its properties. Compiled when first drawn.
class Shader : public Asset {
    QZ_TYPE(Shader, Asset, "Engine.Shader")

public:
    static void Describe(TypeBuilder<Shader>& type);

    /// A built-in or loaded shader by the name that its source gives, such as "UI/Default"; none when unknown.
    static std::shared_ptr<Shader> Find(std::string_view name);

    void Import(ByteView source) override;
    int PassCount() const;
};

}  // namespace qz::engine
