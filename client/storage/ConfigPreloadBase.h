#pragma once

#include "client/storage/ConfigManager.h"
#include "client/util/JsonHelper.h"
#include "frame/assets/service/LoadedAsset.h"

namespace qz {

/// Base of the game's loader of configuration tables. In the parsers T is the entry class, an IConfig, and D is the
/// described type of its data, a class as its shared pointer.
class ConfigPreloadBase : public Object {
    QZ_TYPE(ConfigPreloadBase, Object, "QZClient.ConfigPreloadBase")

protected:
    static std::shared_ptr<ConfigManager> configModel() { return ConfigHelper::GetConfigModel(); }

    /// Gives the JSON text of a table: the remote configuration named like the file, else the text asset, else "".
    void Load(const std::string& path, const Delegate<void(const std::string&)>& onLoadComplete);
    /// Counts one table as done. The last one calls `onAllLoadComplete` and releases the assets.
    void CheckLoadComplete();

    /// An array, to a list.
    template <class T, class D>
    static void ParseClientConfig(std::string_view json) {
        AddList<T, D>(std::vector(JsonHelper::ToJsonData(json).Items()));
    }
    /// One value, to a global table.
    template <class T, class D>
    static void ParseClientMapConfig(std::string_view json) {
        configModel()->Add(MakeEntry<T, D>(JsonHelper::ToJsonData(json)));
    }
    /// The members of an object, to a list.
    template <class T, class D>
    static void ParseShareConfig(std::string_view json) {
        AddList<T, D>(JsonHelper::ToJsonData(json).Members().Values());
    }
    /// The member "0" of an object, to a global table.
    template <class T, class D>
    static void ParseShareMapConfig(std::string_view json) {
        configModel()->Add(MakeEntry<T, D>(JsonHelper::ToJsonData(json).At("0")));
    }

    std::vector<std::shared_ptr<LoadedAsset>> loadedAssets;
    /// The tables still to load.
    int configCount = 0;
    Action onAllLoadComplete;

private:
    template <std::derived_from<IConfig> T, class D>
    static std::shared_ptr<T> MakeEntry(const Json& data) {
        auto entry = New<T>();
        entry->SetData(JsonMapper().Read(TypeOf<D>(), data));
        return entry;
    }
    template <class T, class D>
    static void AddList(const std::vector<Json>& items) {
        ConfigManager::List<T> entries;
        for (const Json& data : items) entries.push_back(MakeEntry<T, D>(data));
        configModel()->Add<T>(std::move(entries));
    }
};

}  // namespace qz
