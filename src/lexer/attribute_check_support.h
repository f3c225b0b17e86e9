// Steps that the attribute checkers share: the common reports, the case
// rule for values, word lists, and the questions they ask about the element
// and the document. Private to the checkers.
#pragma once

#include <initializer_list>
#include <string_view>

#include "base/ascii.h"
#include "base/reporter.h"
#include "base/string_helpers.h"
#include "config/option_store.h"
#include "dictionaries/content_model.h"
#include "dictionaries/tag_def.h"
#include "lexer/lexer.h"
#include "lexer/node_ops.h"
#include "tree/node.h"

namespace quarv::attribute_checks {

inline bool isXhtmlInput(const Lexer* lexer) {
  return lexer && lexer->isXhtml;
}

// HTML5 mode, whose value rules are those of the Living Standard.
inline bool isHtml5Document(const Lexer* lexer) {
  return lexer && lexer->isHtml5;
}

inline bool elementIs(const Node* element, TagId id) {
  return element && element->tagDef && element->tagDef->id == id;
}

inline bool elementHasModel(const Node* element, ContentModel bits) {
  return element && element->tagDef && (element->tagDef->model & bits) != 0;
}

inline void reportLacksValue(Lexer* lexer, Node* element, NodeAttribute* attribute) {
  reportAttributeProblem(lexer->reporter, element, attribute, MessageCode::MissingAttributeValue);
}

inline void reportInvalidValue(Lexer* lexer, Node* element, NodeAttribute* attribute) {
  reportAttributeProblem(lexer->reporter, element, attribute, MessageCode::BadAttributeValue);
}

// Replaces the value with a copy of `text` owned by the document.
inline void replaceValue(Lexer* lexer, NodeAttribute* attribute, std::string_view text) {
  const std::string copy(text);
  attribute->value = copyDocumentString(lexer, copy.c_str());
}

// Reports an upper-case letter in the value of an XHTML document, and folds
// the value to lower case there or when lower-literals asks for it.
inline void checkLowerCaseValue(Lexer* lexer, Node* element, NodeAttribute* attribute) {
  if (!attribute->value) return;
  bool hasUpper = false;
  for (const char* p = attribute->value; *p; ++p) hasUpper = hasUpper || isAsciiUpper(*p);
  if (!hasUpper) return;
  const bool xhtml = isXhtmlInput(lexer);
  if (xhtml)
    reportAttributeProblem(lexer->reporter, element, attribute,
                           MessageCode::AttributeValueNotLowerCase);
  if (xhtml || lexer->settings.lowerLiterals)
    toLowerInPlace(attribute->value);
}

// The value equals one of the words, ignoring ASCII case.
inline bool valueIsOneOf(const char* value, std::initializer_list<std::string_view> words) {
  if (!value) return false;
  for (std::string_view word : words) {
    if (equalsNoCase(value, word)) return true;
  }
  return false;
}

// The rule of the checkers with a fixed vocabulary: a value is required,
// folded as checkLowerCaseValue says, and must be one of the words.
inline bool checkEnumerated(Lexer* lexer, Node* element, NodeAttribute* attribute,
                            std::initializer_list<std::string_view> words) {
  if (!attribute->value) {
    reportLacksValue(lexer, element, attribute);
    return false;
  }
  checkLowerCaseValue(lexer, element, attribute);
  if (valueIsOneOf(attribute->value, words)) return true;
  reportInvalidValue(lexer, element, attribute);
  return false;
}

}  // namespace quarv::attribute_checks
