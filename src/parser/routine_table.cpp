// The functions behind the routine ids of the dictionary tables, one row
// per id in id order.
#include <array>

#include "parser/attribute_checks.h"
#include "parser/element_checks.h"
#include "parser/parse_routines.h"

namespace quarv {
namespace {

constexpr ParseFunction kParseFunctions[] = {
    nullptr,       parseHtml,  parseHead,     parseTitle,    parseScript,   parseBody,
    parseFrameSet, parseNoFrames, parseBlock, parseInline,   parseEmpty,    parseList,
    parseDefList,  parsePre,   parseText,     parseForeign,  parseTable,    parseColGroup,
    parseRowGroup, parseRow,   parseSelect,   parseOptGroup,
};
static_assert(std::size(kParseFunctions) == std::size_t(ParseRoutine::OptGroup) + 1);

constexpr CheckFunction kCheckFunctions[] = {
    nullptr,   checkArea, checkCaption, checkForm,   checkHtml,  checkImg,
    checkLink, checkMeta, checkScript,  checkStyle,  checkTable,
};
static_assert(std::size(kCheckFunctions) == std::size_t(CheckRoutine::Table) + 1);

constexpr AttributeCheckFunction kAttributeChecks[] = {
    nullptr,     checkUri,   checkOptionalUri, checkColor, checkBool,  checkNumber,
    checkLength, checkLang,  checkScriptAttribute, checkAlign, checkValign, checkClear,
    checkDir,    checkId,    checkName,        checkMethod, checkScope, checkScrolling,
    checkShape,  checkTarget, checkType,       checkValueType,
};
static_assert(std::size(kAttributeChecks) == std::size_t(AttributeChecker::ValueType) + 1);

}  // namespace

ParseFunction parseFunctionFor(ParseRoutine routine) {
  const auto index = std::size_t(routine);
  return index < std::size(kParseFunctions) ? kParseFunctions[index] : nullptr;
}

CheckFunction checkFunctionFor(CheckRoutine routine) {
  const auto index = std::size_t(routine);
  return index < std::size(kCheckFunctions) ? kCheckFunctions[index] : nullptr;
}

AttributeCheckFunction attributeCheckFor(AttributeChecker checker) {
  const auto index = std::size_t(checker);
  return index < std::size(kAttributeChecks) ? kAttributeChecks[index] : nullptr;
}

}  // namespace quarv
