#pragma once

#include <span>
#include <string_view>

namespace qz::engine {

/// The texts of the shaders that need no package.
std::span<const std::string_view> BuiltInShaderTexts();

}  // namespace qz::engine
