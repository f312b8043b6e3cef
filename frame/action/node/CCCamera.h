#pragma once

#include "frame/action/math/Matrix.h"
#include "runtime/Reflection.h"

namespace qz {

/// The viewpoint that a node may carry and that the camera actions move. It is a record: nothing draws through it.
class CCCamera : public Object {
    QZ_TYPE(CCCamera, Object, "QZAction.CCCamera")

public:
    /// The unit of eye distance, 2 to the power of -23.
    static constexpr float GetZEye() { return 1.1920929e-7f; }

    CCCamera() { Restore(); }
    void Init() { Restore(); }
    /// Looks at the origin from one unit along z, with y up.
    void Restore();
    /// Rebuilds the view matrix if it is out of date.
    void Locate();
    const Matrix& LookupMatrix() const { return m_lookupMatrix; }
    std::string ToString() const override;

    void SetEyeXyz(float fEyeX, float fEyeY, float fEyeZ);
    void SetCenterXyz(float fCenterX, float fCenterY, float fCenterZ);
    void SetUpXyz(float fUpX, float fUpY, float fUpZ);
    void GetEyeXyz(float& pEyeX, float& pEyeY, float& pEyeZ) const;
    void GetCenterXyz(float& pCenterX, float& pCenterY, float& pCenterZ) const;
    void GetUpXyz(float& pUpX, float& pUpY, float& pUpZ) const;

    /// The view matrix is out of date.
    bool Dirty() const { return m_bDirty; }
    void SetDirty(bool dirty) { m_bDirty = dirty; }

private:
    bool m_bDirty = false;
    float m_fCenterX = 0, m_fCenterY = 0, m_fCenterZ = 0;
    float m_fEyeX = 0, m_fEyeY = 0, m_fEyeZ = 0;
    float m_fUpX = 0, m_fUpY = 0, m_fUpZ = 0;
    Matrix m_lookupMatrix;
};

}  // namespace qz
