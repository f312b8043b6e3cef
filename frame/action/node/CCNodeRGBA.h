#pragma once

#include "frame/action/node/CCNode.h"
#include "frame/action/values/CCTypes.h"
#include "frame/action/values/Protocols.h"

namespace qz {

/// A node that can fade and be tinted: its opacity drives the object's canvas group, its colour the canvas renderers.
class CCNodeRGBA : public CCNode, public ICCRGBAProtocol {
    QZ_TYPE(CCNodeRGBA, CCNode, "QZAction.CCNodeRGBA", ICCRGBAProtocol)

public:
    /// Back to opaque white, without writing to the object.
    bool Init() override;

    CCColor3B Color() const override { return _realColor; }
    void SetColor(CCColor3B color) override;
    CCColor3B DisplayedColor() const override { return _displayedColor; }
    std::uint8_t Opacity() const override { return _realOpacity; }
    void SetOpacity(std::uint8_t opacity) override;
    std::uint8_t DisplayedOpacity() const override { return _displayedOpacity; }

    bool IsOpacityModifyRGB() const override { return false; }
    void SetIsOpacityModifyRGB(bool /*modify*/) override {}
    bool CascadeColorEnabled() const override { return _cascadeColorEnabled; }
    void SetCascadeColorEnabled(bool enabled) override { _cascadeColorEnabled = enabled; }
    bool CascadeOpacityEnabled() const override { return _cascadeOpacityEnabled; }
    void SetCascadeOpacityEnabled(bool enabled) override { _cascadeOpacityEnabled = enabled; }

protected:
    std::uint8_t _displayedOpacity = 255;
    std::uint8_t _realOpacity = 255;
    CCColor3B _displayedColor = CCTypes::CCWhite;
    CCColor3B _realColor = CCTypes::CCWhite;
    bool _cascadeColorEnabled = false;
    bool _cascadeOpacityEnabled = false;
};

/// The node that the flip actions work on. The flags are only stored.
class CCSprite : public CCNodeRGBA {
    QZ_TYPE(CCSprite, CCNodeRGBA, "QZAction.CCSprite")

public:
    bool FlipX = false;
    bool FlipY = false;
};

}  // namespace qz
