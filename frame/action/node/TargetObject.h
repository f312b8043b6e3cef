#pragma once

#include "engine/scene/GameObject.h"
#include "frame/action/math/CCPoint.h"
#include "frame/core/object/QZObject.h"

namespace qz {

/// A copy of a scene object's local placement and visibility. Each setter stores its value and writes it into the
/// object at once, if that is live. The object is read only when it is bound, and the 2D and 3D copies of position
/// and scale are independent of each other. Angles are in degrees.
class TargetObject : public QZObject {
    QZ_TYPE(TargetObject, QZObject, "QZAction.TargetObject")

public:
    /// Binds to the object and takes over its state. Without a live object the state is reset; skew is always kept.
    virtual void CombineGameObject(const Ref<engine::GameObject>& obj);
    const Ref<engine::GameObject>& gameObject() const { return m_gameObject; }
    /// None unless the object is live.
    Ref<engine::Transform> transform() const { return LiveTransform(); }

    virtual CCPoint Position() const { return m_obPosition; }
    virtual void SetPosition(CCPoint position);
    virtual void SetPosition(float x, float y);
    void GetPosition(float& x, float& y) const;
    float PositionX() const { return m_obPosition.X; }
    float PositionY() const { return m_obPosition.Y; }
    void SetPositionX(float x) { SetPosition(x, m_obPosition.Y); }
    void SetPositionY(float y) { SetPosition(m_obPosition.X, y); }
    virtual engine::Vector3 Position3D() const { return m_obPosition3D; }
    virtual void SetPosition3D(engine::Vector3 position);

    /// Reads the X angle, and sets all three.
    virtual float Rotation() const { return m_fRotationX; }
    virtual void SetRotation(float angle) { Rotate(angle, angle, angle); }
    virtual void SetRotation(float x, float y, float z) { Rotate(x, y, z); }
    virtual float RotationX() const { return m_fRotationX; }
    virtual float RotationY() const { return m_fRotationY; }
    virtual float RotationZ() const { return m_fRotationZ; }
    virtual void SetRotationX(float x) { Rotate(x, m_fRotationY, m_fRotationZ); }
    virtual void SetRotationY(float y) { Rotate(m_fRotationX, y, m_fRotationZ); }
    virtual void SetRotationZ(float z) { Rotate(m_fRotationX, m_fRotationY, z); }

    /// Reads the X scale, and sets X and Y.
    virtual float Scale() const { return m_fScaleX; }
    virtual void SetScale(float scale) { Rescale(scale, scale); }
    virtual float ScaleX() const { return m_fScaleX; }
    virtual float ScaleY() const { return m_fScaleY; }
    virtual void SetScaleX(float x) { Rescale(x, m_fScaleY); }
    virtual void SetScaleY(float y) { Rescale(m_fScaleX, y); }
    virtual float ScaleX3D() const { return m_fScaleX3D; }
    virtual float ScaleY3D() const { return m_fScaleY3D; }
    virtual float ScaleZ3D() const { return m_fScaleZ3D; }
    virtual void SetScaleX3D(float x) { Rescale3D(x, m_fScaleY3D, m_fScaleZ3D); }
    virtual void SetScaleY3D(float y) { Rescale3D(m_fScaleX3D, y, m_fScaleZ3D); }
    virtual void SetScaleZ3D(float z) { Rescale3D(m_fScaleX3D, m_fScaleY3D, z); }

    /// Stored only: a transform has no skew.
    virtual float SkewX() const { return m_fSkewX; }
    virtual float SkewY() const { return m_fSkewY; }
    virtual void SetSkewX(float x) { NotifySkew(m_fSkewX = x, m_fSkewY); }
    virtual void SetSkewY(float y) { NotifySkew(m_fSkewX, m_fSkewY = y); }

    virtual bool Visible() const { return m_bVisible; }
    virtual void SetVisible(bool visible) { NotifyVisible(m_bVisible = visible); }

    // The writes into the scene object. The 2D forms leave its z alone.
    virtual void NotifyPosition(float x, float y);
    virtual void NotifyPosition3D(float x, float y, float z);
    virtual void NotifyScale(float x, float y);
    virtual void NotifyScale3D(float x, float y, float z);
    /// Sets the alpha of the object's canvas group, which is added when missing.
    virtual void NotifyAlpha(float alpha);
    virtual void NotifyRotation(float x, float y, float z);
    virtual void NotifySkew(float /*x*/, float /*y*/) {}
    virtual void NotifyVisible(bool visible);
    /// Colours the canvas renderers of the object and its active descendants, and makes them opaque.
    virtual void NotifyTint(std::uint8_t r, std::uint8_t g, std::uint8_t b);

private:
    engine::Transform* LiveTransform() const {
        engine::Transform* known = transform_.Get();
        return known ? known : FindTransform();
    }
    engine::Transform* FindTransform() const;
    void Rotate(float x, float y, float z) { NotifyRotation(m_fRotationX = x, m_fRotationY = y, m_fRotationZ = z); }
    void Rescale(float x, float y) { NotifyScale(m_fScaleX = x, m_fScaleY = y); }
    void Rescale3D(float x, float y, float z) { NotifyScale3D(m_fScaleX3D = x, m_fScaleY3D = y, m_fScaleZ3D = z); }

    /// Spares each write the way through the object.
    mutable Ref<engine::Transform> transform_;

protected:
    CCPoint m_obPosition{0, 0};
    engine::Vector3 m_obPosition3D{0};
    float m_fRotationX = 0, m_fRotationY = 0, m_fRotationZ = 0;
    float m_fScaleX = 1, m_fScaleY = 1;
    float m_fScaleX3D = 1, m_fScaleY3D = 1, m_fScaleZ3D = 1;
    float m_fSkewX = 0, m_fSkewY = 0;
    bool m_bVisible = true;
    Ref<engine::GameObject> m_gameObject;
};

}  // namespace qz
