#pragma once

#include "engine/ui/text/Text.h"
#include "frame/core/component/QZBehaviour.h"

namespace game {

/// Tells, on the text screen's line "Said", which link was tapped last and what it carries: the links of the scroll
/// view and of the hypertext, the anchors and the rich text's link.
class TextSamples : public qz::QZBehaviour {
    QZ_TYPE(TextSamples, qz::QZBehaviour, "Game.Hotfix.TextSamples")

public:
    void Say(std::string what);

protected:
    void Start() override;

private:
    qz::Ref<qz::engine::Text> said;
};

}  // namespace game
