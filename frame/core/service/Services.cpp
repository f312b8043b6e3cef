/*
 * Maps types to services and answers by exact type or by a class that a registered type serves.
 * GetClassService resolves the class with findServiceType, fetches through GetService and caches
 * the result, so services must be added before the first query that needs them.
 */
#include "frame/core/service/Services.h"

#include "frame/assets/service/IAssetService.h"
#include "runtime/Immortal.h"
#include "runtime/OrderedMap.h"

namespace qz {
namespace {

struct Registry {
    /// As Values, which keep a plain service alive and leave a component to its scene.
    OrderedMap<const Type*, Value> services;
    // Answers of GetClassService by class, including the empty ones.
    OrderedMap<const Type*, Ref<IService>> _cacheDict;
};

Registry& State() {
    static Immortal<Registry> registry;
    return *registry;
}

const Type* FindRegisteredInterface(const Type& type) {
    for (const Type* interface : type.Interfaces()) {
        // Depth first: an interface comes before those it extends, and these before its next
        // sibling.
        if (State().services.Contains(interface)) return interface;
        if (const Type* inherited = FindRegisteredInterface(*interface)) return inherited;
    }
    // The bases are climbed here too, so a registered interface of a distant base wins over a
    // registered base class.
    return type.Base() ? FindRegisteredInterface(*type.Base()) : nullptr;
}

}  // namespace

void Services::AddService(const Type& type, const Ref<IService>& service) {
    State().services.Add(&type, service);
}

Ref<IService> Services::GetService(const Type& type) {
    const Value* service = State().services.Find(&type);
    return service ? service->As<IService*>() : nullptr;
}

Ref<IAssetService> Services::GetAssetService() {
    return GetService<IAssetService>();
}

void Services::UnloadAllAssetService() {
    GetAssetService()->UnloadAll();
}

const Type* Services::findServiceType(const Type& t) {
    if (State().services.Contains(&t)) return &t;
    if (const Type* interface = FindRegisteredInterface(t)) return interface;
    return t.Base() ? findServiceType(*t.Base()) : nullptr;
}

Ref<IService> Services::GetClassService(const Type& type) {
    auto& cache = State()._cacheDict;
    // Tests for the key, not the value, because none is a valid cached answer.
    if (!cache.Contains(&type)) {
        const Type* serving = findServiceType(type);
        cache.Add(&type, serving ? GetService(*serving) : nullptr);
    }
    return cache.At(&type);
}

}  // namespace qz
