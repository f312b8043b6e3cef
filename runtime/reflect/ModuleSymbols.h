#pragma once

#include <cstdint>
#include <string>

#include "runtime/io/Bytes.h"

namespace qz {

/// Where an address of code lies. Its texts are valid until the object that holds the code is unloaded, which a
/// module never is.
struct CodeLocation {
    /// As the compiler wrote it ("_ZN4game9LoginView5StartEv"), for abi::__cxa_demangle; null when no function is
    /// known there.
    const char* function = nullptr;
    /// From the function's start, else from the object's.
    std::uintptr_t offset = 0;
    /// The module's name, or the file of the shared object.
    const char* object = nullptr;
};

/// The function names of modules loaded from memory. The system's lookup of symbols sees only their exported
/// functions, under a path that names no file, so the loader keeps their whole symbol tables here. Any thread.
class ModuleSymbols {
public:
    /// Keeps the functions of the shared object `image`, which the loader mapped at `base` (its load bias), under
    /// the module's name. A stripped object gives only its exported functions.
    static void Add(const std::string& module, ByteView image, std::uintptr_t base);

    /// Where `address` lies: in a loaded module, else in whatever shared object the system finds it in. Takes no
    /// lock and allocates nothing for a module's address, so that a handler of a fatal signal may ask.
    static CodeLocation Find(const void* address);
};

}  // namespace qz
