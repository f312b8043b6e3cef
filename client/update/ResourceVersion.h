#pragma once

// Views of the version record. Reading a member of the wrong type, or a missing one that has no default, throws.

#include <optional>

#include "frame/core/model/QZModel.h"
#include "runtime/json/Json.h"

namespace qz {

/// One package entry.
class PatchVersion {
public:
    explicit PatchVersion(Json node = Json::Object()) : node_(std::move(node)) {}
    void SetObj(Json node) { node_ = std::move(node); }

    /// Relative to the hot-update base URL.
    std::string downloadUrl() const { return node_.At("downloadUrl").AsText(); }
    int size() const { return node_.At("size").AsInt(); }
    /// Stored as a number or as its decimal text.
    std::uint32_t crc() const;

    void SetDownloadUrl(std::string url) { node_.Set("downloadUrl", std::move(url)); }
    void SetSize(int size) { node_.Set("size", size); }
    void SetCrc(std::uint32_t crc) { node_.Set("crc", crc); }

private:
    Json node_;
};

/// The incremental packages, by the resource version name that they start from.
class PatchVersions {
public:
    explicit PatchVersions(Json node = {}) : node_(std::move(node)) {}
    void SetObj(Json node) { node_ = std::move(node); }

    std::optional<PatchVersion> GetPatchVersion(const std::string& key) const;

private:
    Json node_;
};

/// This platform's version record, as the ConfigModel holds it at the moment of each access.
class ResourceVersion : public QZModel {
    QZ_TYPE(ResourceVersion, QZModel, "QZClient.ResourceVersion")

public:
    /// An empty object when there is none.
    Json Record() const;

    int id() const { return Integer("id"); }
    /// Empty when there is no record.
    std::string versionName() const { return Text("versionName"); }
    int versionCode() const {
        return versionName().empty() ? Integer("versionCode") : Record().At("versionCode").AsInt();
    }
    int isForce() const { return Integer("isForce"); }
    int isShowNotice() const { return Integer("isShowNotice"); }
    std::string updateUrl() const { return Text("updateUrl"); }
    std::string commentUrl() const { return Text("commentUrl"); }
    std::string iconUrl() const { return Text("iconUrl"); }
    std::string assemblyVersion() const { return Text("assemblyVersion"); }
    PatchVersions patchVersions() const { return PatchVersions(Record()["patchVersions"]); }
    PatchVersion patchFullAssets() const { return PatchVersion(Record().At("patchFullAssets")); }

    void SetId(int value) { Record().Set("id", value); }
    void SetVersionName(std::string value) { Record().Set("versionName", std::move(value)); }
    void SetVersionCode(int value) { Record().Set("versionCode", value); }
    void SetIsForce(int value) { Record().Set("isForce", value); }
    void SetIsShowNotice(int value) { Record().Set("isShowNotice", value); }
    void SetUpdateUrl(std::string value) { Record().Set("updateUrl", std::move(value)); }
    void SetCommentUrl(std::string value) { Record().Set("commentUrl", std::move(value)); }
    void SetIconUrl(std::string value) { Record().Set("iconUrl", std::move(value)); }
    void SetAssemblyVersion(std::string value) { Record().Set("assemblyVersion", std::move(value)); }

private:
    int Integer(const std::string& key) const;
    std::string Text(const std::string& key) const;
};

}  // namespace qz
