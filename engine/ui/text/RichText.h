#pragma once

#include "engine/math/Color.h"
#include "engine/ui/text/FontFace.h"

namespace qz::engine {

struct TextStyle {
    float size = 14;
    FontStyle style = FontStyle::Normal;
    /// None takes the colour of the whole text.
    std::optional<Color> color;

    bool operator==(const TextStyle&) const = default;
};

/// A text without its tags. Understood are <b>, <i>, <size=20>, <color=#RRGGBB> or <color=red>, <link="id"> and the
/// anchor <a href="address">, a link to the address, each up to its closing tag or the end of the text, and
/// <quad size=20 width=1 />, which keeps an area of that height and that proportion free; a length may end in a
/// percent sign, which changes nothing. Whatever else stands in angle brackets is text.
struct RichText {
    /// What stands in the plain text for a quad.
    static constexpr char16_t kQuad = u'\uFFFC';

    struct Unit {
        /// Its index in the text as written.
        int source;
        TextStyle style;
        /// Set for a quad, whose height is the style's size.
        std::optional<float> quadWidth;
        /// Its index in `links`, or -1.
        int link = -1;
    };

    static RichText Parse(std::u16string_view written, const TextStyle& base, bool readsTags);

    std::u16string plain;
    /// One for each UTF-16 unit of the plain text.
    std::vector<Unit> units;
    /// The identifiers of the links, as written, in the order in which they open.
    std::vector<std::string> links;
};

}  // namespace qz::engine
