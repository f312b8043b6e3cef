/*
 * Keeps a callback until Execute, which runs when Step reaches the inherited Update; an empty
 * callback is skipped.
 */
#include "frame/action/actions/CallActions.h"

#include "frame/core/log/Log.h"

namespace qz {

void CCCallFunc::Execute() {
    try {
        if (m_pCallFunc) m_pCallFunc();
    } catch (const std::exception& error) {
        // Thrown types other than std::exception are not caught and reach the caller.
        Log::Error(std::string("CCCallFunc Error:") + error.what());
    }
}

bool CCCallFuncN::InitWithTarget(Callback selector) {
    m_pCallFuncN = std::move(selector);
    return false;
}

void CCCallFuncN::Execute() {
    if (m_pCallFuncN) m_pCallFuncN(m_pTarget.Lock());
}

bool CCCallFuncND::InitWithTarget(Callback selector, Value data) {
    m_pCallFuncND = std::move(selector);
    m_pData = std::move(data);
    return true;
}

void CCCallFuncND::Execute() {
    // The data is not moved out, so a later run passes it again.
    if (m_pCallFuncND) m_pCallFuncND(m_pTarget.Lock(), m_pData);
}

bool CCCallFuncO::InitWithTarget(Callback selector, Value object) {
    m_pCallFuncO = std::move(selector);
    m_pObject = std::move(object);
    return true;
}

void CCCallFuncO::Execute() {
    if (m_pCallFuncO) m_pCallFuncO(m_pObject);
}

}  // namespace qz
