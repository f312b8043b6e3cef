#pragma once

#include "engine/scene/GameObject.h"

namespace qz::engine {

/// Controls made from code, as a menu of an editor would make them.
class DefaultControls {
public:
    /// A root object "Image" of 100 by 100 with an image.
    static Ref<GameObject> CreateImage();
};

}  // namespace qz::engine
