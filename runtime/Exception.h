#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace qz {

/// Base of everything that the project throws: a type name, a message and, when switched on, a call trace.
class Exception : public std::exception {
public:
    explicit Exception(std::string message = {});

    const char* what() const noexcept override { return message_.c_str(); }
    const std::string& Message() const { return message_; }
    virtual std::string_view TypeName() const { return "Exception"; }
    /// One line per caller; empty while traces are off.
    std::string Trace() const;

    /// Whether exceptions made from now on record their callers, on every thread. Off at first; any thread.
    static void CaptureTraces(bool on);

private:
    std::string message_;
    std::vector<void*> callers_;
};

/// Declares an exception class that adds only its name.
#define QZ_EXCEPTION(Name, Base)                     \
    class Name : public Base {                       \
    public:                                          \
        using Base::Base;                            \
        std::string_view TypeName() const override { \
            return #Name;                            \
        }                                            \
    };

QZ_EXCEPTION(ArgumentException, Exception)
QZ_EXCEPTION(ArgumentNullException, ArgumentException)
QZ_EXCEPTION(ArgumentOutOfRangeException, ArgumentException)
QZ_EXCEPTION(DivideByZeroException, Exception)
QZ_EXCEPTION(FormatException, Exception)
QZ_EXCEPTION(InvalidCastException, Exception)
QZ_EXCEPTION(InvalidDataException, Exception)
QZ_EXCEPTION(InvalidOperationException, Exception)
QZ_EXCEPTION(IOException, Exception)
QZ_EXCEPTION(EndOfStreamException, IOException)
QZ_EXCEPTION(FileNotFoundException, IOException)
QZ_EXCEPTION(KeyNotFoundException, Exception)
QZ_EXCEPTION(NotImplementedException, Exception)
QZ_EXCEPTION(NotSupportedException, Exception)
QZ_EXCEPTION(NullReferenceException, Exception)
QZ_EXCEPTION(OverflowException, Exception)

/// "TypeName: message".
std::string ExceptionText(const std::exception& error);
/// The recorded callers; empty for exceptions from elsewhere.
std::string ExceptionTrace(const std::exception& error);
/// The callers of this call, one per line, whether or not exceptions record theirs.
std::string CurrentTrace();

}  // namespace qz
