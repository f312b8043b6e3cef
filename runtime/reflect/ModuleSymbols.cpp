/*
 * Maps a code address to a function name, using symbol tables copied out of ELF images held in
 * memory. Add parses and sorts into a table of its own, then publishes it under a lock in a fixed
 * array; Find walks that array through atomics alone and falls back to dladdr. Published tables
 * stay unchanged, which lets the pointers in a CodeLocation outlive the call.
 */
#include "runtime/reflect/ModuleSymbols.h"

#include <dlfcn.h>
#include <elf.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <mutex>
#include <vector>

namespace qz {
namespace {

struct Function {
    std::uintptr_t start;
    std::uintptr_t size;
    // An offset into Table::names, not a pointer, since that string may move as it grows.
    std::size_t name;
};

/// Never changed once published, and never freed: modules are never unloaded.
struct Table {
    std::string module;
    std::uintptr_t begin = 0;
    std::uintptr_t end = 0;
    std::vector<Function> functions;
    std::string names;
};

// The array cannot grow, so readers never meet a reallocation; addresses of a module past the 64th
// go to dladdr.
constexpr std::size_t kMaxModules = 64;
std::array<std::atomic<const Table*>, kMaxModules> tables{};
std::atomic<std::size_t> tableCount = 0;
std::mutex adding;

template <class T>
bool Read(ByteView image, std::uint64_t offset, T& value) {
    // The first test keeps the subtraction from wrapping. In an image of 100 bytes, 8 bytes at
    // offset 96 fail, as 8 > 4.
    if (offset > image.size() || sizeof(T) > image.size() - offset) return false;
    std::memcpy(&value, image.data() + offset, sizeof(T));
    return true;
}

std::vector<Elf64_Shdr> Sections(ByteView image, const Elf64_Ehdr& header) {
    // Another entry size counts as no sections; the module is then still added, but without
    // function names.
    std::vector<Elf64_Shdr> sections(header.e_shentsize == sizeof(Elf64_Shdr) ? header.e_shnum : 0);
    for (std::size_t i = 0; i < sections.size(); ++i) {
        if (!Read(image, header.e_shoff + i * sizeof(Elf64_Shdr), sections[i])) return {};
    }
    return sections;
}

/// The functions of the symbol table of this type, with the names that its string table gives them.
void AddFunctions(ByteView image, const std::vector<Elf64_Shdr>& sections, std::uint32_t type, Table& table) {
    for (const Elf64_Shdr& symbols : sections) {
        if (symbols.sh_type != type || symbols.sh_link >= sections.size()) continue;
        const Elf64_Shdr& strings = sections[symbols.sh_link];
        for (std::uint64_t at = 0; at + sizeof(Elf64_Sym) <= symbols.sh_size; at += sizeof(Elf64_Sym)) {
            Elf64_Sym symbol;
            if (!Read(image, symbols.sh_offset + at, symbol)) return;
            if (ELF64_ST_TYPE(symbol.st_info) != STT_FUNC || symbol.st_shndx == SHN_UNDEF || symbol.st_value == 0 ||
                symbol.st_name >= strings.sh_size || strings.sh_offset + strings.sh_size > image.size())
                continue;
            const char* name = reinterpret_cast<const char*>(image.data() + strings.sh_offset + symbol.st_name);
            // The append below reads up to the terminator, which must therefore lie inside the
            // string table.
            if (!std::memchr(name, 0, strings.sh_size - symbol.st_name)) continue;
            // names.size() is read before the append, so it is where this name will start.
            table.functions.push_back({table.begin + symbol.st_value, symbol.st_size, table.names.size()});
            table.names.append(name).push_back('\0');
        }
    }
}

}  // namespace

void ModuleSymbols::Add(const std::string& module, ByteView image, std::uintptr_t base) {
    Elf64_Ehdr header;
    if (!Read(image, 0, header)) return;
    auto table = std::make_unique<Table>();
    table->module = module;
    table->begin = base;
    std::uint64_t highest = 0;
    for (std::size_t i = 0; i < header.e_phnum; ++i) {
        Elf64_Phdr segment;
        if (!Read(image, header.e_phoff + i * sizeof segment, segment)) return;
        // p_memsz also counts the zeroed tail that the file does not store. Segments ending at
        // 0x800 and 0x1234 give 0x1234.
        if (segment.p_type == PT_LOAD) highest = std::max(highest, segment.p_vaddr + segment.p_memsz);
    }
    table->end = base + highest;
    const std::vector<Elf64_Shdr> sections = Sections(image, header);
    AddFunctions(image, sections, SHT_SYMTAB, *table);
    if (table->functions.empty()) AddFunctions(image, sections, SHT_DYNSYM, *table);
    std::ranges::sort(table->functions, {}, &Function::start);

    const std::scoped_lock lock(adding);
    const std::size_t slot = tableCount.load();
    if (slot == kMaxModules) return;
    // The slot is filled before the count rises; the other way round, Find could load a null
    // pointer.
    tables[slot].store(table.release());
    tableCount.store(slot + 1);
}

CodeLocation ModuleSymbols::Find(const void* address) {
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    const std::size_t count = tableCount.load();
    for (std::size_t i = 0; i < count; ++i) {
        const Table& table = *tables[i].load();
        if (at < table.begin || at >= table.end) continue;
        CodeLocation location{.offset = at - table.begin, .object = table.module.c_str()};
        // Leads to the last function that starts at or before the address. With starts 0x100 and
        // 0x200, 0x1f0 gets the one at 0x100; if that has size 0x40, it ends at 0x140 and only the
        // module is reported.
        const auto after = std::ranges::upper_bound(table.functions, at, {}, &Function::start);
        if (after == table.functions.begin()) return location;
        const Function& function = *std::prev(after);
        // A symbol without a size covers what follows it up to the next.
        if (function.size != 0 && at >= function.start + function.size) return location;
        location.function = table.names.c_str() + function.name;
        location.offset = at - function.start;
        return location;
    }
    Dl_info found{};
    if (!dladdr(address, &found)) return {};
    CodeLocation location{.offset = at - reinterpret_cast<std::uintptr_t>(found.dli_fbase), .object = found.dli_fname};
    if (found.dli_sname) {
        location.function = found.dli_sname;
        location.offset = at - reinterpret_cast<std::uintptr_t>(found.dli_saddr);
    }
    return location;
}

}  // namespace qz
