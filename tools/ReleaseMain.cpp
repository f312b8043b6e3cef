/*
 * Reads the release options and a list of packed versions, builds the release with a
 * ReleaseBuilder and prints the path of its record. The order of the versions carries their
 * meaning: the first is the installed application, the last the one to release. Bad usage exits
 * with 2, an exception with 1.
 */
#include <iostream>

#include "runtime/io/Path.h"
#include "runtime/text/Text.h"
#include "tools/release/ReleaseBuilder.h"

namespace {

using namespace qz;

constexpr const char* kUsage =
    R"(usage: qz-release --out FOLDER [--config-folder NAME] [--store-url URL] [--group NAME=PATH[,PATH]...]...
                  APPLICATION [[EARLIER...] NEXT]
  APPLICATION      the packed version that players installed with the application package; alone, it is released
                   itself, so that its players find their version on the CDN before there is any update
  EARLIER          packed versions that players may have updated to since
  NEXT             the packed version to release
  --out            the folder that the CDN serves as the hot-update base
  --config-folder  the folder that the clients' configuration requests name (default "dummy")
  --store-url      the store page, when NEXT needs a new application package
  --group          makes the files at these paths of the versions an optional asset group
)";

int Run(const std::vector<std::string>& arguments) {
    tools::ReleaseOptions options;
    std::string output;
    std::vector<std::string> versions;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (argument == "--help" || argument == "-h") {
            std::cout << kUsage;
            return 0;
        }
        if (argument == "--out" && hasValue) {
            output = arguments[++i];
        } else if (argument == "--config-folder" && hasValue) {
            options.configFolder = arguments[++i];
        } else if (argument == "--store-url" && hasValue) {
            options.storeUrl = arguments[++i];
        } else if (argument == "--group" && hasValue) {
            // For example, "hd=a,b" becomes the group "hd" with the paths "a" and "b".
            const std::string& group = arguments[++i];
            const std::size_t sign = group.find('=');
            if (sign == std::string::npos) throw ArgumentException("Expected \"=\" in \"" + group + "\"");
            options.groups.push_back({group.substr(0, sign), Split(group.substr(sign + 1), ",")});
        } else if (argument.starts_with("--")) {
            throw ArgumentException("Unknown or incomplete option " + argument);
        } else {
            versions.push_back(argument);
        }
    }
    if (output.empty() || versions.empty()) {
        std::cerr << kUsage;
        return 2;
    }
    // Versions A B C D give A as the application, B and C as earlier ones and D as the next. With
    // two, the range between them is empty. A single version is both first and last, and needs the
    // separate case because begin + 1 would lie past end - 1.
    const std::vector<std::string> earlier =
        versions.size() < 2 ? std::vector<std::string>{} : std::vector(versions.begin() + 1, versions.end() - 1);
    const tools::ReleaseBuilder builder(versions.front(), earlier, versions.back(), options);
    // Warnings do not stop the release. They go to the error stream, so standard output carries
    // just the record's path, printed once writing has succeeded.
    for (const std::string& warning : builder.Warnings()) std::cerr << "qz-release: warning: " << warning << '\n';
    builder.Write(output);
    std::cout << Path::Combine(output, builder.RecordPath()) << '\n';
    return 0;
}

}  // namespace

// The try block covers the whole function, so exceptions from parsing, building and writing all
// end in one message; arguments + 1 skips the program's name.
int main(int count, char** arguments) try {
    return Run({arguments + 1, arguments + count});
} catch (const std::exception& error) {
    std::cerr << "qz-release: " << error.what() << '\n';
    return 1;
}
