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
    /// A static field is read like a method of its name.
    template <class Result>
    static Result GetStatic(std::string_view className, std::string_view field) {
        return CallStatic<Result>(className, field);
    }
    static Value Invoke(std::string_view className, std::string_view method, ValueList arguments);

    /// A worker attaches itself to the Java side around its calls; the calls nest.
    static void AttachCurrentThread();
    static void DetachCurrentThread();
    static bool IsCurrentThreadAttached();
};

/// An object on the Java side. Its methods are answered by the handlers of its class.
struct JavaObject {
    QZ_STRUCT(JavaObject, "Engine.JavaObject")

    std::string className;

    template <class Result = void, class... Args>
    Result Call(std::string_view method, const Args&... args) const {
        return JavaBridge::CallStatic<Result>(className, method, args...);
    }
    std::string ToString() const { return className; }
    bool operator==(const JavaObject&) const = default;
};

/// The engine's own Java class, whose static field "currentActivity" is the running activity.
inline constexpr std::string_view kJavaPlayerClass = "com.qzframe.engine.Player";

}  // namespace qz::engine
