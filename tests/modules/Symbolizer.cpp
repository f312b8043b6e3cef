// The symbolizer of the sanitizer presets. The sanitizers start it with the environment of the program that they
// watch, and a module that a test preloads into that program, built with their instrumentation, cannot load into the
// symbolizer: it would die at once, and the program of the broken pipe at its next symbolization. Built static, this
// is not preloaded into, and starts the real symbolizer without the preload.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

int main(int, char** arguments) {
    constexpr const char* kSymbolizer = "/usr/bin/llvm-symbolizer-19";
    unsetenv("LD_PRELOAD");
    execv(kSymbolizer, arguments);
    std::perror(kSymbolizer);
    return 127;
}
