// Runs a fuzz program's inputs once each, without libFuzzer: the files named, and those in the folders named. Options
// (what starts with "-") are libFuzzer's and are ignored. It fails when it finds no input at all.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "runtime/io/File.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

int main(int argc, char** argv) {
    if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
    std::vector<std::string> inputs;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument.starts_with('-')) continue;
        if (qz::FolderExists(argument)) {
            for (std::string& file : qz::ListFiles(argument, qz::Listing::Recursive)) inputs.push_back(std::move(file));
        } else {
            inputs.push_back(argument);
        }
    }
    for (const std::string& input : inputs) {
        std::fprintf(stderr, "Running %s\n", input.c_str());
        const qz::Bytes bytes = qz::ReadFile(input);
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    }
    std::fprintf(stderr, "Ran %zu inputs\n", inputs.size());
    return inputs.empty() ? 1 : 0;
}
