/*
 * Turns command-line arguments into calls on a Packer, then has it write the package to the output
 * folder. Arguments are handled from left to right, so roots reach the packer in the order given.
 * The exit code is 0 for success or help, 2 for a missing output or root, and 1 for an exception.
 */
#include <iostream>

#include "runtime/io/File.h"
#include "tools/pack/Packer.h"

namespace {

using namespace qz;

constexpr const char* kUsage = R"(usage: qz-pack --out FOLDER [--file PATH=FILE]... [--set NAME=VALUE]... ROOT...
  ROOT     a content folder; its files replace those of the same path in earlier ones
  --file   adds FILE as the source file PATH, which no ROOT may also have
  --set    replaces a setting of package.json, as in resourceVersion=1.0.1
)";

// Splits at the first sign, so a value may contain more of them: "a=b=c" gives "a" and "b=c".
std::pair<std::string, std::string> SplitAssignment(const std::string& text) {
    const std::size_t sign = text.find('=');
    if (sign == std::string::npos) throw ArgumentException("Expected \"=\" in \"" + text + "\"");
    return {text.substr(0, sign), text.substr(sign + 1)};
}

int Run(const std::vector<std::string>& arguments) {
    tools::Packer packer;
    std::string output;
    bool hasRoot = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // An option that needs a value but comes last matches no branch of its own and ends in the
        // exception below.
        const bool hasValue = i + 1 < arguments.size();
        if (argument == "--help" || argument == "-h") {
            std::cout << kUsage;
            return 0;
        }
        if (argument == "--out" && hasValue) {
            output = arguments[++i];
        } else if (argument == "--file" && hasValue) {
            const auto [path, file] = SplitAssignment(arguments[++i]);
            packer.AddGivenFile(path, file);
        } else if (argument == "--set" && hasValue) {
            const auto [name, value] = SplitAssignment(arguments[++i]);
            packer.Set(name, value);
        } else if (argument.starts_with("--")) {
            throw ArgumentException("Unknown or incomplete option " + argument);
        } else {
            // Anything without a leading "--" counts as a root, even with a single dash.
            packer.AddRoot(argument);
            hasRoot = true;
        }
    }
    if (output.empty() || !hasRoot) {
        std::cerr << kUsage;
        return 2;
    }
    packer.Write(output);
    return 0;
}

}  // namespace

int main(int count, char** arguments) try {
    return Run({arguments + 1, arguments + count});
} catch (const std::exception& error) {
    std::cerr << "qz-pack: " << error.what() << '\n';
    return 1;
}
