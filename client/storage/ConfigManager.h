#pragma once

#include <algorithm>

#include "frame/core/model/InstanceManager.h"

namespace qz {

/// An entry of a configuration table.
class IConfig {
    QZ_INTERFACE(IConfig, "QZClient.IConfig")

    /// Fills the entry from its parsed data.
    virtual void SetData(const Value& data) = 0;
};

/// The game's static data: for each entry class either one entry or a list. Asking for what is not there logs an
/// error and gives none.
class ConfigManager : public Object, public virtual IObject {
    QZ_TYPE(ConfigManager, Object, "QZClient.ConfigManager", IObject)

public:
    template <class T>
    using List = std::vector<std::shared_ptr<T>>;

    /// Each replaces the table of T.
    template <class T>
    void Add(std::shared_ptr<T> config) {
        configMap.Set(&TypeOf<T>(), {std::move(config), false});
    }
    template <class T>
    void Add(List<T> configList) {
        configMap.Set(&TypeOf<T>(), {std::make_shared<List<T>>(std::move(configList)), true});
    }
    template <class T>
    void Remove() {
        configMap.Remove(&TypeOf<T>());
    }

    template <class T>
    std::shared_ptr<T> Get() const {
        return std::static_pointer_cast<T>(Find(TypeOf<T>(), false));
    }
    /// The table's own list.
    template <class T>
    std::shared_ptr<List<T>> GetList() const {
        return std::static_pointer_cast<List<T>>(Find(TypeOf<T>(), true));
    }
    template <class T>
    std::shared_ptr<T> Get(int index) const {
        const auto list = GetList<T>();
        return list && CheckIndex(index, list->size()) ? (*list)[index] : nullptr;
    }
    /// The first match; none, without an error, when nothing matches.
    template <class T>
    std::shared_ptr<T> Get(const Delegate<bool(const T&)>& match) const {
        const auto list = GetList<T>();
        if (!list) return nullptr;
        const auto found = std::ranges::find_if(*list, [&](const auto& entry) { return entry && match(*entry); });
        return found == list->end() ? nullptr : *found;
    }

    bool IsDisposed() const override { return isDisposed_; }
    void Dispose() override;

private:
    struct Table {
        std::shared_ptr<void> content;
        bool isList;
    };

    std::shared_ptr<void> Find(const Type& type, bool isList) const;
    static bool CheckIndex(int index, std::size_t count);

    OrderedMap<const Type*, Table> configMap;
    bool isDisposed_ = false;
};

/// The same on the instance manager's ConfigManager.
class ConfigHelper {
public:
    static std::shared_ptr<ConfigManager> GetConfigModel() { return InstanceManager::GetInstance<ConfigManager>(); }
    /// By index or by match.
    template <class T>
    static std::shared_ptr<T> Get(const auto& which) {
        return GetConfigModel()->Get<T>(which);
    }
    template <class T>
    static std::shared_ptr<T> GetGlobal() {
        return GetConfigModel()->Get<T>();
    }
    template <class T>
    static auto GetList() {
        return GetConfigModel()->GetList<T>();
    }
};

}  // namespace qz
