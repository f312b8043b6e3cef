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

}  // namespace

HotfixAssemblyController::HotfixAssemblyController()
    : hotfixAsmModel(InstanceManager::GetModel<HotfixAssemblyModel>()) {}

void HotfixAssemblyController::LoadAssemblies(bool /*forceLoad*/) {
    SystemManager::getInstance()->StartCoroutine(LoadMissingAssemblies(Shared(this)));
}

Routine HotfixAssemblyController::LoadMissingAssemblies(std::shared_ptr<HotfixAssemblyController> /*keepAlive*/) {
    std::vector<HotFixAssemblyData> missing;
    for (const auto& [name, entry] : hotfixAsmModel->hotFixAssemblyData) {
        if (const Module* loaded = Module::Find(name)) {
            if (entry.isMain) HotFixMainAssembly = loaded;
        } else {
            missing.insert(std::ranges::lower_bound(missing, entry.order, {}, &HotFixAssemblyData::order), entry);
        }
    }

    EventCenter::Trigger(HotfixAssemblyModel::HotFixAssemblyLoadedStart);
    for (const HotFixAssemblyData& entry : missing) {
        co_yield LoadHotfixAssembly(entry.hotfixAsmDllPath, entry.hotfixAsmPdbPath, entry.isMain);
        co_yield LoadMetaDlls(entry.aotMetaDllPaths);
    }
    EventCenter::Trigger(HotfixAssemblyModel::HotFixAssemblyLoadedSuccess);
}

Routine HotfixAssemblyController::LoadHotfixAssembly(std::string hotfixAsmDllPath, std::string hotfixAsmPdbPath,
                                                     bool isMainDll) {
    const BytesLoad assembly(hotfixAsmDllPath);
    std::optional<BytesLoad> symbols;
    const auto& application = engine::Application::Get();
    if ((application.isDebugBuild || application.isEditor) && !hotfixAsmPdbPath.empty()) {
        co_yield symbols.emplace(hotfixAsmPdbPath).Wait();
    }
    co_yield assembly.Wait();

    const auto load = [&] { LoadAssembly(assembly.Content(), symbols ? symbols->Content() : ByteView(), isMainDll); };
    if (assembly.Asset() && engine::Guarded(load)) co_return;
    EventCenter::Trigger(HotfixAssemblyModel::HotFixAssemblyLoadedFail, hotfixAsmDllPath);
    throw ModuleLoadException("无法加载dll：" + hotfixAsmDllPath);
}

Routine HotfixAssemblyController::LoadMetaDlls(std::vector<std::string> aotDllList) {
    if (engine::Application::Get().isEditor) co_return;
    for (const std::string& path : aotDllList) {
        const BytesLoad metadata(path);
        co_yield metadata.Wait();
        if (metadata.Content().empty()) {
            Log::Error("dll元数据不存在：" + path);
        } else {
            LoadMetadataForAOTAssembly(metadata.Content());
        }
    }
}

void HotfixAssemblyController::LoadAssembly(ByteView rawAssembly, ByteView /*rawSymbolStore*/, bool isMainDll) {
    const Module& assembly = Module::Load(rawAssembly);
    if (isMainDll) HotFixMainAssembly = &assembly;
}

}  // namespace qz
