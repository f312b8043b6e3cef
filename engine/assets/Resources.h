#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/AsyncOperation.h"

namespace qz::engine {

/// Class mark of an asset type of which the engine itself has named instances, such as shaders and fonts.
class BuiltInByName : public Attribute {
public:
    /// `finder` gives none for a name that it does not know.
    explicit BuiltInByName(Delegate<std::shared_ptr<Asset>(std::string_view)> finder) : find(std::move(finder)) {}

    Delegate<std::shared_ptr<Asset>(std::string_view)> find;
};

/// The built-in resources, and the memory that loaded assets take.
class Resources {
public:
    /// An asset of the package's "Resources" folder, by its path below that and without its ending; else one of the
    /// engine's own; else none.
    static std::shared_ptr<EngineObject> Load(std::string_view name, const Type& type = TypeOf<EngineObject>());
    template <class T>
    static std::shared_ptr<T> Load(std::string_view name) {
        return Cast<T>(Load(name, TypeOf<T>()));
    }

    /// Frees, over the next frames, the loaded assets that only the engine still holds. A template stays while it is
    /// held by a `shared_ptr`, or while an authored field of anything that stays refers into it.
    static std::shared_ptr<AsyncOperation> UnloadUnusedAssets();
    /// In bytes. A template counts its own objects, not the assets that they use.
    static std::int64_t MemorySize(const EngineObject& object);
};

}  // namespace qz::engine
