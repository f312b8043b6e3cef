#pragma once

#include "frame/action/composite/InnerAction.h"
#include "frame/action/node/CCCamera.h"

namespace qz {

/// Base of the actions that move the Camera of their node.
class CCActionCamera : public CCActionInterval {
    QZ_ACTION(CCActionCamera, CCActionInterval)

public:
    CCActionCamera() = default;
    explicit CCActionCamera(float duration) : CCActionInterval(duration) {}
    void StartWithTarget(const Ref<CCNode>& target) override;
    /// Plays this very action backwards, not a copy.
    FiniteAction Reverse() override;

protected:
    /// Throws NullReferenceException when the node has none.
    CCCamera& Camera() const;

    // The camera at the start.
    float m_fCenterXOrig = 0, m_fCenterYOrig = 0, m_fCenterZOrig = 0;
    float m_fEyeXOrig = 0, m_fEyeYOrig = 0, m_fEyeZOrig = 0;
    float m_fUpXOrig = 0, m_fUpYOrig = 0, m_fUpZOrig = 0;
};

/// Moves the eye on a sphere around the camera's centre. The radius is in units of CCCamera::GetZEye(), the zenith
/// angle Z and the azimuth X are in degrees, and NaN for any of the three starts from where the eye is.
class CCOrbitCamera : public CCActionCamera {
    QZ_ACTION(CCOrbitCamera, CCActionCamera)

public:
    CCOrbitCamera() = default;
    CCOrbitCamera(float t, float radius, float deltaRadius, float angleZ, float deltaAngleZ, float angleX,
                  float deltaAngleX)
        : CCActionCamera(t) {
        Init(radius, deltaRadius, angleZ, deltaAngleZ, angleX, deltaAngleX);
    }
    void Init(float radius, float deltaRadius, float angleZ, float deltaAngleZ, float angleX, float deltaAngleX);

    /// Where the eye is, with the angles in radians.
    void SphericalRadius(float& newRadius, float& zenith, float& azimuth) const;
    void StartWithTarget(const Ref<CCNode>& target) override;
    void Update(float t) override;

private:
    float m_fRadius = 0, m_fDeltaRadius = 0;
    float m_fAngleZ = 0, m_fDeltaAngleZ = 0;
    float m_fAngleX = 0, m_fDeltaAngleX = 0;
    // The same angles in radians; the deltas are converted by Init, the start angles by StartWithTarget.
    float m_fRadZ = 0, m_fRadDeltaZ = 0;
    float m_fRadX = 0, m_fRadDeltaX = 0;
};

}  // namespace qz
