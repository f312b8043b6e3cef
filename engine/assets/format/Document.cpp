/*
 * Walks a document's JSON from the root down, rewrites its asset references as full paths, and
 * records each with its place.
 */
#include "engine/assets/format/Document.h"

#include "runtime/io/Path.h"

namespace qz::engine {
namespace {

void Resolve(Json& node, const std::string& folder, const std::string& place, Document& document) {
    if (node.IsObject()) {
        for (auto& [name, member] : node.Members()) {
            Resolve(member, folder, place.empty() ? name : place + "." + name, document);
        }
    } else if (node.IsArray()) {
        // Items get the place of their array, without an index.
        for (Json& item : node.Items()) Resolve(item, folder, place, document);
    } else if (node.IsText() && node.AsText().starts_with('@')) {
        std::string path = node.AsText().substr(1);
        // "@@a" ends as the plain text "@a" and is not recorded.
        if (path.starts_with('@')) {
            node = path;
            return;
        }
        // In a file of the folder "ui", "@Coin" becomes "@ui/Coin".
        if (path.find('/') == std::string::npos) path = folder + "/" + path;
        node = "@" + path;
        document.references.push_back({path, place});
    }
}

}  // namespace

Document::Document(std::string_view sourcePath, Json content) : json(std::move(content)) {
    Resolve(json, Path::Folder(sourcePath), "", *this);
}

}  // namespace qz::engine
