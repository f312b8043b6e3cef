/*
 * Loads two pictures and wires a set of buttons, whose events end as text on a shared line through
 * Hear. Start does all the wiring and passes over widgets that are not set. The switch changes the
 * custom button's state, and that button's own handler reports the change. The no-block clicks go
 * to a separate line, so the other reports do not overwrite their count. The camera's view is
 * shown at the start and again in each LateUpdate.
 */
#include "sample/game/widgets/ExtrasSamples.h"

#include "runtime/text/Format.h"

namespace game {

using qz::Ref;

void ExtrasSamples::Describe(qz::TypeBuilder<ExtrasSamples>& type) {
    type.Field("sprite", &ExtrasSamples::sprite);
    type.Field("texture", &ExtrasSamples::texture);
    type.Field("custom", &ExtrasSamples::custom);
    type.Field("lock", &ExtrasSamples::lock);
    type.Field("widened", &ExtrasSamples::widened);
    type.Field("touchArea", &ExtrasSamples::touchArea);
    type.Field("covering", &ExtrasSamples::covering);
    type.Field("noBlock", &ExtrasSamples::noBlock);
    type.Field("scrollButton", &ExtrasSamples::scrollButton);
    type.Field("fade", &ExtrasSamples::fade);
    type.Field("fadeout", &ExtrasSamples::fadeout);
    type.Field("heard", &ExtrasSamples::heard);
    type.Field("noBlockHeard", &ExtrasSamples::noBlockHeard);
    type.Field("view", &ExtrasSamples::view);
    type.Field("camera", &ExtrasSamples::camera);
}

void ExtrasSamples::Hear(std::string what) {
    // Each call replaces the text before it, so the line holds only the latest report.
    if (heard) heard->SetText(std::move(what));
}

void ExtrasSamples::Start() {
    QZBehaviour::Start();
    cameraView.Show(camera, view);
    if (sprite) {
        // The callback has to ask how the load ended; only a failure is written, since a success
        // shows as the picture itself.
        sprite->Load(kSpritePath, {this, [this] {
                                       if (!sprite->IsLoadedSuccess()) Hear("The sprite did not load");
                                   }});
    }
    if (texture) {
        texture->Load(kTexturePath, {this, [this] {
                                         if (!texture->IsLoadedSuccess()) Hear("The texture did not load");
                                     }});
    }
    if (custom) {
        custom->onClick += {this, [this] { Hear("Custom button: click"); }};
        custom->onInteractableChanged +=
            {this, [this](bool on) { Hear(on ? "Custom button: on" : "Custom button: off"); }};
    }
    // The switch locks the custom button while it shows its second graphic.
    if (lock) {
        // The flag is turned round: locked makes the button not interactable, which its handler
        // above words as "Custom button: off".
        lock->onClickBool += {this, [this](bool locked) {
                                  if (custom) custom->SetInteractable(!locked);
                              }};
    }
    // Each of these handlers names its own widget, so the line tells which of them took the tap.
    if (widened) widened->onClick += {this, [this] { Hear("Widened box: click"); }};
    if (touchArea) touchArea->onClick += {this, [this] { Hear("Touch area: click"); }};
    if (covering) covering->onClick += {this, [this] { Hear("Covering button: click"); }};
    if (noBlock) {
        noBlock->AddClickListener({this, [this] {
                                       // The count goes up inside this check and before it is
                                       // formatted: the first click reads 1, and clicks without a
                                       // line to show them are not counted.
                                       if (noBlockHeard)
                                           noBlockHeard->SetText(qz::Format("No-block clicks: {0}", ++noBlockClicks));
                                   }});
    }
    if (scrollButton) scrollButton->onClick += {this, [this] { Hear("Scroll button: click"); }};
    if (fade) {
        fade->onClick += {this, [this] {
                              if (fadeout) fadeout->Fadeout(kFadeTime);
                              // Written as the fade begins, not when its 1.5 seconds are over.
                              Hear("Fading the cube");
                          }};
    }
}

}  // namespace game
