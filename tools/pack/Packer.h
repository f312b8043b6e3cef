#pragma once

#include <map>

#include "runtime/io/Bytes.h"
#include "runtime/json/Json.h"

namespace qz::tools {

/// Source files by their path from the content root.
using SourceFiles = std::map<std::string, Bytes>;

/// Turns source files into a package: bundles, the platform bundle, the catalogue and the version files.
/// Equal sources give equal bytes, so a later version differs only in the bundles whose sources changed.
class Packer {
public:
    Packer();

    /// Adds the files of a content root, or only those of one of its folders. Hidden files are passed over.
    void AddRoot(const std::string& root, const std::string& folder = {});
    /// Replaces an earlier file of that path. The root's "package.json" adds to the settings instead.
    void AddFile(const std::string& path, Bytes content);
    /// Adds the file `file` as the source file `path`, which no root nor other such file may also give: a root's
    /// file there would otherwise be packed, or be replaced, depending only on the order of the arguments.
    /// Throws ArgumentException naming both.
    void AddGivenFile(const std::string& path, const std::string& file);
    /// One of the settings of "package.json"; it holds over what any such file says.
    void Set(const std::string& name, Json value);

    /// Replaces the package in that folder. A mistake in the sources throws before anything there is changed.
    void Write(const std::string& folder) const;

private:
    /// Whence each source file came: a root's file, or a given one.
    struct Origin {
        std::string file;
        bool isGiven = false;
    };
    void Claim(const std::string& path, Origin origin);

    SourceFiles files_;
    std::map<std::string, Origin> origins_;
    Json::MemberMap settings_;
    Json::MemberMap overrides_;
};

}  // namespace qz::tools
