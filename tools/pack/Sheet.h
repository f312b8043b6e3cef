#pragma once

#include "engine/render/Texture.h"

namespace qz::tools {

/// Images side by side in one texture, each framed by a copy of its edge so that filtering never reaches a neighbour.
struct Sheet {
    /// Throws when they do not fit into the largest texture that phones can be relied on to take.
    explicit Sheet(const std::vector<std::shared_ptr<engine::Texture2D>>& images);

    std::shared_ptr<engine::Texture2D> texture;
    /// Of each image, in the order given.
    std::vector<engine::Rect> places;
};

}  // namespace qz::tools
