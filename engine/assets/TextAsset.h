#pragma once

#include "engine/assets/Asset.h"
#include "runtime/text/Text.h"

namespace qz::engine {

/// Any bytes: what a source file becomes when no other asset class claims its ending.
class TextAsset : public Asset {
    QZ_TYPE(TextAsset, Asset, "Engine.TextAsset")

public:
    explicit TextAsset(Bytes content = {}) : bytes_(std::move(content)) {}

    const Bytes& GetBytes() const { return bytes_; }
    /// The bytes as UTF-8, without a byte-order mark.
    std::string Text() const { return DecodeUtf8(AsText(bytes_)); }

    void Import(ByteView source) override { bytes_.assign(source.begin(), source.end()); }
    std::int64_t MemorySize() const override { return std::ssize(bytes_); }

private:
    Bytes bytes_;
};

}  // namespace qz::engine
