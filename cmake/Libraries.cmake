find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Protobuf REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

# What shows in the project's headers.
add_library(qz::public-libraries INTERFACE IMPORTED)
target_link_libraries(qz::public-libraries INTERFACE Threads::Threads protobuf::libprotobuf)
target_compile_definitions(qz::public-libraries INTERFACE GLM_FORCE_CTOR_INIT GLM_ENABLE_EXPERIMENTAL)

# What only .cpp files include.
pkg_check_modules(QZ_PRIVATE REQUIRED IMPORTED_TARGET
    egl fmt fontconfig freetype2 glesv2 harfbuzz icu-uc libcurl libdivsufsort libjpeg libpcre2-8 libpng minizip openssl
    sdl2 SDL2_image sndfile
    zlib)
add_library(qz::private-libraries INTERFACE IMPORTED)
target_link_libraries(qz::private-libraries INTERFACE PkgConfig::QZ_PRIVATE bz2 ${CMAKE_DL_LIBS})

set(QZ_PRECOMPILED_HEADERS
    <algorithm> <array> <atomic> <chrono> <cmath> <condition_variable> <coroutine> <deque> <filesystem> <functional>
    <list> <map> <memory> <mutex> <optional> <ranges> <set> <span> <string> <thread> <unordered_map> <unordered_set>
    <utility> <variant> <vector> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
