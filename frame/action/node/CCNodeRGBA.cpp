/*
 * Stores colour and opacity, keeps the real and the displayed value equal, and forwards each
 * change to the bound object through the Notify methods of TargetObject.
 */
#include "frame/action/node/CCNodeRGBA.h"

namespace qz {

bool CCNodeRGBA::Init() {
    _displayedOpacity = _realOpacity = 255;
    _displayedColor = _realColor = CCTypes::CCWhite;
    _cascadeColorEnabled = _cascadeOpacityEnabled = false;
    return true;
}

void CCNodeRGBA::SetColor(CCColor3B color) {
    _displayedColor = _realColor = color;
    NotifyTint(color.R, color.G, color.B);
}

void CCNodeRGBA::SetOpacity(std::uint8_t opacity) {
    _displayedOpacity = _realOpacity = opacity;
    // Maps 0 to 255 onto 0 to 1; 51 gives 0.2.
    NotifyAlpha(opacity / 255.f);
}

}  // namespace qz
