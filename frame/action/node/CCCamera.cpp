#include "frame/action/node/CCCamera.h"

#include "runtime/text/Format.h"

namespace qz {

void CCCamera::Restore() {
    center_ = {0, 0, 0};
    eye_ = {0, 0, GetZEye()};
    up_ = {0, 1, 0};
    m_lookupMatrix = Matrix::Identity;
    Dirty = false;
}

void CCCamera::Locate() {
    if (std::exchange(Dirty, false)) m_lookupMatrix = Matrix::CreateLookAt(eye_, center_, up_);
}

std::string CCCamera::ToString() const {
    return Format("<CCCamera | center = ({0},{1},{2})>", center_.X, center_.Y, center_.Z);
}

void CCCamera::Split(CCVector3 vector, float& x, float& y, float& z) {
    x = vector.X;
    y = vector.Y;
    z = vector.Z;
}

void CCCamera::Change(CCVector3& vector, CCVector3 value) {
    vector = value;
    Dirty = true;
}

}  // namespace qz
