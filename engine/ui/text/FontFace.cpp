/*
 * Loads typefaces, from given bytes or from the installed fonts, shapes text with HarfBuzz and
 * draws glyphs with FreeType. Both libraries read the same block of file data, which each face
 * owns. Fontconfig supplies a sorted list of fonts, from which one is picked per character and
 * opened only then. Shaping gives glyph numbers and positions in ems; drawing takes those numbers
 * with whole pixel positions and merges the glyphs into one bitmap. Bold is applied in both steps
 * and has to widen by the same amount in each.
 */
#include "engine/ui/text/FontFace.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include <hb.h>
#include <map>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "runtime/Immortal.h"

namespace qz::engine {
namespace {

/// Asked for first; any other installed font follows.
constexpr const char* kPreferredFamilies[] = {"DejaVu Sans", "Loma", "WenQuanYi Micro Hei", "sans-serif"};
/// How much bold widens a stroke, in ems, and how far italic leans.
constexpr float kBoldness = 1 / 24.f;
constexpr float kSlant = 0.21f;

template <auto release>
struct Release {
    void operator()(auto* handle) const { release(handle); }
};
template <class T, auto release>
using Handle = std::unique_ptr<T, Release<release>>;

/// The installed fonts in the order of preference. Sorted once; no font file is opened for it.
const FcFontSet* InstalledFonts() {
    static const FcFontSet* const fonts = [] {
        const Handle<FcPattern, FcPatternDestroy> wanted(FcPatternCreate());
        for (const char* family : kPreferredFamilies)
            FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
        FcPatternAddBool(wanted.get(), FC_OUTLINE, FcTrue);
        // Fontconfig expects both substitutions before a sort. The sort's third argument trims
        // fonts that add no characters to those before them.
        FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
        FcDefaultSubstitute(wanted.get());
        FcResult result;
        return FcFontSort(nullptr, wanted.get(), FcTrue, nullptr, &result);
    }();
    return fonts;
}

// Takes the first font in order that covers the character. When none does, the first font stands
// in, so a caller can get a face without the character; null means that there are no fonts.
const FcPattern* InstalledFontFor(char32_t character) {
    const FcFontSet* fonts = InstalledFonts();
    if (!fonts || fonts->nfont == 0) return nullptr;
    for (const FcPattern* font : std::span(fonts->fonts, fonts->nfont)) {
        FcCharSet* covered = nullptr;
        FcPatternGetCharSet(font, FC_CHARSET, 0, &covered);
        if (covered && FcCharSetHasChar(covered, character)) return font;
    }
    return fonts->fonts[0];
}

/// Adds the slot's picture, whose lower left corner is at `corner`, to the bitmap, which grows as needed.
void Overlay(GlyphBitmap& bitmap, const FT_Bitmap& picture, Vector2Int corner) {
    const Vector2Int size(picture.width, picture.rows);
    const bool isFirst = bitmap.coverage.empty();
    const Vector2Int min = isFirst ? corner : glm::min(corner, bitmap.bearing);
    // A box from (0, 0) to (4, 6) joined with a picture of 4 by 4 at (3, -2) runs from (0, -2) to
    // (7, 6).
    const Vector2Int max = isFirst ? corner + size : glm::max(corner + size, bitmap.bearing + bitmap.size);
    GlyphBitmap joined{min, max - min};
    joined.coverage.resize(joined.size.x * joined.size.y);
    const auto paint = [&](Vector2Int from, Vector2Int extent, auto coverageAt) {
        for (int y = 0; y < extent.y; ++y) {
            std::uint8_t* row = &joined.coverage[(from.y - min.y + y) * joined.size.x + from.x - min.x];
            // The maximum, not the sum, since overlapping glyphs could otherwise exceed 255 and
            // wrap around.
            for (int x = 0; x < extent.x; ++x) row[x] = std::max(row[x], coverageAt(x, y));
        }
    };
    paint(bitmap.bearing, bitmap.size, [&](int x, int y) { return bitmap.coverage[y * bitmap.size.x + x]; });
    // FreeType's rows run from the top down here, so they are read in reverse; the pitch may be
    // larger than the width.
    paint(corner, size, [&](int x, int y) { return picture.buffer[(size.y - 1 - y) * picture.pitch + x]; });
    bitmap = std::move(joined);
}

}  // namespace

/// Each face has a library of its own, so that one may be opened on a worker.
struct FontFace::Handles {
    /// Takes the blob over.
    Handles(hb_blob_t* file, int index) : blob(file) {
        unsigned length = 0;
        const auto* bytes = reinterpret_cast<const FT_Byte*>(hb_blob_get_data(file, &length));
        FT_Library newLibrary = nullptr;
        if (FT_Init_FreeType(&newLibrary)) throw std::bad_alloc();
        // Owned before anything below can throw, so that a rejected file still releases the
        // library.
        library.reset(newLibrary);
        // The units per em must not be zero because ToEms divides by them.
        if (!bytes || FT_New_Memory_Face(newLibrary, bytes, length, index, &face) || !FT_IS_SFNT(face) ||
            !FT_IS_SCALABLE(face) || face->units_per_EM == 0) {
            throw InvalidDataException("Not a TrueType or OpenType font");
        }
        const Handle<hb_face_t, hb_face_destroy> tables(hb_face_create(file, index));
        // The font holds its own reference to the face, so the local handle may go. Its scale
        // stays at the default, the units per em, which makes positions font units, as ToEms
        // expects.
        shaper.reset(hb_font_create(tables.get()));
    }

    float ToEms(int fontUnits) const { return static_cast<float>(fontUnits) / face->units_per_EM; }

