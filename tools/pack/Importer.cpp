/*
 * Turns source files, held in memory by path, into ImportedAsset records that the packer can put
 * into bundles. The constructor does the shared work: it fills the table from path endings to
 * types, reduces the files to a sorted list of sources and rejects side files without an image.
 * Import then takes one such source, either a file or an atlas folder, and both ways start from
 * NewAsset and send images through AddSprites. Import changes no member, which lets the packer run
 * it on several threads at once. The file map is held by reference, so it must outlive the
 * importer and stay unchanged.
 */
#include "tools/pack/Importer.h"

#include <ranges>
#include <set>

#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/format/ContentError.h"
#include "engine/assets/format/FieldReader.h"
#include "runtime/io/Path.h"
#include "runtime/json/JsonMapper.h"
#include "runtime/reflect/Module.h"
#include "tools/pack/Sheet.h"

namespace qz::tools {
namespace {

using namespace engine;

constexpr std::string_view kAtlasEnding = ".atlas";
constexpr std::string_view kSideFileEnding = ".sprite.json";

// Cuts by length alone and does not compare the ending, so the caller must know that the path has
// it. This suits KindOf, which matches without regard to case: "ui/a.PNG" with ".png" gives
// "ui/a".
std::string WithoutEnding(const std::string& path, std::string_view ending) {
    return path.substr(0, path.size() - ending.size());
}

ImportedAsset NewAsset(const std::string& path, const std::string& stem, const Type& type, Bytes content) {
    if (Path::Folder(path).empty()) throw ContentException("It must lie in a folder, which names its bundle");
    // These characters are separators elsewhere: "|" and "," in the catalogue's lines, "#" before
    // a sprite's name in a reference. A line break would split a catalogue line in two.
    if (path.find_first_of("|,#\\\r\n") != std::string::npos) throw ContentException("A path cannot have | , # or \\");
    const AssetAddress address = AssetAddress::Of(stem);
    // Taken before the content is moved from. It stands as the memory size until an importer puts
    // a better figure in its place.
    const auto size = std::ssize(content);
    return {
        .address = address,
        .entries =
            {{.owner = address.name, .name = address.name, .type = type.FullName(), .source = path, .isStored = true}},
        .content = std::move(content),
        .memorySize = size};
}

// Adds a further entry under the asset's owner name and source. NewAsset must have made the first
// entry, as the source is read from it.
void AddPart(ImportedAsset& asset, const std::string& name, const Type& type, const Json& fields) {
    const std::string source = asset.entries.front().source;
    asset.entries.push_back(
        {.owner = asset.address.name, .name = name, .type = type.FullName(), .source = source, .fields = fields});
}

void AddSprite(ImportedAsset& asset, const std::string& stem, const std::string& name, const Json& fields,
               Vector2 imageSize) {
    const auto sprite = New<Sprite>();
    // The whole image is the default, so fields without a "rect" keep it. For a 64 by 32 image, a
    // rect with x 50 and width 20 ends at 70 and is refused below.
    sprite->rect = Rect::FromMinMax({}, imageSize);
    FieldReader().ReadInto(*sprite, fields);
    const Rect rect = sprite->rect;
    if (rect.x < 0 || rect.y < 0 || rect.Max().x > imageSize.x || rect.Max().y > imageSize.y) {
        throw ContentException("rect: It reaches outside the image");
    }
    // The entry needs the rect written out, even when it was the default, and the texture. Both go
    // into a clone, so that the caller's fields do not gain them.
    const Json complete = fields.Clone();
    complete.Set("rect", ToJson(rect));
    complete.Set("texture", "@" + stem);
    AddPart(asset, name, TypeOf<Sprite>(), complete);
}

/// Adds what an image gives besides its texture. `side` has fields of the texture, of the sprite, and "sprites".
void AddSprites(ImportedAsset& asset, const std::string& stem, const Json& side, Texture2D& texture) {
    const Json textureFields = Json::Object();
    const Json spriteFields = Json::Object();
    // A name that the texture's type knows goes to the texture, even if a sprite has it too. What
    // is left goes to the sprite, so a misspelt texture field turns up among the sprite's fields.
    for (const auto& [name, value] : side.Members()) {
        if (name != "sprites") (texture.GetType().FindMember(name) ? textureFields : spriteFields).Set(name, value);
    }
    FieldReader().ReadInto(texture, textureFields);
    asset.entries.front().fields = textureFields;
    // Replaces the byte count of the source file with what the decoded texture reports, asked
    // after its fields are read in.
    asset.memorySize = texture.MemorySize();
    const Vector2 size(texture.Width(), texture.Height());
    // This sprite shares its name and owner with the texture. The packer accepts that because it
    // compares types as well.
    AddSprite(asset, stem, asset.address.name, spriteFields, size);
    if (!side.Has("sprites")) return;

    // With "sprites" the image also gives an atlas, which lists its parts by reference: the part
    // "coin" of "ui/icons" becomes "@ui/icons#coin". The sprite of the whole image is not in that
    // list.
    const Json references = Json::Array();
    for (const auto& [name, fields] : side["sprites"].Members()) {
        Locating("sprites." + name, [&] { AddSprite(asset, stem, name, fields, size); });
        references.Items().emplace_back("@" + stem + "#" + name);
    }
    AddPart(asset, asset.address.name, TypeOf<SpriteAtlas>(), Json::Object({{"sprites", references}}));
}

std::shared_ptr<Texture2D> Decode(ByteView image) {
    const auto texture = New<Texture2D>();
    texture->Import(image);
    return texture;
}

}  // namespace

Importer::Importer(const SourceFiles& files)
    : files_(files),
      kinds_{{".template.json", &TypeOf<GameObject>()},
             {".scene.json", &TypeOf<Scene>()},
             {".asset.json", &TypeOf<Asset>()}} {
    // Asset types marked with ImportedFrom bring their own endings. KindOf compares them with a
    // path in lower case, so a mark's ending must be in lower case to match. The table has to be
    // full before the loop below calls KindOf.
    for (const Module* module : Module::All()) {
        for (const Type* type : module->Types()) {
            const auto* mark = type->IsA(TypeOf<Asset>()) ? type->FindMark<ImportedFrom>() : nullptr;
            if (!mark) continue;
            for (const std::string& ending : mark->endings) kinds_.push_back({ending, type});
        }
    }
    std::set<std::string> sources;
    std::set<std::string> images;
    for (const std::string& path : std::views::keys(files)) {
        if (path.ends_with(kSideFileEnding)) continue;
        const std::string folder = Path::Folder(path);
        // Files directly in an atlas folder all give the folder, which the set keeps once:
        // "ui/icons.atlas/a.png" and "ui/icons.atlas/b.png" are one source. A file in a subfolder
        // of it is a source of its own, and ImportAtlas passes it over.
        sources.insert(folder.ends_with(kAtlasEnding) ? folder : path);
        if (const Kind kind = KindOf(path); *kind.type == TypeOf<Texture2D>())
            images.insert(WithoutEnding(path, kind.ending));
    }
    // A second pass, because an image can sort after its side file and is known only when the
    // first pass is done.
    for (const std::string& path : std::views::keys(files)) {
        if (path.ends_with(kSideFileEnding) && !images.contains(WithoutEnding(path, kSideFileEnding))) {
            throw ContentException(path + ": There is no image of that name beside it");
        }
    }
    sources_.assign(sources.begin(), sources.end());
}

// Expects a path from Sources(). One that is not a file there is taken for an atlas folder.
ImportedAsset Importer::Import(const std::string& path) const {
    return Locating(path, [&] { return files_.contains(path) ? ImportFile(path) : ImportAtlas(path); });
}

// The longest matching ending wins: with ".json" also in the table, "a.scene.json" would still be
// a scene, 11 characters against 5. Among equally long ones the first in the table stays. A path
// that matches none is text, and its own extension is the ending.
Importer::Kind Importer::KindOf(const std::string& path) const {
    const std::string lowerPath = ToLower(path);
    const Kind* best = nullptr;
    for (const Kind& kind : kinds_) {
        if (lowerPath.ends_with(kind.ending) && (!best || kind.ending.size() > best->ending.size())) best = &kind;
    }
    return best ? *best : Kind{Path::Extension(path), &TypeOf<TextAsset>()};
}

ImportedAsset Importer::ImportFile(const std::string& path) const {
    const auto [ending, type] = KindOf(path);
    const std::string stem = WithoutEnding(path, ending);
    ImportedAsset asset = NewAsset(path, stem, *type, files_.at(path));
    // Text is stored as it is, and its byte count remains the memory size.
    if (*type == TypeOf<TextAsset>()) return asset;

    if (ending.ends_with(".json")) {
        // The document is parsed for the check and for its references; the stored content remains
        // the source's own bytes.
        const Document document(path, Json::Parse(AsText(asset.content)));
        if (!document.json.IsObject()) throw ContentException("Expected an object");
        // The ending says only that it is some asset, so the entry takes the type that the
        // document names.
        if (*type == TypeOf<Asset>()) asset.entries.front().type = document.json.At("$type").AsText();
        asset.references = document.references;
    } else if (*type == TypeOf<Texture2D>()) {
        // Decoded to learn the size and to check the sprites. The bundle gets the original image
        // file.
        const auto texture = Decode(asset.content);
        Locating(Path::FileName(stem).append(kSideFileEnding),
                 [&] { AddSprites(asset, stem, SideFile(stem), *texture); });
    } else {
        // Importing here proves that the type accepts the content. The object is dropped
        // afterwards, and the memory size is the larger of the source's bytes and what the object
        // reports.
        const auto object = Cast<Asset>(type->Create());
        object->Import(asset.content);
        asset.memorySize = std::max(asset.memorySize, object->MemorySize());
    }
    return asset;
}

// Lays the folder's images out on one sheet and describes them as if the sheet were an image with
// a side file listing "sprites". From there AddSprites treats it like any other image.
ImportedAsset Importer::ImportAtlas(const std::string& folder) const {
    std::vector<std::string> stems;
    std::vector<std::shared_ptr<Texture2D>> images;
    // The map is sorted, so the folder's files stand together from the lower bound on. The slash
    // keeps out a neighbour such as "icons.atlas2/a.png".
    for (auto file = files_.lower_bound(folder + "/"); file != files_.end() && file->first.starts_with(folder + "/");
         ++file) {
        const auto& [path, content] = *file;
        if (path.ends_with(kSideFileEnding) || Path::Folder(path) != folder) continue;
        // Stems and images grow together, so that one index serves both and the sheet's places
        // below.
        stems.push_back(WithoutEnding(path, Path::Extension(path)));
        images.push_back(Locating(Path::FileName(path), [&] { return Decode(content); }));
    }
    const Sheet sheet(images);
    const Json sprites = Json::Object();
    for (std::size_t i = 0; i < stems.size(); ++i) {
        const std::string name = Path::FileName(stems[i]);
        // "a.png" and "a.jpg" would both be the sprite "a", and the second would replace the
        // first.
        if (sprites.Has(name)) throw ContentException("Two images are named \"" + name + "\"");
        sprites.Set(name, Locating(name + std::string(kSideFileEnding), [&] { return SideFile(stems[i]); }));
        // Set after the side file is read, so the place on the sheet replaces a rect given there.
        sprites[name].Set("rect", ToJson(sheet.places[i]));
    }
    const std::string stem = WithoutEnding(folder, kAtlasEnding);
    ImportedAsset asset = NewAsset(folder, stem, TypeOf<Texture2D>(), sheet.texture->EncodeToPNG());
    AddSprites(asset, stem, Json::Object({{"sprites", sprites}}), *sheet.texture);
    return asset;
}

// Parses afresh at each call, so ImportAtlas may set fields in the result without touching another
// caller's.
Json Importer::SideFile(const std::string& stem) const {
    const auto file = files_.find(stem + std::string(kSideFileEnding));
    return file == files_.end() ? Json::Object() : Json::Parse(AsText(file->second));
}

}  // namespace qz::tools
