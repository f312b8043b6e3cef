#pragma once

#include "engine/scene/GameObject.h"
#include "runtime/OrderedMap.h"

namespace qz {

namespace engine {
class Button;
class Toggle;
}  // namespace engine

/// Builds plain interface elements by code with the debug tools' look, and writes large counts compactly.
class DebugGUI {
public:
    using Setup = Delegate<void(engine::Component&)>;

    /// The set-up that an element of exactly that type gets when it is made: texts the built-in font, centred and
    /// unwrapped; buttons an image of their own as their target graphic.
    static OrderedMap<const Type*, Setup>& defaultSetting();

    /// A new object with a rectangle under `parent`, keeping its local layout, placed by setUIRect and holding a T.
    template <std::derived_from<engine::Component> T>
    static Ref<T> createUI(const Ref<engine::Transform>& parent, std::string name, engine::Rect rect) {
        const Ref<engine::GameObject> object = CreateObject(parent, std::move(name), rect);
        const Ref<T> element = object->AddComponent<T>();
        setupComponent(*element);
        return element;
    }
    /// At (x, 0) with the height 25.
    template <std::derived_from<engine::Component> T>
    static Ref<T> createUI(const Ref<engine::Transform>& parent, std::string name, float x, float width) {
        return createUI<T>(parent, std::move(name), engine::Rect{x, 0, width, 25});
    }

    /// Anchors and pivot at the lower left corner.
    static void setUIRect(const Ref<engine::RectTransform>& rect, engine::Rect area);
    /// Fills the parent.
    static void setUIFill(const Ref<engine::RectTransform>& rect);
    static void setupComponent(engine::Component& element);

    /// A button 100 wide with no parent, and a black text "txt" over all of it.
    static Ref<engine::Button> createItemButton(const std::string& name);
    /// A toggle 100 wide with no parent: its background is its target graphic, a child image "mak" its check mark.
    static Ref<engine::Toggle> createItemToggle(const std::string& name);

    /// Below 10000 the number; below 10240000 in K with three decimals; else in M.
    static std::string NumberToString(std::int64_t n);

private:
    static Ref<engine::GameObject> CreateObject(const Ref<engine::Transform>& parent, std::string name,
                                                engine::Rect rect);
};

}  // namespace qz
