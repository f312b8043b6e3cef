#pragma once

#include "frame/action/actions/CCActionInstant.h"

namespace qz {

/// Runs a callback, if it has one. This class logs what the callback throws; its subclasses let that through.
class CCCallFunc : public CCActionInstant {
    QZ_ACTION(CCCallFunc, CCActionInstant)

public:
    explicit CCCallFunc(Action selector = nullptr) : m_pCallFunc(std::move(selector)) {}
    void Update(float /*time*/) override { Execute(); }
    virtual void Execute();

protected:
    Action m_pCallFunc;
    std::string m_scriptFuncName;
};

/// Calls back with the node.
class CCCallFuncN : public CCCallFunc {
    QZ_ACTION(CCCallFuncN, CCCallFunc)

public:
    using Callback = Delegate<void(const std::shared_ptr<CCNode>&)>;

    explicit CCCallFuncN(Callback selector = nullptr) : m_pCallFuncN(std::move(selector)) {}
    /// Stores the callback, and answers false all the same.
    bool InitWithTarget(Callback selector);
    void Execute() override;

private:
    Callback m_pCallFuncN;
};

/// Calls back with the node and a value.
class CCCallFuncND : public CCCallFuncN {
    QZ_ACTION(CCCallFuncND, CCCallFuncN)

public:
    using Callback = Delegate<void(const std::shared_ptr<CCNode>&, Value)>;

    CCCallFuncND() = default;
    CCCallFuncND(Callback selector, Value data) { InitWithTarget(std::move(selector), std::move(data)); }
    bool InitWithTarget(Callback selector, Value data);
    void Execute() override;

private:
    Callback m_pCallFuncND;
    Value m_pData;
};

/// Calls back with a value.
class CCCallFuncO : public CCCallFunc {
    QZ_ACTION(CCCallFuncO, CCCallFunc)

public:
    using Callback = Delegate<void(Value)>;

    CCCallFuncO() = default;
    CCCallFuncO(Callback selector, Value object) { InitWithTarget(std::move(selector), std::move(object)); }
    bool InitWithTarget(Callback selector, Value object);
    const Value& GetObject() const { return m_pObject; }
    void SetObject(Value object) { m_pObject = std::move(object); }
    void Execute() override;

private:
    Callback m_pCallFuncO;
    Value m_pObject;
};

}  // namespace qz
