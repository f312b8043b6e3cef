#pragma once

#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/text/Text.h"

namespace qz::engine {

/// The rich-text component of the interface.
class RichTextLabel : public Text {
    QZ_TYPE(RichTextLabel, Text, "Engine.RichTextLabel")
};

/// Rich text that stands in the world: it brings its own canvas.
class WorldRichText : public Text {
    QZ_TYPE(WorldRichText, Text, "Engine.WorldRichText")

protected:
    void Awake() override;
};

}  // namespace qz::engine
