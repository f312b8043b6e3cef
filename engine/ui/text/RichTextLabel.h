#pragma once

#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/text/Text.h"

namespace qz::engine {

/// The rich-text component of the interface. It reports the <link="id"> under a point.
class RichTextLabel : public Text {
    QZ_TYPE(RichTextLabel, Text, "Engine.RichTextLabel")

public:
    /// The identifier of the link whose characters, as last drawn, lie under the screen point; none elsewhere. A
    /// character covers its advance and the height of its line. The camera is none for an overlay canvas.
    std::optional<std::string> LinkAt(Vector2 screenPoint, const Ref<Camera>& camera);
};

/// Rich text that stands in the world: it brings its own canvas.
class WorldRichText : public Text {
    QZ_TYPE(WorldRichText, Text, "Engine.WorldRichText")

protected:
    void Awake() override;
};

}  // namespace qz::engine
