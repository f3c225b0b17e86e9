// The functions behind the checker ids of the attribute table, one row per
// id in id order.
#include <array>

#include "lexer/attribute_checks.h"

namespace quarv {
namespace {

constexpr AttributeCheckFunction kAttributeChecks[] = {
    nullptr,        checkUri,    checkOptionalUri,
    checkColor,     checkBool,   checkNumber,
    checkLength,    checkLang,   checkScriptAttribute,
    checkAlign,     checkValign, checkClear,
    checkDir,       checkId,     checkName,
    checkMethod,    checkScope,  checkScrolling,
    checkShape,     checkTarget, checkType,
    checkValueType,
};
static_assert(std::size(kAttributeChecks) == std::size_t(AttributeChecker::ValueType) + 1);

}  // namespace

AttributeCheckFunction attributeCheckFor(AttributeChecker checker) {
  const auto index = std::size_t(checker);
  return index < std::size(kAttributeChecks) ? kAttributeChecks[index] : nullptr;
}

}  // namespace quarv
