#pragma once

#include "frame/core/model/QZController.h"
#include "frame/core/model/QZModel.h"
#include "runtime/Routine.h"
#include "runtime/reflect/Module.h"

namespace qz {

/// One unit of the game's code: a shared object that travels as a text asset.
struct HotFixAssemblyData {
    std::string assemblyName;
    std::string hotfixAsmDllPath;
    /// Empty when it has no symbols.
    std::string hotfixAsmPdbPath;
    std::vector<std::string> aotMetaDllPaths;
    bool isMain = false;
    /// Smaller ones load first; of equal ones, the later in the table.
    int order = 0;
};

class HotfixAssemblyModel : public QZModel {
    QZ_TYPE(HotfixAssemblyModel, QZModel, "QZClient.HotfixAssemblyModel")

public:
    using Table = OrderedMap<std::string, HotFixAssemblyData>;

    /// Events. The failure carries the assembly's asset path.
    static constexpr const char* HotFixAssemblyLoadedStart = "HotFixAssemblyLoadedStart";
    static constexpr const char* HotFixAssemblyLoadedSuccess = "HotFixAssemblyLoadedSuccess";
    static constexpr const char* HotFixAssemblyLoadedFail = "HotFixAssemblyLoadedFail";
    static constexpr const char* StartResourceUpdate = "StartResourceUpdate";

    bool enableHotUpdate = false;
    /// By assembly name.
    Table hotFixAssemblyData;
};

/// Loads the game's code from the up-to-date bundles, and reports through the events of the model.
class HotfixAssemblyController : public QZController {
    QZ_TYPE(HotfixAssemblyController, QZController, "QZClient.HotfixAssemblyController")

public:
    HotfixAssemblyController();

    /// Starts loading those of the table that the process does not have yet. Their assets are all asked for at once;
    /// assemblies and metadata are still handed over one by one in loading order.
    void LoadAssemblies(bool forceLoad = false);
    /// Raises the failure event and throws when the asset is missing or does not load.
    Routine LoadHotfixAssembly(std::string hotfixAsmDllPath, std::string hotfixAsmPdbPath, bool isMainDll);
    /// One that fails is logged and passed over.
    Routine LoadMetaDlls(std::vector<std::string> aotDllList);
    /// Native code carries its own symbols and metadata, so the loader takes these bytes and needs nothing of them.
    void LoadAssembly(ByteView rawAssembly, ByteView rawSymbolStore, bool isMainDll);
    void LoadMetadataForAOTAssembly(ByteView /*dllBytes*/) {}
    /// Code stays loaded for the life of the process.
    void UnloadHotfixAssembly() {}

    /// The loaded assembly whose entry has `isMain`, or null.
    const Module* HotFixMainAssembly = nullptr;

private:
    Routine LoadMissingAssemblies(std::shared_ptr<HotfixAssemblyController> keepAlive);

    const std::shared_ptr<HotfixAssemblyModel> hotfixAsmModel;
};

}  // namespace qz
