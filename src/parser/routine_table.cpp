// The functions behind the parse and element-check ids of the tag tables, one
// row per id in id order.
#include <array>

#include "parser/element_checks.h"
#include "parser/parse_routines.h"

namespace quarv {
namespace {

constexpr ParseFunction kParseFunctions[] = {
    nullptr,       parseHtml,     parseHead,   parseTitle,    parseScript, parseBody,
    parseFrameSet, parseNoFrames, parseBlock,  parseInline,   parseEmpty,  parseList,
    parseDefList,  parsePre,      parseText,   parseForeign,  parseTable,  parseColGroup,
    parseRowGroup, parseRow,      parseSelect, parseOptGroup,
};
static_assert(std::size(kParseFunctions) == std::size_t(ParseRoutine::OptGroup) + 1);

constexpr CheckFunction kCheckFunctions[] = {
    nullptr,   checkArea, checkCaption, checkForm,  checkHtml,  checkImg,
    checkLink, checkMeta, checkScript,  checkStyle, checkTable,
};
static_assert(std::size(kCheckFunctions) == std::size_t(CheckRoutine::Table) + 1);

}  // namespace

ParseFunction parseFunctionFor(ParseRoutine routine) {
  const auto index = std::size_t(routine);
  return index < std::size(kParseFunctions) ? kParseFunctions[index] : nullptr;
}

CheckFunction checkFunctionFor(CheckRoutine routine) {
  const auto index = std::size_t(routine);
  return index < std::size(kCheckFunctions) ? kCheckFunctions[index] : nullptr;
}

}  // namespace quarv
