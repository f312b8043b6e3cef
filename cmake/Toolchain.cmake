set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_ENABLE_EXPORTS ON)  # Loaded code and stack traces resolve symbols of the program itself.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)

add_compile_options(
    -Wall -Wextra -Werror -Wno-missing-field-initializers
    -ffp-contract=off  # ARM and x86 must compute the same floats.
    -fPIC -fno-semantic-interposition  # For programs too: one precompiled header serves every kind of target.
    "SHELL:-Xclang -fno-pch-timestamp")
set(QZ_LINKER mold CACHE STRING "What to pass to -fuse-ld=")
add_link_options(-fuse-ld=${QZ_LINKER})

# char is unsigned on ARM, the game's processor, and signed on x86: one of the test builds makes it unsigned here too,
# so that whatever relies on its sign shows on this machine.
option(QZ_UNSIGNED_CHAR "Make char unsigned, as it is on ARM" OFF)
if(QZ_UNSIGNED_CHAR)
    add_compile_options(-funsigned-char)
endif()
if(QZ_UNSIGNED_CHAR OR CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm)")
    add_compile_options(-Wtautological-unsigned-char-zero-compare)  # A test for a char below 0.
endif()

set(QZ_SANITIZERS "" CACHE STRING "What to pass to -fsanitize=")
if(QZ_SANITIZERS)
    add_compile_options(-fsanitize=${QZ_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${QZ_SANITIZERS})
    add_compile_definitions(QZ_CHECKS)  # QZ_CHECK in runtime/Check.h: the project's own invariants.
else()
    # The sanitizers' run time lives in the program, so only this build can insist that a library is complete.
    string(APPEND CMAKE_SHARED_LINKER_FLAGS " -Wl,-z,defs")
endif()

# Coverage for libFuzzer in everything, so that the programs in fuzz/ are guided by the library's branches too.
option(QZ_FUZZ "Build the fuzz targets for libFuzzer" OFF)
if(QZ_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
