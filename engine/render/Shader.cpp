/*
 * Parses shader sources, finds shaders by name and builds the GPU program of a pass when it is
 * first asked for. Import enters the shader in a locked registry; Find tries the built-in shaders
 * first and that registry second. Import leaves an empty slot for each pass, which ProgramOf fills
 * and then reuses.
 */
#include "engine/render/Shader.h"

#include "engine/assets/Resources.h"
#include "engine/render/gpu/Program.h"
#include "engine/render/shading/BuiltInShaders.h"
#include "runtime/Immortal.h"

namespace qz::engine {
namespace {

/// Every imported shader by its name, oldest first. Workers add to it.
struct Registry {
    struct Entry {
        std::string name;
        // Weak, so that the registry does not keep a shader alive; a dead entry stays until the
        // next Add sweeps it out.
        std::weak_ptr<Shader> shader;
    };

    static Registry& Get() {
        static Immortal<Registry> registry;
        return *registry;
    }

    void Add(const std::shared_ptr<Shader>& shader) {
        const std::lock_guard lock(mutex);
        // A shader imported again loses its old place and name and goes to the end, so that it
        // counts as the newest.
        std::erase_if(entries,
                      [&](const Entry& entry) { return entry.shader.expired() || entry.shader.lock() == shader; });
        entries.push_back({shader->Source().name, shader});
    }

    std::shared_ptr<Shader> FindNewest(std::string_view name) {
        const std::lock_guard lock(mutex);
        for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
            if (entry->name != name) continue;
            if (auto shader = entry->shader.lock(); shader && !shader->IsDestroyed()) return shader;
        }
        return nullptr;
    }

    std::mutex mutex;
    std::vector<Entry> entries;
};

std::vector<std::shared_ptr<Shader>> ImportBuiltIns() {
    std::vector<std::shared_ptr<Shader>> shaders;
    for (const std::string_view text : BuiltInShaderTexts()) shaders.emplace_back(New<Shader>())->Import(AsBytes(text));
    return shaders;
}

}  // namespace

void Shader::Describe(TypeBuilder<Shader>& type) {
    type.Mark(ImportedFrom{".shader"});
    type.Mark(BuiltInByName(&Shader::Find));
}

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    // The first call imports the built-ins, so Import must not call Find, which would enter this
    // initialisation again.
    static Immortal<std::vector<std::shared_ptr<Shader>>> builtIns(ImportBuiltIns());
    for (const auto& shader : *builtIns) {
        if (shader->source_.name == name) return shader;
    }
    return Registry::Get().FindNewest(name);
}

PropertySet& Shader::Globals() {
    static Immortal<PropertySet> globals;
    return *globals;
}

Shader::Shader() = default;
Shader::~Shader() = default;

void Shader::Import(ByteView source) {
    source_ = ShaderSource::Parse(AsText(source));
    // resize alone would keep the programs that were compiled from the earlier source.
    programs_.clear();
    programs_.resize(source_.passes.size());
    // A name that was set before the import is kept.
    if (Name().empty()) SetName(source_.name);
    Registry::Get().Add(Shared(this));
}

void Shader::WarmUp() const {
    for (int pass = 0; pass < PassCount(); ++pass) ProgramOf(pass);
}

Program& Shader::ProgramOf(int pass) const {
    if (pass < 0 || pass >= PassCount()) {
        throw ArgumentOutOfRangeException("The shader \"" + source_.name + "\" has no pass " + std::to_string(pass));
    }
    if (!programs_[pass]) programs_[pass] = std::make_unique<Program>(source_, pass);
    return *programs_[pass];
}

}  // namespace qz::engine
