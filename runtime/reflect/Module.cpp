#include "runtime/reflect/Module.h"

#include <dlfcn.h>
#include <elf.h>
#include <link.h>
#include <sys/mman.h>

#include <cstring>

#include "runtime/Immortal.h"
#include "runtime/ScopeExit.h"
#include "runtime/io/File.h"
#include "runtime/io/Path.h"
#include "runtime/reflect/ModuleSymbols.h"

namespace qz {
namespace {

struct Modules {
    std::mutex mutex;
    std::vector<const Module*> loaded;
    /// Also of loads that failed, whose types may already be registered.
    std::deque<Module> storage;
    /// The loader tells objects apart by path, so the number of a memory file must never be used again.
    std::vector<File> images;
    std::string imageFolder;
    int written = 0;
};

Modules& State() {
    static Immortal<Modules> modules;
    return *modules;
}

thread_local const Module* loading = nullptr;

/// The system loader maps segments without checking that the file holds them, and then faults.
void RequireCompleteImage(ByteView image) {
    const auto holds = [&](std::uint64_t offset, std::uint64_t size) {
        return offset <= image.size() && size <= image.size() - offset;
    };
    Elf64_Ehdr header{};
    if (holds(0, sizeof header)) std::memcpy(&header, image.data(), sizeof header);
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0) throw ModuleLoadException("Not a shared object");
    bool complete = holds(header.e_phoff, header.e_phnum * sizeof(Elf64_Phdr));
    for (std::size_t i = 0; complete && i < header.e_phnum; ++i) {
        Elf64_Phdr segment;
        std::memcpy(&segment, image.data() + header.e_phoff + i * sizeof segment, sizeof segment);
        complete = holds(segment.p_offset, segment.p_filesz);
    }
    if (!complete) throw ModuleLoadException("The shared object is cut short");
}

/// dlsym also searches the object's dependencies, which may be modules themselves.
void* OwnSymbol(void* handle, const char* name) {
    void* symbol = dlsym(handle, name);
    link_map* own = nullptr;
    void* holder = nullptr;
    Dl_info info;
    if (!symbol || dlinfo(handle, RTLD_DI_LINKMAP, &own) != 0) return nullptr;
    return dladdr1(symbol, &info, &holder, RTLD_DL_LINKMAP) && holder == own ? symbol : nullptr;
}

}  // namespace

const Module& Module::Load(ByteView sharedObject) {
    RequireCompleteImage(sharedObject);
    Modules& state = State();
    std::unique_lock lock(state.mutex);
    std::string path;
    if (state.imageFolder.empty()) {
        File image = File::FromDescriptor(memfd_create("module", MFD_CLOEXEC), "module image");
        image.Write(sharedObject);
        path = "/proc/self/fd/" + std::to_string(image.Descriptor());
        state.images.push_back(std::move(image));
    } else {
        // A new name each time: the loader tells objects apart by path.
        path = Path::Combine(state.imageFolder, "module-" + std::to_string(++state.written) + ".so");
        WriteAtomically(path, sharedObject);
    }
    Module& module = state.storage.emplace_back();
    lock.unlock();

    const ScopeExit restore([outer = std::exchange(loading, &module)] { loading = outer; });
    // Global, so that a module loaded later can use this one.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
    if (!handle) throw ModuleLoadException(dlerror());
    const auto entry = reinterpret_cast<const char* (*)()>(OwnSymbol(handle, "QZModuleEntry"));
    if (!entry) throw ModuleLoadException("The shared object has no QZ_MODULE");
    module.name_ = entry();
    link_map* map = nullptr;
    if (dlinfo(handle, RTLD_DI_LINKMAP, &map) == 0) ModuleSymbols::Add(module.name_, sharedObject, map->l_addr);

    lock.lock();
    state.loaded.push_back(&module);
    return module;
}

std::vector<const Module*> Module::All() {
    const std::scoped_lock lock(State().mutex);
    std::vector<const Module*> modules = State().loaded;
    modules.insert(modules.begin(), &Shell());
    return modules;
}

void Module::SetImageFolder(std::string folder) {
    if (!folder.empty()) CreateFolder(folder);
    const std::scoped_lock lock(State().mutex);
    State().imageFolder = std::move(folder);
}

const Module* Module::Find(std::string_view name) {
    for (const Module* module : All()) {
        if (module->name_ == name) return module;
    }
    return nullptr;
}

const Type* Module::FindType(std::string_view fullName) const {
    for (const Type* type : Types()) {
        if (type->FullName() == fullName) return type;
    }
    return nullptr;
}

const Module& Module::Current() {
    return loading ? *loading : Shell();
}

Module& Module::Shell() {
    static Immortal<Module> shell([] {
        Module module;
        module.name_ = "qzframe";
        return module;
    }());
    return *shell;
}

}  // namespace qz
