#pragma once

#include "frame/core/service/Services.h"

namespace qz {

/// Hands out services of its own, apart from the process-wide ones of Services.
class IServiceProvider {
    QZ_INTERFACE(IServiceProvider, "QZFrame.IServiceProvider")

    /// The service under exactly that type, or none.
    virtual Ref<IService> GetService(const Type& type) const = 0;
    template <class T>
    Ref<T> GetService() const {
        return Cast<T>(GetService(TypeOf<T>()));
    }
};

/// A provider to which services can be added.
class IServiceContainer : public IServiceProvider {
    QZ_INTERFACE(IServiceContainer, "QZFrame.IServiceContainer", IServiceProvider)

    /// Throws ArgumentException when the type has a service, which then stays.
    virtual void AddService(const Type& type, const Ref<IService>& service) = 0;
    template <class T>
    void AddService(const std::type_identity_t<Ref<T>>& service) {
        AddService(TypeOf<T>(), Cast<IService>(service));
    }
};

}  // namespace qz
