#pragma once

#include "runtime/json/Json.h"

namespace qz::engine {

/// The JSON of a source file, ready to be read into objects. A text that begins with "@" refers to an asset, by its
/// path from the content root or, without a "/", by its name in the file's own folder. "@@" stands for a plain "@".
struct Document {
    struct Reference {
        /// From the content root, without the "@".
        std::string path;
        /// Where the document says it, as in "children.Title.Image.sprite".
        std::string place;
    };

    Document() = default;
    /// Takes over `content`, and rewrites every reference in it as a path from the root.
    Document(std::string_view sourcePath, Json content);

    Json json;
    std::vector<Reference> references;
};

}  // namespace qz::engine
