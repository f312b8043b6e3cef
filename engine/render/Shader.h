#pragma once

#include "engine/assets/Asset.h"
#include "engine/render/shading/ShaderSource.h"

namespace qz::engine {

class Program;

/// A GPU program of one or more numbered passes, with the defaults of its properties. Compiled when first drawn.
/// Import and Find may run on a loading thread, and the table of imported shaders takes a lock for them; the rest is
/// main thread only.
class Shader : public Asset {
    QZ_TYPE(Shader, Asset, "Engine.Shader")

public:
    static void Describe(TypeBuilder<Shader>& type);

    /// A built-in or loaded shader by the name that its source gives, such as "UI/Default"; none when unknown.
    static std::shared_ptr<Shader> Find(std::string_view name);

    /// Values for the properties that a material does not set.
    static PropertySet& Globals();

    Shader();
    ~Shader() override;

    /// Throws FormatException, with the line, for a mistake outside the GLSL.
    void Import(ByteView source) override;
    const ShaderSource& Source() const { return source_; }
    int PassCount() const { return CountOf(source_.passes); }

    /// Compiles every pass now, so that the first drawing need not.
    void WarmUp() const;
    /// Throws ArgumentOutOfRangeException for a pass that it does not have.
    Program& ProgramOf(int pass) const;

private:
    ShaderSource source_;
    mutable std::vector<std::unique_ptr<Program>> programs_;
};

}  // namespace qz::engine
