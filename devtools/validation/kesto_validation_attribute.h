// The validation marks a member can carry; a member may carry several.
#pragma once

#include <optional>
#include <string>

#include "devtools/validation/validated_value.h"

namespace devtools {

class KestoValidationAttribute {
  public:
    virtual ~KestoValidationAttribute() = default;
    // iosOnly: the member matters on iOS only, so a platform pair needs only its iOS side.
    virtual bool IsValid(const ValidatedValue& value, bool iosOnly) const = 0;
    virtual std::string FormatErrorMessage(const std::string& name) const = 0;
};

class KestoRequiredAttribute : public KestoValidationAttribute {
  public:
    bool IsValid(const ValidatedValue& value, bool iosOnly) const override;
    std::string FormatErrorMessage(const std::string& name) const override;
};

class KestoRequiredEnvironmentAttribute : public KestoValidationAttribute {
  public:
    bool IsValid(const ValidatedValue& value, bool iosOnly) const override;
    std::string FormatErrorMessage(const std::string& name) const override;
};

// A non-empty text; for a platform pair both sides (only the iOS side of an iOS-only member).
class KestoRequiredStringAttribute : public KestoValidationAttribute {
  public:
    bool IsValid(const ValidatedValue& value, bool iosOnly) const override;
    std::string FormatErrorMessage(const std::string& name) const override;
};

class KestoRequiredIntAttribute : public KestoValidationAttribute {
  public:
    void SetMin(int value) { min = value; }
    void SetMax(int value) { max = value; }
    void SetCanBeZero(bool value) { canBeZero = value; }
    std::optional<int> Min() const { return min; }
    std::optional<int> Max() const { return max; }
    bool CanBeZero() const { return canBeZero; }

    bool IsValid(const ValidatedValue& value, bool iosOnly) const override;
    std::string FormatErrorMessage(const std::string& name) const override;

  private:
    std::optional<int> min;
    std::optional<int> max;
    bool canBeZero = false;
};

}  // namespace devtools
