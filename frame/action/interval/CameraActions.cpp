#include "frame/action/interval/CameraActions.h"

#include "frame/action/composite/Wrappers.h"
#include "frame/action/math/CCMacros.h"

namespace qz {

CCCamera& CCActionCamera::Camera() const {
    if (!m_pTarget->Camera) throw NullReferenceException("The node has no camera");
    return *m_pTarget->Camera;
}

void CCActionCamera::StartWithTarget(const Ref<CCNode>& target) {
    CCActionInterval::StartWithTarget(target);
    m_centerOrig = Camera().Center();
    m_eyeOrig = Camera().Eye();
    m_upOrig = Camera().Up();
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
}

void CCOrbitCamera::SphericalRadius(float& newRadius, float& zenith, float& azimuth) const {
    const CCVector3 eye = Camera().Eye() - Camera().Center();
    const float radius = std::max(eye.Length(), std::numeric_limits<float>::denorm_min());
    const float fromAxis = CCPoint(eye.X, eye.Y).Length();
    zenith = std::acos(eye.Z / radius);
    azimuth = std::asin(eye.Y / (fromAxis == 0 ? CCMacros::kFltEpsilon : fromAxis));
    if (eye.X < 0) azimuth = MathHelper::Pi - azimuth;
    newRadius = radius / CCCamera::GetZEye();
}

void CCOrbitCamera::StartWithTarget(const Ref<CCNode>& target) {
    CCActionCamera::StartWithTarget(target);
    float radius = 0, zenith = 0, azimuth = 0;
    SphericalRadius(radius, zenith, azimuth);
    if (std::isnan(m_fRadius)) m_fRadius = radius;
    if (std::isnan(m_fAngleZ)) m_fAngleZ = CCMacros::CCRadiansToDegrees(zenith);
    if (std::isnan(m_fAngleX)) m_fAngleX = CCMacros::CCRadiansToDegrees(azimuth);
}

void CCOrbitCamera::Update(float t) {
    const float radius = (m_fRadius + m_fDeltaRadius * t) * CCCamera::GetZEye();
    const MathHelper::SinCos zenith(CCMacros::CCDegreesToRadians(m_fAngleZ + m_fDeltaAngleZ * t));
    const MathHelper::SinCos azimuth(CCMacros::CCDegreesToRadians(m_fAngleX + m_fDeltaAngleX * t));
    const CCVector3 eye =
        m_centerOrig + radius * CCVector3(zenith.sin * azimuth.cos, zenith.sin * azimuth.sin, zenith.cos);
    Camera().SetEyeXyz(eye.X, eye.Y, eye.Z);
}

}  // namespace qz
