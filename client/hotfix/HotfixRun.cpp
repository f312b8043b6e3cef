#include "client/hotfix/HotfixRun.h"

#include "runtime/text/Format.h"

namespace qz {

void StaticMethod::Run(const ValueList& paramList) {
    const std::size_t count = paramters.size();
    paramters = paramList;
    paramters.resize(count);
}

HotfixStaticMethod::HotfixStaticMethod(const Module& assembly, std::string_view typeFullName,
                                       std::string_view methodName) {
    const Type* type = assembly.FindType(typeFullName);
    method_ = type ? type->FindMember(methodName) : nullptr;
    if (!method_ || method_->kind != Member::Kind::Method || !method_->isStatic || !method_->isPublic) {
        throw ArgumentException(
            Format("{0} has no public static method {1}.{2}", assembly.Name(), typeFullName, methodName));
    }
    paramters.resize(method_->parameterTypes.size());
}

void HotfixStaticMethod::Run(const ValueList& paramList) {
    StaticMethod::Run(paramList);
    method_->Invoke(nullptr, paramters);
}

void HotfixRun::RunHotfixDll(ByteView dllBytes, ByteView /*pdbBytes*/, std::string_view typeFullName,
                             std::string_view methodName, const Action& registerAction, const ValueList& paramList) {
    HotfixStaticMethod method(Module::Load(dllBytes), typeFullName, methodName);
    if (registerAction) registerAction();
    method.Run(paramList);
}

}  // namespace qz
