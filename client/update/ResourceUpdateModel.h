#pragma once

#include <optional>

#include "frame/core/model/QZModel.h"
#include "runtime/OrderedMap.h"

namespace qz {

/// A zip package: where it comes from, what it must be, and where it is kept.
struct PackagePlan {
    std::string Url;
    std::uint32_t Crc = 0;
    int Size = 0;
    std::string DownloadPath;
};

struct FullConfig : PackagePlan {
    int BaseGameVersion = 0;
    int MinVersion = 0;
    int MaxVersion = 0;
    /// Set for a repair.
    bool ForceUpdate = false;
};

struct IncConfig : PackagePlan {
    int BaseGameVersion = 0;
    int VersionFrom = 0;
    int VersionTo = 0;
};

struct AddBundle : PackagePlan {
    std::string GroupName;

    /// A group's name becomes part of file names, so it must not be empty or lead into another folder.
    static bool IsValidGroupName(std::string_view name);
};

/// The optional asset groups of the version record.
struct AddConfig {
    /// By the version name that they start from.
    std::optional<OrderedMap<std::string, std::vector<AddBundle>>> patchs;
    std::optional<std::vector<AddBundle>> fulls;
};

/// What the version record asks of this installation.
struct UpdateType {
    static constexpr int None = 0;
    static constexpr int IncMode = 1;
    static constexpr int FullMode = 2;
    static constexpr int StoreMode = 3;
    static constexpr int SkipMode = 4;
};

class UpdateNoticeDialogModel : public QZModel {
    QZ_TYPE(UpdateNoticeDialogModel, QZModel, "QZClient.UpdateNoticeDialogModel")

public:
    void initData();

    std::string downloadSizeInfo;
    /// The store page of the application package.
    std::string packageUpdateUrl;
    bool isSkipUpdate = false;
    bool ignoreForce = false;
    int updateType = UpdateType::None;
};

enum class UPDATE_STATE { NONE, DOWNLAOD, PATCH, CHECK_CRC, SETUP, UNZIP, MERGERES, RELOAD, REINIT, FINISH };
QZ_ENUM(UPDATE_STATE, "QZClient.UPDATE_STATE", NONE, DOWNLAOD, PATCH, CHECK_CRC, SETUP, UNZIP, MERGERES, RELOAD, REINIT,
        FINISH)

/// The plans and the progress of a resource update.
class ResourceUpdateModel : public QZModel {
    QZ_TYPE(ResourceUpdateModel, QZModel, "QZClient.ResourceUpdateModel")

public:
    ResourceUpdateModel();

    /// These tell the observers when the value changes. The "file counts" are the sizes.
    void SetTotalFileCount(int bytes) { Change(TotalFileSize, bytes); }
    void SetSuccFileCount(int bytes) { Change(SuccFileSize, bytes); }
    void SetErrorFileCount(int bytes) { Change(ErrorFileSize, bytes); }
    void SetState(UPDATE_STATE state) { Change(State, state); }
    void SetMergeTotalCount(int count) { Change(mergeTotalCount, count); }
    void SetCurMergeCount(int count) { Change(curMergeCount, count); }
    void SetNetWorkSpeed(int speed) { netWork_Speed = speed; }

    /// In bytes of the package.
    int TotalFileSize = 0;
    int SuccFileSize = 0;
    int ErrorFileSize = 0;
    UPDATE_STATE State = UPDATE_STATE::NONE;
    int mergeTotalCount = 0;
    int curMergeCount = 0;
    /// In KiB a second.
    int netWork_Speed = 0;
    bool logined = false;

    /// Where packages are kept until they are installed, and the folder of the downloaded bundles.
    const std::string DOWNLOAD_FOLDER;
    const std::string Dynamic_FOLDER;

    std::optional<FullConfig> fullConfig;
    std::optional<IncConfig> incConfig;
    std::optional<AddConfig> addConfig;

private:
    template <class T>
    void Change(T& field, T value) {
        if (std::exchange(field, value) != value) notifyUpdateData(0);
    }
};

}  // namespace qz
