#pragma once

#include "frame/core/log/Log.h"
#include "runtime/Immortal.h"

namespace qz {

/// Gives a class its lazily made single instance: `class Shop : public Object, public Singleton<Shop>`.
/// The first use is on the main thread.
template <class T>
class Singleton {
public:
    static const std::shared_ptr<T>& Instance() {
        if (!ms_instance()) ms_instance() = New<T>();
        return ms_instance();
    }

protected:
    Singleton() {
        if (ms_instance()) Log::Error("must be singleton: " + TypeOf<T>().FullName());
    }

private:
    static std::shared_ptr<T>& ms_instance() {
        static Immortal<std::shared_ptr<T>> instance;
        return *instance;
    }
};

}  // namespace qz
