#include "client/hotfix/HotfixAssemblyController.h"

#include "engine/platform/Application.h"
#include "engine/platform/Console.h"
#include "frame/assets/resource/ResourceUtil.h"
#include "frame/core/app/SystemManager.h"
#include "frame/core/event/EventCenter.h"
#include "frame/core/log/Log.h"
#include "frame/core/model/InstanceManager.h"

namespace qz {
namespace {

using engine::TextAsset;

/// The load of one text asset, held as long as this lives. Unlike a handle, it also ends when the asset is missing.
class BytesLoad {
public:
    explicit BytesLoad(const std::string& path)
        : handle_(ResourceUtil::LoadAsset<TextAsset>(path, [done = done_](const auto&) { *done = true; })) {}
    BytesLoad(const BytesLoad&) = delete;
    ~BytesLoad() {
        if (handle_) handle_->Release();
    }

    Routine Wait() const {
        while (handle_ && !*done_) co_yield NextFrame();
    }
    std::shared_ptr<TextAsset> Asset() const { return handle_ ? handle_->GetAsset<TextAsset>() : nullptr; }
    ByteView Content() const { return Asset() ? ByteView(Asset()->GetBytes()) : ByteView(); }

private:
    const std::shared_ptr<bool> done_ = std::make_shared<bool>(false);
    const ResourceUtil::Handle handle_;
};

using Load = std::shared_ptr<const BytesLoad>;

/// The loads of an assembly and of its symbols, which only debug builds and the editor read.
struct AssemblyLoads {
    AssemblyLoads(const std::string& hotfixAsmDllPath, const std::string& hotfixAsmPdbPath)
        : assembly(std::make_shared<BytesLoad>(hotfixAsmDllPath)) {
        const auto& application = engine::Application::Get();
        if ((application.isDebugBuild || application.isEditor) && !hotfixAsmPdbPath.empty())
            symbols = std::make_shared<BytesLoad>(hotfixAsmPdbPath);
    }

    Load assembly;
    /// Null when none are read.
    Load symbols;
};

/// The loads of metadata assets, by path. None in the editor, which has the metadata already.
using MetadataLoads = std::vector<std::pair<std::string, Load>>;

MetadataLoads RequestMetadata(const std::vector<std::string>& aotDllList) {
    MetadataLoads loads;
    if (engine::Application::Get().isEditor) return loads;
    for (const std::string& path : aotDllList) loads.emplace_back(path, std::make_shared<BytesLoad>(path));
    return loads;
}

Routine HandOverAssembly(std::shared_ptr<HotfixAssemblyController> controller, std::string hotfixAsmDllPath,
                         AssemblyLoads loads, bool isMainDll) {
    if (loads.symbols) co_yield loads.symbols->Wait();
    co_yield loads.assembly->Wait();

    const auto load = [&] {
        controller->LoadAssembly(loads.assembly->Content(), loads.symbols ? loads.symbols->Content() : ByteView(),
                                 isMainDll);
    };
    if (loads.assembly->Asset() && engine::Guarded(load)) co_return;
    EventCenter::Trigger(HotfixAssemblyModel::HotFixAssemblyLoadedFail, hotfixAsmDllPath);
    throw ModuleLoadException("无法加载dll：" + hotfixAsmDllPath);
}

Routine HandOverMetadata(std::shared_ptr<HotfixAssemblyController> controller, MetadataLoads loads) {
    for (auto& [path, load] : loads) {
        co_yield load->Wait();
        if (load->Content().empty()) {
            Log::Error("dll元数据不存在：" + path);
        } else {
            controller->LoadMetadataForAOTAssembly(load->Content());
        }
        load.reset();
    }
}

}  // namespace

HotfixAssemblyController::HotfixAssemblyController()
    : hotfixAsmModel(InstanceManager::GetModel<HotfixAssemblyModel>()) {}

void HotfixAssemblyController::LoadAssemblies(bool /*forceLoad*/) {
    SystemManager::getInstance()->StartCoroutine(LoadMissingAssemblies(Shared(this)));
}

Routine HotfixAssemblyController::LoadMissingAssemblies(std::shared_ptr<HotfixAssemblyController> keepAlive) {
    std::vector<HotFixAssemblyData> missing;
    for (const auto& [name, entry] : hotfixAsmModel->hotFixAssemblyData) {
        if (const Module* loaded = Module::Find(name)) {
            if (entry.isMain) HotFixMainAssembly = loaded;
        } else {
            missing.insert(std::ranges::lower_bound(missing, entry.order, {}, &HotFixAssemblyData::order), entry);
        }
    }

    EventCenter::Trigger(HotfixAssemblyModel::HotFixAssemblyLoadedStart);
    // Every asset of the run is asked for at once, so that their loads overlap instead of taking their frames one
    // after another. The bytes are still handed over one asset at a time, in loading order; what is left when one
    // fails is let go with this routine.
    std::vector<std::pair<AssemblyLoads, MetadataLoads>> loads;
    for (const HotFixAssemblyData& entry : missing)
        loads.emplace_back(AssemblyLoads(entry.hotfixAsmDllPath, entry.hotfixAsmPdbPath),
                           RequestMetadata(entry.aotMetaDllPaths));
    for (std::size_t i = 0; i < missing.size(); ++i) {
        co_yield HandOverAssembly(keepAlive, missing[i].hotfixAsmDllPath, std::move(loads[i].first), missing[i].isMain);
        co_yield HandOverMetadata(keepAlive, std::move(loads[i].second));
    }
    EventCenter::Trigger(HotfixAssemblyModel::HotFixAssemblyLoadedSuccess);
}

Routine HotfixAssemblyController::LoadHotfixAssembly(std::string hotfixAsmDllPath, std::string hotfixAsmPdbPath,
                                                     bool isMainDll) {
    co_yield HandOverAssembly(Shared(this), hotfixAsmDllPath, AssemblyLoads(hotfixAsmDllPath, hotfixAsmPdbPath),
                              isMainDll);
}

Routine HotfixAssemblyController::LoadMetaDlls(std::vector<std::string> aotDllList) {
    co_yield HandOverMetadata(Shared(this), RequestMetadata(aotDllList));
}

void HotfixAssemblyController::LoadAssembly(ByteView rawAssembly, ByteView /*rawSymbolStore*/, bool isMainDll) {
    const Module& assembly = Module::Load(rawAssembly);
    if (isMainDll) HotFixMainAssembly = &assembly;
}

}  // namespace qz
