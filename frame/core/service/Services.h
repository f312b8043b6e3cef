#pragma once

#include "runtime/Reflection.h"

namespace qz {

class IAssetService;

/// Marks what can be registered with Services.
class IService {
    QZ_INTERFACE(IService, "QZFrame.IService")
};

/// The process-wide registry from a type to its one service. Nothing is ever removed. Main thread only.
class Services {
public:
    /// Throws ArgumentException when the type has a service, which then stays.
    static void AddService(const Type& type, const Ref<IService>& service);
    template <class T>
    static void AddService(const Ref<T>& service) {
        AddService(TypeOf<T>(), Cast<IService>(service));
    }

    /// The service registered under exactly that type; none when there is none or it has been destroyed.
    static Ref<IService> GetService(const Type& type);
    template <class T>
    static Ref<T> GetService() {
        // A registration stays for good, so the first one found is the answer from then on. A handle to a service
        // that has been destroyed tests false like none.
        static Ref<T> found;
        if (found.IsNone()) found = Cast<T>(GetService(TypeOf<T>()));
        return found;
    }

    /// None until the asset service has started.
    static Ref<IAssetService> GetAssetService();
    static void UnloadAllAssetService();

    /// The first registered of: the class, its interfaces, and the same for each base. Null when there is none.
    static const Type* findServiceType(const Type& t);
    /// The service of findServiceType. A class keeps its first answer for good, also when that is none.
    static Ref<IService> GetClassService(const Type& type);
};

}  // namespace qz
