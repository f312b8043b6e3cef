/*
 * Provides load operations that hold their result from construction, so code that polls an
 * operation can treat them like real loads. Update returns false and IsDone returns true in all of
 * them from the first call, and no state changes afterwards. The two asset operations differ in
 * whether they carry one object or a list, and the level operation carries none.
 */
#pragma once

// Steps that are done from the start, for content that is at hand without a bundle.

#include "frame/assets/bundles/AssetBundleLoadOperation.h"

namespace qz {

class AssetBundleLoadAssetOperationSimulation : public AssetBundleLoadAssetOperation {
    QZ_TYPE(AssetBundleLoadAssetOperationSimulation, AssetBundleLoadAssetOperation,
            "QZFrame.AssetBundleLoadAssetOperationSimulation")

public:
    explicit AssetBundleLoadAssetOperationSimulation(std::shared_ptr<engine::EngineObject> simulatedObject)
        : m_SimulatedObject(std::move(simulatedObject)) {}

    bool Update() override { return false; }
    bool IsDone() const override { return true; }

private:
    std::shared_ptr<engine::EngineObject> GetAssetObject() const override { return m_SimulatedObject; }

    // May be null: the operation still counts as done and then hands out null.
    std::shared_ptr<engine::EngineObject> m_SimulatedObject;
};

class AssetBundleLoadAllAssetSimulation : public AssetBundleLoadAssetOperation {
    QZ_TYPE(AssetBundleLoadAllAssetSimulation, AssetBundleLoadAssetOperation,
            "QZFrame.AssetBundleLoadAllAssetSimulation")

public:
    explicit AssetBundleLoadAllAssetSimulation(engine::LoadedObjects objects) : OjbArray(std::move(objects)) {}

    bool Update() override { return false; }
    bool IsDone() const override { return true; }
    // The optional is filled even for an empty list, so callers get an empty result and not a
    // missing one.
    std::optional<engine::LoadedObjects> GetAllAsset() const override { return OjbArray; }

private:
    std::shared_ptr<engine::EngineObject> GetAssetObject() const override {
        // The first object stands for the single asset; the check is needed because front() on an
        // empty list is undefined.
        return OjbArray.empty() ? nullptr : OjbArray.front();
    }

    engine::LoadedObjects OjbArray;
};

class AssetBundleLoadLevelSimulationOperation : public AssetBundleLoadOperation {
    QZ_TYPE(AssetBundleLoadLevelSimulationOperation, AssetBundleLoadOperation,
            "QZFrame.AssetBundleLoadLevelSimulationOperation")

public:
    bool Update() override { return false; }
    bool IsDone() const override { return true; }
};

}  // namespace qz
