#pragma once

#include <string>
#include <vector>

#include "runtime/Reflection.h"
#include "runtime/io/Bytes.h"

namespace qz {

QZ_EXCEPTION(ModuleLoadException, Exception)

/// A unit of code with its types: the shell itself, or a shared object loaded later. Never unloaded.
class Module {
public:
    /// Loads a shared object that has a QZ_MODULE. Its classes register themselves, with their static methods.
    /// Throws ModuleLoadException when the bytes are not such an object.
    static const Module& Load(ByteView sharedObject);
    /// The shell, then the loaded modules in loading order.
    static std::vector<const Module*> All();
    static const Module* Find(std::string_view name);
    /// Where the modules loaded from then on are written as files "module-N.so" and loaded from, so that a debugger
    /// finds their code and symbols; empty, as at first, keeps them in memory only. A debugging aid: such a file
    /// may be read and changed by whoever can reach the folder.
    static void SetImageFolder(std::string folder);

    const std::string& Name() const { return name_; }
    /// Its classes, in the order of their registration.
    std::vector<const Type*> Types() const;
    const Type* FindType(std::string_view fullName) const;

private:
    friend class Type;

    /// The module that this thread is loading, else the shell.
    static const Module& Current();
    static Module& Shell();

    std::string name_;
};

}  // namespace qz

/// The one exported entry of a loadable module, once in any of its files: QZ_MODULE("Game.Hotfix").
#define QZ_MODULE(name)                      \
    extern "C" const char* QZModuleEntry() { \
        return name;                         \
    }
