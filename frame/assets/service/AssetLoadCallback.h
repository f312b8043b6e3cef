#pragma once

#include "engine/scene/EngineObject.h"

namespace qz {

/// Receives the asset, or none when the load failed, and the bundle path.
template <class T>
using AssetLoadCallback = Delegate<void(const std::shared_ptr<T>& t, const std::string& assetBundleName)>;
/// Receives only the asset, or none.
template <class T>
using SimpleAssetCallback = Delegate<void(const std::shared_ptr<T>&)>;
/// Receives the bundle path, or "Error".
using AssetBundleLoadCallback = Delegate<void(const std::string& assetBundleName)>;

template <class T>
AssetLoadCallback<T> WithoutBundlePath(SimpleAssetCallback<T> callback) {
    if (!callback) return nullptr;
    return [callback](const std::shared_ptr<T>& asset, const std::string&) { callback(asset); };
}

/// Whether `type` is exactly one of the kinds of asset that a load by run-time type offers.
template <class... Kinds>
bool IsOneOf(const Type& type) {
    return ((type == TypeOf<Kinds>()) || ...);
}

/// An AssetLoadCallback of any asset type. It has the target and the identity of the callback that it was made from.
class AnyAssetCallback : public DelegateBase {
public:
    AnyAssetCallback() = default;
    AnyAssetCallback(std::nullptr_t) {}
    template <class T>
    AnyAssetCallback(const AssetLoadCallback<T>& callback)
        : DelegateBase(callback),
          call_([callback](const std::shared_ptr<engine::EngineObject>& asset, const std::string& bundlePath) {
              callback(Cast<T>(Adapt(asset, TypeOf<T>())), bundlePath);
          }) {}

    /// A template stands for its components and a component for its object and its siblings. Any other asset of the
    /// wrong type throws InvalidCastException.
    void operator()(const std::shared_ptr<engine::EngineObject>& asset, const std::string& bundlePath) const {
        if (*this && !IsExpired()) call_(asset, bundlePath);
    }

    friend bool operator==(const AnyAssetCallback& a, const AnyAssetCallback& b) { return a.Equals(b); }

private:
    static std::shared_ptr<engine::EngineObject> Adapt(const std::shared_ptr<engine::EngineObject>& asset,
                                                       const Type& wanted);

    AssetLoadCallback<engine::EngineObject> call_;
};

}  // namespace qz
