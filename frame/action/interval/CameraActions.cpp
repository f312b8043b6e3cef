/*
 * Moves a node's camera over time. CCActionCamera records centre, eye and up vector at the start,
 * and CCOrbitCamera then turns its radius and two angles into an eye position at each update. Init
 * has to come before the start, which fills in NaN values from the current eye and converts the
 * start angles to radians.
 */
#include "frame/action/interval/CameraActions.h"

#include "frame/action/composite/Wrappers.h"
#include "frame/action/math/CCMacros.h"

namespace qz {

CCCamera& CCActionCamera::Camera() const {
    if (!m_pTarget->Camera) throw NullReferenceException("The node has no camera");
    return *m_pTarget->Camera;
}

void CCActionCamera::StartWithTarget(const Ref<CCNode>& target) {
    // Has to come first, because Camera() goes through m_pTarget.
    CCActionInterval::StartWithTarget(target);
    const CCCamera& camera = Camera();
    camera.GetCenterXyz(m_fCenterXOrig, m_fCenterYOrig, m_fCenterZOrig);
    camera.GetEyeXyz(m_fEyeXOrig, m_fEyeYOrig, m_fEyeZOrig);
    camera.GetUpXyz(m_fUpXOrig, m_fUpYOrig, m_fUpZOrig);
}

FiniteAction CCActionCamera::Reverse() {
    return New<CCReverseTime>(Shared(this));
}

void CCOrbitCamera::Init(float radius, float deltaRadius, float angleZ, float deltaAngleZ, float angleX,
                         float deltaAngleX) {
    m_fRadius = radius;
    m_fDeltaRadius = deltaRadius;
    m_fAngleZ = angleZ;
    m_fDeltaAngleZ = deltaAngleZ;
    m_fAngleX = angleX;
    m_fDeltaAngleX = deltaAngleX;
    // The deltas can be converted now, but the start angles may still be NaN and wait for
    // StartWithTarget.
    m_fRadDeltaZ = CCMacros::CCDegreesToRadians(deltaAngleZ);
    m_fRadDeltaX = CCMacros::CCDegreesToRadians(deltaAngleX);
}

void CCOrbitCamera::SphericalRadius(float& newRadius, float& zenith, float& azimuth) const {
    CCVector3 eye, center;
    Camera().GetEyeXyz(eye.X, eye.Y, eye.Z);
    Camera().GetCenterXyz(center.X, center.Y, center.Z);
    eye = eye - center;
    // Keeps the division below defined when the eye is at the centre; the zenith is then acos(0),
    // 90 degrees.
    const float radius = std::max(eye.Length(), std::numeric_limits<float>::denorm_min());
    const float fromAxis = CCPoint(eye.X, eye.Y).Length();
    zenith = std::acos(eye.Z / radius);
    azimuth = std::asin(eye.Y / (fromAxis == 0 ? CCMacros::kFltEpsilon : fromAxis));
    // asin covers only -90 to 90 degrees. For an eye at (-1, 1) it gives 45, which is mirrored to
    // 135.
    if (eye.X < 0) azimuth = MathHelper::Pi - azimuth;
    newRadius = radius / CCCamera::GetZEye();
}

void CCOrbitCamera::StartWithTarget(const Ref<CCNode>& target) {
    CCActionCamera::StartWithTarget(target);
    float radius = 0, zenith = 0, azimuth = 0;
    SphericalRadius(radius, zenith, azimuth);
    // The value found replaces the NaN for good, so a second start of the same action begins from
    // it and not from where the eye is then.
    if (std::isnan(m_fRadius)) m_fRadius = radius;
    if (std::isnan(m_fAngleZ)) m_fAngleZ = CCMacros::CCRadiansToDegrees(zenith);
    if (std::isnan(m_fAngleX)) m_fAngleX = CCMacros::CCRadiansToDegrees(azimuth);
    m_fRadZ = CCMacros::CCDegreesToRadians(m_fAngleZ);
    m_fRadX = CCMacros::CCDegreesToRadians(m_fAngleX);
}

void CCOrbitCamera::Update(float t) {
    const float radius = (m_fRadius + m_fDeltaRadius * t) * CCCamera::GetZEye();
    const MathHelper::SinCos zenith(m_fRadZ + m_fRadDeltaZ * t);
    const MathHelper::SinCos azimuth(m_fRadX + m_fRadDeltaX * t);
    // Uses the centre recorded at the start, so a centre that moves meanwhile is not followed. A
    // zenith of 0 puts the eye straight along Z.
    Camera().SetEyeXyz(radius * zenith.sin * azimuth.cos + m_fCenterXOrig,
                       radius * zenith.sin * azimuth.sin + m_fCenterYOrig, radius * zenith.cos + m_fCenterZOrig);
}

}  // namespace qz
