#pragma once

#include "runtime/reflect/Module.h"

namespace qz {

/// The arguments of a call, cut or filled up with none to the number that it takes.
class StaticMethod {
public:
    virtual ~StaticMethod() = default;

    virtual void Run(const ValueList& paramList);

protected:
    ValueList paramters;
};

/// A described public static method of a loaded assembly.
class HotfixStaticMethod : public StaticMethod {
public:
    /// Throws ArgumentException when the assembly has no such method.
    HotfixStaticMethod(const Module& assembly, std::string_view typeFullName, std::string_view methodName);

    void Run(const ValueList& paramList) override;

private:
    const Member* method_;
};

class IHotfixRun {
    QZ_INTERFACE(IHotfixRun, "QZClient.IHotfixRun")

    /// Loads an assembly, calls `registerAction` when there is one, and runs a static method of the assembly.
    virtual void RunHotfixDll(ByteView dllBytes, ByteView pdbBytes, std::string_view typeFullName,
                              std::string_view methodName, const Action& registerAction,
                              const ValueList& paramList) = 0;
};

class HotfixRun : public Object, public IHotfixRun {
    QZ_TYPE(HotfixRun, Object, "QZClient.HotfixRun", IHotfixRun)

public:
    void RunHotfixDll(ByteView dllBytes, ByteView pdbBytes, std::string_view typeFullName, std::string_view methodName,
                      const Action& registerAction, const ValueList& paramList) override;
};

}  // namespace qz
