// The text of a template, as a bundle stores it: built into objects, which then live on a stage for a frame.

#include "engine/assets/format/ContentError.h"
#include "engine/assets/format/Document.h"
#include "engine/assets/format/ObjectBuilder.h"
#include "engine/scene/GameObject.h"
#include "fuzz/FuzzSupport.h"

using namespace qz;
using namespace qz::engine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Ref<Transform>& stage = fuzz::Stage();
    fuzz::ForgetLogs();

    Json json;
    try {
        json = Json::Parse(fuzz::InputText(data, size));
    } catch (const JsonException&) {
        return 0;
    }
    Ref<GameObject> object;
    fuzz::Refusing<ContentException>(
        [&] { object = ObjectBuilder::BuildTemplate("Object", Document("UI/Fuzzed.template.json", json).json); });
    if (!object) return 0;
    object->GetTransform()->SetParent(stage, false);
    fuzz::Engine().Step();
    Destroy(object);
    fuzz::Engine().Step();
    return 0;
}
