# qz_sources(<variable> <folder>...): every .cpp below the folders.
function(qz_sources variable)
    list(TRANSFORM ARGN APPEND "/*.cpp")
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${ARGN})
    set(${variable} ${found} PARENT_SCOPE)
endfunction()

# qz_add_module(<target> <source>...): game code, built apart from the shell and loaded by it from bytes, as
# build/<preset>/modules/<target>.so.
function(qz_add_module target)
    add_library(${target} MODULE ${ARGN})
    target_link_libraries(${target} PRIVATE qzframe)
    set_target_properties(${target} PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/modules)
endfunction()

# qz_add_messages(<target> <file.proto>...): compiles the game server's message descriptions into the target, whose
# sources then include "<file>.pb.h". The generated code is protoc's, and is held to no warnings of this project.
function(qz_add_messages target)
    protobuf_generate_cpp(sources headers ${ARGN})
    target_sources(${target} PRIVATE ${sources} ${headers})
    target_include_directories(${target} SYSTEM PRIVATE ${CMAKE_CURRENT_BINARY_DIR})
    set_source_files_properties(${sources} PROPERTIES COMPILE_OPTIONS "-Wno-everything" SKIP_PRECOMPILE_HEADERS ON)
endfunction()
