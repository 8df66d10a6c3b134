// The program's exception family. Every error that ends a step is one of these, thrown with the
// source file and line where it was raised; the top-level handler shows text().
#pragma once

#include <string>

namespace kel {

class Exception {
public:
    Exception(std::string message, const char* source, int line, std::string detail = {});
    virtual ~Exception() = default;

    // "Exception : 'message'[ detail] in <source, compacted to 29 characters> line <n>"
    virtual std::string text() const;
    virtual const char* typeName() const { return ""; }

    const std::string& message() const { return message_; }
    const std::string& detail() const { return detail_; }
    const char* source() const { return source_; }
    int line() const { return line_; }

private:
    std::string message_;
    std::string detail_;
    const char* source_;
    int line_;
};

#define KEL_EXCEPTION_CLASS(Name)                                            \
    class Name : public Exception {                                          \
    public:                                                                  \
        using Exception::Exception;                                          \
        const char* typeName() const override { return #Name; }              \
    }

KEL_EXCEPTION_CLASS(NullException);
KEL_EXCEPTION_CLASS(ArgumentNullException);
KEL_EXCEPTION_CLASS(ArgumentException);

#undef KEL_EXCEPTION_CLASS

// The message is the system's text for an error number (errno), unless the thrower gives one.
class Win32Exception : public Exception {
public:
    using Exception::Exception;
    Win32Exception(int errorNumber, const char* source, int line);
    const char* typeName() const override { return "Win32Exception"; }
};

class IOException : public Exception {
public:
    using Exception::Exception;
    IOException(int errorNumber, const char* source, int line);
    const char* typeName() const override { return "IOException"; }
};

class OutOfMemoryException : public Exception {
public:
    OutOfMemoryException(const char* source, int line) : Exception("Out of memory!", source, line) {}
    const char* typeName() const override { return "OutOfMemoryException"; }
};

// Shortens a path to at most maxLength characters by putting "..." in its middle: the start and
// the last component are kept as far as they fit.
std::string compactPath(const std::string& path, std::size_t maxLength);

} // namespace kel

// Throws with this file's name and line: KEL_THROW(IOException, "path"), KEL_THROW(IOException, errno),
// KEL_THROW(OutOfMemoryException).
#define KEL_THROW(Type, ...) throw ::kel::Type(__VA_ARGS__ __VA_OPT__(,) __FILE_NAME__, __LINE__)
