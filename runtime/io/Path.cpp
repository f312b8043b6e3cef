/*
 * Joins, splits and checks paths purely as text. ConfinePath takes a path apart, resolves its dots
 * and builds it anew from the parts that remain, while the helpers in Path cut at the last
 * separator or the last dot.
 */
#include "runtime/io/Path.h"

#include "runtime/Exception.h"
#include "runtime/text/Text.h"

namespace qz {

std::string ConfinePath(std::string_view root, std::string_view relative) {
    const std::string path = Replace(relative, "\\", "/");
    // Catches "C:/x", whose second and third characters are ":/".
    const bool hasDrive = path.size() > 2 && path.compare(1, 2, ":/") == 0;
    bool confined = !path.starts_with('/') && !hasDrive && path.find('\0') == std::string::npos;
    std::vector<std::string> parts;
    // The parts form a stack from which ".." takes the last. "a/../b" leaves "b", while
    // "a/../../b" finds the stack empty and is refused. "a/.." leaves nothing, which would be the
    // root itself, and is refused as well.
    for (std::string& part : Split(path, "/", SplitOptions::DropEmpty)) {
        if (part != "..") {
            if (part != ".") parts.push_back(std::move(part));
        } else if (parts.empty()) {
            confined = false;
        } else {
            parts.pop_back();
        }
    }
    if (!confined || parts.empty()) throw ArgumentException("The path \"" + path + "\" does not lie inside its folder");
    return Path::Combine(root, Join("/", parts));
}

std::string Path::Combine(std::string_view folder, std::string_view relative) {
    if (folder.empty() || relative.starts_with('/')) return std::string(relative);
    const bool isSeparated = relative.empty() || folder.ends_with('/') || folder.ends_with('\\');
    return std::string(folder).append(isSeparated ? "" : "/").append(relative);
}

std::string Path::Folder(std::string_view path) {
    const auto separator = path.find_last_of("/\\");
    if (separator == std::string_view::npos) return {};
    // The root keeps its slash: "/name" lies in "/", since an empty result stands for no folder at
    // all.
    return std::string(path.substr(0, separator == 0 ? 1 : separator));
}

std::string Path::FileName(std::string_view path) {
    // Without a separator npos + 1 wraps around to 0, and the whole text is the name.
    return std::string(path.substr(path.find_last_of("/\\") + 1));
}

std::string Path::Stem(std::string_view path) {
    const std::string name = FileName(path);
    // Only the last dot counts: "a.tar.gz" gives "a.tar" here and ".gz" as its extension.
    // ".profile" has an empty stem.
    return name.substr(0, name.rfind('.'));
}

std::string Path::Extension(std::string_view path) {
    return FileName(path).substr(Stem(path).size());
}

}  // namespace qz
