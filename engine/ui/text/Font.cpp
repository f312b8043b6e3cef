/*
 * Picks the face that draws a character and creates the glyph atlas at first use. An imported face
 * comes first, then the installed fonts.
 */
#include "engine/ui/text/Font.h"

#include "engine/assets/Resources.h"
#include "runtime/Immortal.h"
#include "runtime/text/Text.h"

namespace qz::engine {
namespace {

constexpr int kFirstAtlasSide = 1024;

}  // namespace

void Font::Describe(TypeBuilder<Font>& type) {
    type.Mark(ImportedFrom({".ttf", ".otf"}));
    type.Mark(
        BuiltInByName([](std::string_view name) { return EqualsIgnoreCase(name, "Arial.ttf") ? Default() : nullptr; }));
}

const std::shared_ptr<Font>& Font::Default() {
    // This font has no face of its own, so its text uses the system's.
    static Immortal<std::shared_ptr<Font>> font([] {
        const auto made = New<Font>();
        made->SetName("Arial");
        return made;
    }());
    return *font;
}

const FontFace& Font::PrimaryFace() const {
    if (face_) return *face_;
    // Looked up once for all fonts; a null result is kept too, so later calls throw without
    // searching again.
    static const FontFace* const system = FontFace::ForCharacter('A');
    if (!system) throw InvalidOperationException("No font is installed");
    return *system;
}

const FontFace& Font::FaceFor(char32_t character) const {
    const FontFace& primary = PrimaryFace();
    const FontFace* other = primary.Has(character) ? nullptr : FontFace::ForCharacter(character);
    // With no other face the primary one is returned even though it lacks the character.
    return other ? *other : primary;
}

GlyphAtlas& Font::Atlas() {
    if (!atlas_) ReplaceAtlas(kFirstAtlasSide);
    return *atlas_;
}

}  // namespace qz::engine