    // Declared before the library so that it is destroyed after it: FreeType reads the bytes in
    // place and does not copy them.
    Handle<hb_blob_t, hb_blob_destroy> blob;
    Handle<FT_LibraryRec_, FT_Done_FreeType> library;
    /// Goes with the library.
    FT_Face face = nullptr;
    Handle<hb_font_t, hb_font_destroy> shaper;
};

FontFace::FontFace(std::unique_ptr<Handles> handles) : handles_(std::move(handles)) {}

// Defined here because the header only declares Handles, and the unique_ptr needs the complete
// type to delete it.
FontFace::~FontFace() = default;

std::unique_ptr<FontFace> FontFace::FromBytes(ByteView file) {
    // The bytes are duplicated, so the caller's view need not outlive the call.
    hb_blob_t* blob = hb_blob_create(reinterpret_cast<const char*>(file.data()), static_cast<unsigned>(file.size()),
                                     HB_MEMORY_MODE_DUPLICATE, nullptr, nullptr);
    return std::unique_ptr<FontFace>(new FontFace(std::make_unique<Handles>(blob, 0)));
}

const FontFace* FontFace::ForCharacter(char32_t character) {
    static Immortal<std::map<const FcPattern*, std::unique_ptr<FontFace>>> loaded;
    const FcPattern* font = InstalledFontFor(character);
    if (!font) return nullptr;
    // Entries are never erased, so the pointers handed out stay valid. If loading throws, the
    // entry stays null and the next request tries again.
    std::unique_ptr<FontFace>& face = (*loaded)[font];
    if (face) return face.get();

    FcChar8* path = nullptr;
    int index = 0;
    FcPatternGetString(font, FC_FILE, 0, &path);
    FcPatternGetInteger(font, FC_INDEX, 0, &index);
    face.reset(new FontFace(std::make_unique<Handles>(hb_blob_create_from_file(reinterpret_cast<char*>(path)), index)));
    return face.get();
}

bool FontFace::Has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(handles_->shaper.get(), character, &glyph);
}

float FontFace::Ascent() const {
    return handles_->ToEms(handles_->face->ascender);
}

float FontFace::Descent() const {
    // FreeType gives the descender as negative below the baseline: -512 of 2048 units becomes
    // 0.25.
    return handles_->ToEms(-handles_->face->descender);
}

std::vector<ShapedGlyph> FontFace::Shape(std::u16string_view text, int start, int length, FontStyle style) const {
    const Handle<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    // The whole text goes in with the range, so clusters count from the start of the text, not
    // from `start`.
    hb_buffer_add_utf16(buffer.get(), reinterpret_cast<const std::uint16_t*>(text.data()), CountOf(text), start,
                        length);
    hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    // Fills in only what is still unset, here the script. Language and direction are set first so
    // that neither the locale nor a right-to-left script decides them.
    hb_buffer_guess_segment_properties(buffer.get());
    constexpr hb_feature_t kNoLigatures[] = {{HB_TAG('l', 'i', 'g', 'a'), 0, 0, ~0u},
                                             {HB_TAG('c', 'l', 'i', 'g'), 0, 0, ~0u}};
    hb_shape(handles_->shaper.get(), buffer.get(), kNoLigatures, std::size(kNoLigatures));

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    const float widening = HasStyle(style, FontStyle::Bold) ? kBoldness : 0;
    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        const float advance = handles_->ToEms(places[i].x_advance);
        // A mark is drawn back from the end of its base, which has just become wider.
        const Vector2 offset{handles_->ToEms(places[i].x_offset) - (advance > 0 ? 0 : widening),
                             handles_->ToEms(places[i].y_offset)};
        // A bold glyph of 0.5 em advances about 0.542, while a mark keeps its zero advance and
        // does not push the next glyph away.
        glyphs.push_back(
            {infos[i].codepoint, static_cast<int>(infos[i].cluster), advance > 0 ? advance + widening : 0, offset});
    }
    return glyphs;
}

// Although const, this sets the face's size and overwrites its one glyph slot, so calls on the
// same face must not overlap. A size that cannot be set gives an empty bitmap; a glyph that fails
// to load is left out.
GlyphBitmap FontFace::Draw(std::span<const PlacedGlyph> glyphs, int pixelSize, FontStyle style) const {
    const FT_Face face = handles_->face;
    GlyphBitmap bitmap;
    if (face->size->metrics.y_ppem != pixelSize && FT_Set_Pixel_Sizes(face, 0, pixelSize)) return bitmap;
    for (const PlacedGlyph& glyph : glyphs) {
        if (FT_Load_Glyph(face, glyph.id, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT)) continue;
        const FT_GlyphSlot slot = face->glyph;
        if (HasStyle(style, FontStyle::Bold)) {
            // Outlines are in 1/64 pixel: at 48 pixels this is 128, two pixels, the same 1/24 em
            // that Shape adds to the advance. Height grows by half as much.
            const FT_Pos strength = RoundToInt(kBoldness * 64 * pixelSize);
            FT_Outline_EmboldenXY(&slot->outline, strength, strength / 2);
        }
        if (HasStyle(style, FontStyle::Italic)) {
            // In 16.16 fixed point, x gains 0.21 of y, so points on the baseline stay put and a
            // point 100 up moves 21 to the right.
            const FT_Matrix shear{0x10000, RoundToInt(kSlant * 0x10000), 0, 0x10000};
            FT_Outline_Transform(&slot->outline, &shear);
        }
        if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) || slot->bitmap.width == 0 || slot->bitmap.rows == 0) continue;
        // A top of 10 with 12 rows puts the lower edge at -2, below the baseline.
        const int bottom = slot->bitmap_top - static_cast<int>(slot->bitmap.rows);
        Overlay(bitmap, slot->bitmap, {glyph.x + slot->bitmap_left, glyph.y + bottom});
    }
    return bitmap;
}

}  // namespace qz::engine
