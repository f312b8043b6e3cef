/*
 * Finds the text screen's widgets by their paths and gives each a handler that writes what was
 * tapped, with a prefix telling the widgets apart, to the line "Said".
 */
#include "sample/game/widgets/TextSamples.h"

#include "widgets/text/HyperText.h"
#include "widgets/text/HyperlinkHandler.h"
#include "widgets/text/LinkImageText.h"

namespace game {

using qz::Ref;

namespace {

// Gives null both when the path leads nowhere and when the object there lacks the component, so
// `Start` skips that widget and still connects the others.
template <class T>
Ref<T> Under(const qz::engine::Component& screen, std::string_view path) {
    const Ref<qz::engine::Transform> found = screen.GetTransform()->Find(path);
    return found ? found->GetGameObject()->GetComponent<T>() : nullptr;
}

}  // namespace

void TextSamples::Say(std::string what) {
    if (said) said->SetText(std::move(what));
}

void TextSamples::Start() {
    QZBehaviour::Start();
    // Looked up before the handlers are connected; without this line `Say` does nothing.
    said = Under<qz::engine::Text>(*this, "Said");
    using Heard = qz::Delegate<void(const std::string&)>;
    if (const auto links = Under<qz::LinkImageText>(*this, "LinkScroll/Content/Links")) {
        links->onHrefClick() += Heard{this, [this](const std::string& name) { Say("Link to the " + name); }};
    }
    if (const auto hyper = Under<qz::HyperText>(*this, "HyperScroll/Content/Hyper")) {
        // These two are assigned and replace any earlier handler, while the `+=` ones join those
        // already there.
        hyper->NotifyMsg = Heard{this, [this](const std::string& message) { Say("Message: " + message); }};
        // A game opens its own pages; the sample only names the address.
        hyper->NotifyUrl = Heard{this, [this](const std::string& address) { Say("Address: " + address); }};
    }
    if (const auto anchors = Under<qz::HyperlinkHandler>(*this, "Anchors")) {
        anchors->onHyperlinkClick += Heard{this, [this](const std::string& address) { Say("Anchor: " + address); }};
    }
    if (const auto rich = Under<qz::HyperlinkHandlerRich>(*this, "Rich")) {
        rich->onHyperlinkClick += Heard{this, [this](const std::string& link) { Say("Rich link: " + link); }};
    }
}

}  // namespace game
