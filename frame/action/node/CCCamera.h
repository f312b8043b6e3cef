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

    void SetEyeXyz(float fEyeX, float fEyeY, float fEyeZ) { Change(eye_, {fEyeX, fEyeY, fEyeZ}); }
    void SetCenterXyz(float x, float y, float z) { Change(center_, {x, y, z}); }
    void SetUpXyz(float x, float y, float z) { Change(up_, {x, y, z}); }
    void GetEyeXyz(float& x, float& y, float& z) const { Split(eye_, x, y, z); }
    void GetCenterXyz(float& x, float& y, float& z) const { Split(center_, x, y, z); }
    void GetUpXyz(float& x, float& y, float& z) const { Split(up_, x, y, z); }
    CCVector3 Eye() const { return eye_; }
    CCVector3 Center() const { return center_; }
    CCVector3 Up() const { return up_; }

    /// The view matrix is out of date.
    bool Dirty = false;

private:
    static void Split(CCVector3 vector, float& x, float& y, float& z);
    void Change(CCVector3& vector, CCVector3 value);

    CCVector3 eye_;
    CCVector3 center_;
    CCVector3 up_;
    Matrix m_lookupMatrix;
};

}  // namespace qz
