#pragma once

#include <mutex>

#include "engine/math/Color.h"

namespace qz {

class DownloadCacheInfo;

/// Markers that choose the settings class at build time: a bindConfig overload for a higher one takes over.
struct PriorityBase {};
struct Priority1 : PriorityBase {};
struct Priority2 : Priority1 {};
struct Priority3 : Priority2 {};
struct Priority4 : Priority3 {};
struct Priority5 : Priority4 {};

/// The framework's settings, each a getter with a default that a build may override.
class QZFrameConfig : public Object {
    QZ_TYPE(QZFrameConfig, Object, "QZFrame.QZFrameConfig")

public:
    static QZFrameConfig& Instance();
    static std::shared_ptr<QZFrameConfig> bindConfig(PriorityBase ter);
    static std::shared_ptr<QZFrameConfig> bindConfig(Priority2 ter);

    /// The path stored in the preferences under `pathKey`; at first `defaut`, which is then stored.
    static std::string GetPath(const std::string& defaut, const std::string& pathKey);

    /// Divides a resource version code into its base version.
    virtual int BaseVersionSpliter() { return 100000; }
    virtual std::string AppName() { return "client"; }
    /// The root of all files that the application writes, with a final "/". Made at the first call, from any thread.
    virtual std::string AppStoragePath();
    virtual std::string AssetBundlesFolder() { return "AssetBundles"; }
    virtual std::string CloudAssetBundleFolder() { return "CloudBundles"; }
    virtual std::string LogFilePath();
    virtual bool ForceLoadfromAssetBundlesInEditor() { return false; }
    virtual std::string EditorAssetBundleFileRelativePath();
    virtual int ShaderLOD_High() { return 800; }
    virtual int ShaderLOD_Middle() { return 500; }
    virtual int ShaderLOD_Low() { return 300; }
    /// Whether the dim background of a pop-up is a child object of its own.
    virtual bool PopAlphaBgAct() { return true; }
    virtual engine::Color AlphaBgColor() { return engine::Color::Black(); }
    virtual bool IsNewAlphaBGMethod() { return false; }
    /// For the image loads that name no preset.
    virtual std::shared_ptr<DownloadCacheInfo> GetDefautCacheInfo();

private:
    std::mutex mutex_;
    std::string AppStoragePath_;
};

/// The client's settings.
class ClientAppConfig : public QZFrameConfig {
    QZ_TYPE(ClientAppConfig, QZFrameConfig, "QZFrame.ClientAppConfig")

public:
    std::string AppName() override { return "qzclient"; }
    std::string LogFilePath() override { return AppStoragePath() + "log/"; }
};

/// The same arrangement for a game's own settings.
class QZGameConfig : public Object {
    QZ_TYPE(QZGameConfig, Object, "QZFrame.QZGameConfig")

public:
    static QZGameConfig& Instance();
    static std::shared_ptr<QZGameConfig> bindGameConfig(PriorityBase ter);
};

}  // namespace qz
