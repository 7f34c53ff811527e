// The failures an await can end with besides the work's own: cancellation, an object
// already disposed, a time-out. Each is its own type so callers can tell them apart from
// every other failure (and from each other) after an await.
#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace platform {

class OperationCanceledException : public std::runtime_error {
  public:
    explicit OperationCanceledException(const std::string& message = "The operation was canceled.")
        : std::runtime_error(message) {}
};

class ObjectDisposedException : public std::runtime_error {
  public:
    explicit ObjectDisposedException(const std::string& objectName)
        : std::runtime_error("Cannot access a disposed object: " + objectName),
          objectName_(objectName) {}
    const std::string& ObjectName() const { return objectName_; }

  private:
    std::string objectName_;
};

class TimeoutException : public std::runtime_error {
  public:
    explicit TimeoutException(const std::string& message = "The operation has timed out.")
        : std::runtime_error(message) {}
};

// "<demangled type>: <message>" of a captured failure, for logs.
std::string DescribeFailure(const std::exception_ptr& failure);
bool IsCancellation(const std::exception_ptr& failure);

}  // namespace platform
