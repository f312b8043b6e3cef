/*
 * Gathers source files and settings in a packer, writes them out as a package and opens it, so
 * that tests can load bundles from it. Each adding method returns the object itself for chaining.
 * MakeObject skips the packer and builds a live object straight from JSON text.
 */
#include "tests/support/TestContent.h"

#include "engine/assets/Package.h"
#include "engine/assets/format/Document.h"
#include "engine/assets/format/ObjectBuilder.h"
#include "engine/platform/Application.h"
#include "engine/render/Texture.h"

namespace qz::test {

using namespace engine;

TestContent& TestContent::Add(const std::string& path, std::string_view text) {
    return Add(path, ToBytes(text));
}

TestContent& TestContent::Add(const std::string& path, Bytes content) {
    packer.AddFile(path, std::move(content));
    return *this;
}

TestContent& TestContent::AddImage(const std::string& path, int width, int height, Color32 color) {
    const auto image = New<Texture2D>(width, height);
    // The vector holds one colour per pixel, 16 for the default 4 by 4.
    image->SetPixels(0, 0, width, height, std::vector(width * height, color));
    return Add(path, image->EncodeToPNG());
}

TestContent& TestContent::AddShellContent(const std::string& folder) {
    // The two literals are joined at compile time, so QZ_SOURCE_DIR must be defined as a string
    // literal.
    packer.AddRoot(QZ_SOURCE_DIR "/content", folder);
    return *this;
}

TestContent& TestContent::Set(const std::string& name, Json value) {
    packer.Set(name, std::move(value));
    return *this;
}

// The application's packagedPath must be set first, as Sandbox's constructor does. Files added
// afterwards are not in the package until it is packed again.
void TestContent::Install() const {
    const std::string folder = Application::Get().packagedPath;
    PackTo(folder);
    Package::Open(folder);
}

std::string BundlePath(const std::string& bundleName, const std::string& package) {
    // An empty package means the application's own, looked up at each call, so the result follows
    // a change of packagedPath.
    return (package.empty() ? Application::Get().packagedPath : package) + "/" + Package::kBundleFolder + "/" +
           bundleName;
}

std::shared_ptr<AssetBundle> OpenPackaged(const std::string& bundleName) {
    return AssetBundle::Open(BundlePath(bundleName));
}

Ref<GameObject> MakeObject(std::string_view json, const Ref<Transform>& parent) {
    const Ref<GameObject> object = ObjectBuilder::BuildTemplate("Object", Document("", Json::Parse(json)).json);
    if (parent) {
        object->GetTransform()->SetParent(parent, false);
    } else {
        // Without a parent, the active scene has to take the object as a root.
        Scene::Active()->Take({object});
    }
    return object;
}

}  // namespace qz::test
