/*
 * Looks inside a captured exception by throwing it again and catching it by type, since an
 * exception_ptr gives no direct access to what it holds.
 */
#include "platform/async/task_exceptions.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace platform {
namespace {

std::string Demangle(const char* name) {
    int status = 0;
    // The demangler allocates its result with malloc, so std::free must release it.
    std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                               std::free);
    return status == 0 && out ? std::string(out.get()) : std::string(name);
}

}  // namespace

std::string DescribeFailure(const std::exception_ptr& failure) {
    if (!failure)
        return "no failure";
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        // typeid on the reference gives the thrown type, not std::exception: "std::runtime_error:
        // x".
        return Demangle(typeid(e).name()) + ": " + e.what();
    } catch (...) {
        // Works only inside a handler. A thrown int has no what(), so it reads "int: (no
        // message)".
        const std::type_info* t = abi::__cxa_current_exception_type();
        return (t ? Demangle(t->name()) : std::string("unknown exception")) + ": (no message)";
    }
}

bool IsCancellation(const std::exception_ptr& failure) {
    if (!failure)
        return false;
    try {
        std::rethrow_exception(failure);
    } catch (const OperationCanceledException&) {
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace platform
