/*
 * Keeps a viewpoint as eye, centre and up vectors and derives a view matrix from them on demand.
 * The setters only store values and raise the dirty flag, so several changes cost one rebuild in
 * Locate. LookupMatrix returns the stored matrix as it is, so Locate must run after a change and
 * before the matrix is read.
 */
#include "frame/action/node/CCCamera.h"

#include "runtime/text/Format.h"

namespace qz {

void CCCamera::Restore() {
    m_fCenterX = m_fCenterY = m_fCenterZ = 0;
    m_fEyeX = m_fEyeY = 0;
    // Tiny but not zero: with the eye exactly on the centre there would be no direction to look
    // in.
    m_fEyeZ = GetZEye();
    m_fUpX = m_fUpZ = 0;
    m_fUpY = 1;
    m_lookupMatrix = Matrix::Identity;
    // The identity counts as the matrix for these defaults, so a Locate straight after this keeps
    // it.
    m_bDirty = false;
}

void CCCamera::Locate() {
    // Reads and clears the flag in one step, so a second call without a change in between returns
    // here.
    if (!std::exchange(m_bDirty, false)) return;
    m_lookupMatrix = Matrix::CreateLookAt({m_fEyeX, m_fEyeY, m_fEyeZ}, {m_fCenterX, m_fCenterY, m_fCenterZ},
                                          {m_fUpX, m_fUpY, m_fUpZ});
}

std::string CCCamera::ToString() const {
    return Format("<CCCamera | center = ({0},{1},{2})>", m_fCenterX, m_fCenterY, m_fCenterZ);
}

void CCCamera::SetEyeXyz(float fEyeX, float fEyeY, float fEyeZ) {
    m_fEyeX = fEyeX;
    m_fEyeY = fEyeY;
    m_fEyeZ = fEyeZ;
    m_bDirty = true;
}

void CCCamera::SetCenterXyz(float fCenterX, float fCenterY, float fCenterZ) {
    m_fCenterX = fCenterX;
    m_fCenterY = fCenterY;
    m_fCenterZ = fCenterZ;
    m_bDirty = true;
}

void CCCamera::SetUpXyz(float fUpX, float fUpY, float fUpZ) {
    m_fUpX = fUpX;
    m_fUpY = fUpY;
    m_fUpZ = fUpZ;
    m_bDirty = true;
}

void CCCamera::GetEyeXyz(float& pEyeX, float& pEyeY, float& pEyeZ) const {
    pEyeX = m_fEyeX;
    pEyeY = m_fEyeY;
    pEyeZ = m_fEyeZ;
}

void CCCamera::GetCenterXyz(float& pCenterX, float& pCenterY, float& pCenterZ) const {
    pCenterX = m_fCenterX;
    pCenterY = m_fCenterY;
    pCenterZ = m_fCenterZ;
}

void CCCamera::GetUpXyz(float& pUpX, float& pUpY, float& pUpZ) const {
    pUpX = m_fUpX;
    pUpY = m_fUpY;
    pUpZ = m_fUpZ;
}

}  // namespace qz
