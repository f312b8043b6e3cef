#pragma once

#include <string>

#include "runtime/Reflection.h"

namespace qz::engine {

/// A Java method that nobody answers.
QZ_EXCEPTION(JavaException, Exception)

/// Stands in for the calls into the Java side of an Android phone: they are answered by registered handlers.
/// Any thread may call. In a class name "/" and "." are the same.
class JavaBridge {
public:
    using Handler = Delegate<Value(const ValueList& arguments)>;

    struct Call {
        /// With dots.
        std::string className;
        std::string method;
        ValueList arguments;
    };

    /// Replaces an earlier handler. An empty method name answers every method of the class that has none of its own.
    static void Register(std::string_view className, std::string_view method, Handler handler);
    /// Shown every call before it is answered, on the calling thread.
    static void SetRecorder(Delegate<void(const Call&)> recorder);

    template <class Result = void, class... Args>
    static Result CallStatic(std::string_view className, std::string_view method, const Args&... args) {
        [[maybe_unused]] const Value result = Invoke(className, method, {Value::Of(args)...});
        if constexpr (!std::is_void_v<Result>) return result.As<Result>();
    }
    static Value Invoke(std::string_view className, std::string_view method, ValueList arguments);
};

}  // namespace qz::engine
