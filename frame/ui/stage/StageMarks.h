#pragma once

#include "runtime/Reflection.h"

namespace qz {

/// Class mark of a QZStage, not inherited: the panel that fills its screen. The path is split, and the view type
/// looked up, when they are first asked for.
class BindScreenPanel : public Attribute {
    QZ_TYPE(BindScreenPanel, Attribute, "QZFrame.BindScreenPanel")

public:
    /// Without `monoType` the view is the class whose full name is the asset's name and "Behaviour", if there is one.
    BindScreenPanel(std::string assetBundle, std::string assetName, const Type* monoType = nullptr)
        : assetBundle_(std::move(assetBundle)), assetName_(std::move(assetName)), monoType_(monoType) {}
    explicit BindScreenPanel(std::string assetPathName, const Type* monoType = nullptr)
        : assetPathName_(std::move(assetPathName)), monoType_(monoType) {}

    bool IsInherited() const override { return false; }

    const std::string& AssetBundle() { return Resolved().assetBundle_; }
    void SetAssetBundle(std::string bundle) { Resolved().assetBundle_ = std::move(bundle); }
    const std::string& AssetName() { return Resolved().assetName_; }
    void SetAssetName(std::string name) { Resolved().assetName_ = std::move(name); }
    const Type* MonoType() { return Resolved().monoType_; }
    void SetMonoType(const Type* type) { Resolved().monoType_ = type; }

private:
    BindScreenPanel& Resolved();

    std::optional<std::string> assetPathName_;
    std::string assetBundle_;
    std::string assetName_;
    const Type* monoType_;
    bool isResolved_ = false;
};

/// Class mark of a QZStage, not inherited: the asset path of a scene that is loaded additively with it.
class BindScene : public Attribute {
    QZ_TYPE(BindScene, Attribute, "QZFrame.BindScene")

public:
    explicit BindScene(std::string path) : scenePath(std::move(path)) {}

    bool IsInherited() const override { return false; }

    std::string scenePath;
};

}  // namespace qz
