// Text with markup, as the game's data and servers supply it: rich-text tags, the links of a hypertext, and the inline
// sprites and images of the sprite texts, each laid out on a stage for a frame.

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/text/Text.h"
#include "fuzz/FuzzSupport.h"
#include "runtime/text/Format.h"
#include "tests/support/TestContent.h"
#include "widgets/text/GraphicText.h"
#include "widgets/text/HyperText.h"
#include "widgets/text/ImageText.h"
#include "widgets/text/LinkImageText.h"

using namespace qz;
using namespace qz::engine;

namespace {

// The sprite covers its whole 10 by 10 texture, so only the name tells one from another.
std::shared_ptr<Sprite> MakeSprite(const std::string& name) {
    const auto sprite = Sprite::Create(std::make_shared<Texture2D>(10, 10), {0, 0, 10, 10});
    sprite->SetName(name);
    return sprite;
}

// Builds a 300 by 200 object on the fuzz stage from JSON and returns its text component. `fields`
// is pasted between the braces of that component's entry, so it must be comma-separated members
// without outer braces; the doubled braces in the format come out as single ones.
template <class T>
Ref<T> AddText(std::string_view fields = R"("fontSize": 24, "color": "white")") {
    return test::MakeObject(Format(R"({{"RectTransform": {{"sizeDelta": [300, 200]}}, "{0}": {{{1}}}}})",
                                   TypeOf<T>().Name(), fields),
                            fuzz::Stage())
        ->template GetComponent<T>();
}

struct Texts {
    // The member initializers below run before this body, so the texts already exist when their
    // sprites are handed out.
    Texts() {
        graphic->SpriteList = {MakeSprite("coin"), MakeSprite("gem")};
        for (int digit = 0; digit < 10; ++digit) digits->sprites.push_back(MakeSprite(std::to_string(digit)));
        // Static, so one loader serves the whole class. "gem" gets a new sprite and other names
        // get null, which tries both a found and a missing image.
        LinkImageText::funLoadSprite = [](const std::string& name) {
            return name == "gem" ? MakeSprite(name) : nullptr;
        };
    }

    Ref<Text> rich = AddText<Text>();
    Ref<HyperText> hyper = AddText<HyperText>();
    Ref<LinkImageText> linked = AddText<LinkImageText>();
    Ref<GraphicText> graphic = AddText<GraphicText>();
    Ref<ImageText> digits = AddText<ImageText>(R"("pattern": "0123456789")");
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Built at the first input and kept for the later ones; each run replaces the text of all five
    // before the single step.
    static Texts texts;
    fuzz::ForgetLogs();
    const std::string text(fuzz::InputText(data, size));
    texts.rich->SetText(text);
    texts.hyper->SetText(text);
    texts.linked->SetText(text);
    texts.graphic->SetText(text);
    texts.digits->SetValue(text);
    fuzz::Engine().Step();
    return 0;
}
