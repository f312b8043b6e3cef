/*
 * Declares abstract interfaces through which colour, opacity, blending, texture, text and
 * projection can be handled without knowing the concrete class. ICCTextureProtocol extends
 * ICCBlendProtocol, so whatever implements it must supply a blend function as well.
 */
#pragma once

#include "frame/action/values/CCTypes.h"
#include "runtime/Reflection.h"

namespace qz {

/// What the fade and tint actions drive.
class ICCRGBAProtocol {
    QZ_INTERFACE(ICCRGBAProtocol, "QZAction.ICCRGBAProtocol")

    virtual CCColor3B Color() const = 0;
    virtual void SetColor(CCColor3B color) = 0;
    // Has no setter, like DisplayedOpacity, so the implementation must work out or store the value
    // itself.
    virtual CCColor3B DisplayedColor() const = 0;
    virtual std::uint8_t Opacity() const = 0;
    // A byte, so the range is 0 to 255 and not a fraction.
    virtual void SetOpacity(std::uint8_t opacity) = 0;
    virtual std::uint8_t DisplayedOpacity() const = 0;
    virtual bool IsOpacityModifyRGB() const = 0;
    virtual void SetIsOpacityModifyRGB(bool modifies) = 0;
    virtual bool CascadeColorEnabled() const = 0;
    virtual void SetCascadeColorEnabled(bool enabled) = 0;
    virtual bool CascadeOpacityEnabled() const = 0;
    virtual void SetCascadeOpacityEnabled(bool enabled) = 0;
};

// The remaining contracts are for game code to implement.

class ICCBlendProtocol {
    QZ_INTERFACE(ICCBlendProtocol, "QZAction.ICCBlendProtocol")

    virtual CCBlendFunc BlendFunc() const = 0;
    virtual void SetBlendFunc(CCBlendFunc blendFunc) = 0;
};

class ICCTextureProtocol : public ICCBlendProtocol {
    QZ_INTERFACE(ICCTextureProtocol, "QZAction.ICCTextureProtocol", ICCBlendProtocol)

    virtual int Texture() const = 0;
    // The texture is a plain integer, so the interface itself conveys no ownership.
    virtual void SetTexture(int texture) = 0;
};

class ICCLabelProtocol {
    QZ_INTERFACE(ICCLabelProtocol, "QZAction.ICCLabelProtocol")

    virtual std::string Text() const = 0;
    virtual void SetText(std::string text) = 0;
    // A second pair of accessors beside Text and SetText. The interface does not tie the pairs
    // together; whether they share one string is up to the implementation.
    virtual void SetString(std::string label) = 0;
    virtual std::string GetString() const = 0;
};

class ICCProjectionProtocol {
    QZ_INTERFACE(ICCProjectionProtocol, "QZAction.ICCProjectionProtocol")

    virtual void UpdateProjection() = 0;
};

}  // namespace qz
