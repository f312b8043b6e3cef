#pragma once

#include "runtime/Delegate.h"
#include "runtime/text/Format.h"

namespace qz {

/// The framework's callback signatures, closures over them, and the guard in which it runs its callers' callbacks.
class QZCallback {
public:
    using FunVoid = Action;
    using FunFloat = Delegate<void(float)>;
    using FunInt = Delegate<void(int)>;
    using FunLong = Delegate<void(std::int64_t)>;
    using FunString = Delegate<void(const std::string&)>;
    using FunObject = Delegate<void(const Value&)>;
    using FunBool = Delegate<void(bool)>;
    using FunTwoLong = Delegate<void(std::int64_t, std::int64_t)>;
    using FunTwoInt = Delegate<void(int, int)>;
    /// A number and a format to a display text.
    using FunNumFormat = Delegate<std::string(std::int64_t, const std::string&)>;

    /// These may be called also when `fCallback` is empty.
    static Action CreateActionVoid(FunVoid fCallback);
    static FunObject CreateAction(FunObject fCallback);
    static FunVoid CreateClosuresForOneCall(FunVoid fCallback);
    static void Call(const FunVoid& fCallback);

    /// Binds copies of the arguments.
    static FunVoid CreateClosures(auto o, auto fCallback) {
        return [=]() mutable { fCallback(o); };
    }
    static FunVoid CreateClosures(auto p1, auto p2, auto fCallback) {
        return [=]() mutable { fCallback(p1, p2); };
    }

    /// Logs what leaves `action`, an empty one included, and hands its message to `errorcall`, which is not guarded.
    static void CallActionWithTryCatch(const Action& action, const FunString& errorcall = nullptr);

    template <class Param>
    static void CallActionWithTryCatch(const Delegate<void(Param)>& action, const std::remove_cvref_t<Param>& param,
                                       const FunString& errorcall = nullptr) {
        try {
            action(param);
        } catch (...) {
            ReportFailure(" param:" + ToText(param), errorcall);
        }
    }

private:
    static void ReportFailure(const std::string& argumentText, const FunString& errorcall);
};

}  // namespace qz
