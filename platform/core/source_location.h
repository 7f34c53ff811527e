// SourceLocation: the file, line and function of a call site, taken as a default argument.
// std::source_location needs a builtin that clang 14 lacks with libstdc++ 12; these work in both.
#pragma once

#include <cstdint>

namespace platform {

class SourceLocation {
  public:
    static constexpr SourceLocation Current(const char* file = __builtin_FILE(),
                                            const char* function = __builtin_FUNCTION(),
                                            std::uint_least32_t line = __builtin_LINE()) noexcept {
        SourceLocation where;
        where.file_ = file;
        where.function_ = function;
        where.line_ = line;
        return where;
    }

    constexpr const char* FileName() const noexcept { return file_; }
    constexpr const char* FunctionName() const noexcept { return function_; }
    constexpr std::uint_least32_t Line() const noexcept { return line_; }

  private:
    const char* file_ = "";
    const char* function_ = "";
    std::uint_least32_t line_ = 0;
};

}  // namespace platform
