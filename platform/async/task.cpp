/*
 * Writes the error lines that the task templates need from ordinary code, so their headers need no
 * log include: one for a forgotten task's failure, one for a completion that came too late.
 */
#include "platform/async/task.h"

#include "platform/core/log.h"

namespace platform::detail {

void LogForgottenFailure(const std::exception_ptr& failure, const SourceLocation& where) {
    Log::Errorf("Unobserved failure of a forgotten task (forgotten at {}:{} in {}): {}",
                where.FileName(), where.Line(), where.FunctionName(), DescribeFailure(failure));
}

}  // namespace platform::detail

#include "platform/async/task_completion_source.h"

namespace platform::detail {

void LogRefusedCompletion(std::string_view what) {
    Log::Errorf("TaskCompletionSource.{} refused: the task has already completed", what);
}

}  // namespace platform::detail
