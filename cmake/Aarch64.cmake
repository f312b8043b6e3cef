# Cross-compiling for 64-bit ARM Linux with clang, against the Debian 12 arm64 root that scripts/cross-check makes.
# What the build runs (protoc) is this machine's own program; what it compiles and links against is the root's.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_CXX_COMPILER_TARGET aarch64-linux-gnu)

# A plain path: the linker puts the root before the absolute paths of a linker script only when the script's own path
# begins with it.
cmake_path(SET root NORMALIZE "${CMAKE_CURRENT_LIST_DIR}/../build/sysroot-arm64")
set(QZ_SYSROOT ${root} CACHE PATH "The arm64 root to compile against")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES QZ_SYSROOT)
set(CMAKE_SYSROOT ${QZ_SYSROOT})

set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The host's archiver: GNU ar of an x86 machine may not read arm64 objects for its symbol index.
set(CMAKE_AR llvm-ar-19 CACHE FILEPATH "")
set(CMAKE_RANLIB llvm-ranlib-19 CACHE FILEPATH "")

# pkg-config reads the root's descriptions and puts the root before the paths in them.
set(ENV{PKG_CONFIG_LIBDIR} "${QZ_SYSROOT}/usr/lib/aarch64-linux-gnu/pkgconfig:${QZ_SYSROOT}/usr/share/pkgconfig")
set(ENV{PKG_CONFIG_SYSROOT_DIR} ${QZ_SYSROOT})

# The host's GNU ld links only x86, and mold 1.10 stops on an assertion when it links the library for arm64.
set(QZ_LINKER lld CACHE STRING "What to pass to -fuse-ld=")
foreach(kind EXE SHARED MODULE)
    set(CMAKE_${kind}_LINKER_FLAGS_INIT -fuse-ld=lld)
endforeach()
