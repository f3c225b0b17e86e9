// A document for attribute check tests: elements made from the built-in
// tag entries with their attribute lists attached, and the reports captured
// as text instead of printed.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "config/option_store.h"
#include "dictionaries/attribute_lists.h"
#include "dictionaries/tag_table.h"
#include "document/document.h"
#include "lexer/lexer.h"
#include "lexer/node_ops.h"
#include "quarv/quarv.h"

namespace quarv::test {

using OptionSetting = std::pair<OptionId, uint32_t>;

class AttributeCheckDocument {
 public:
  AttributeCheckDocument() {
    doc = createDocument();
    setReportFilter(doc, capture);
    setLexer(doc, createLexer(doc));
    reports().clear();
  }
  ~AttributeCheckDocument() { releaseDocument(doc); }
  AttributeCheckDocument(const AttributeCheckDocument&) = delete;
  AttributeCheckDocument& operator=(const AttributeCheckDocument&) = delete;

  void set(const std::vector<OptionSetting>& options) {
    for (const auto& [id, value] : options) setOptionInt(doc, id, value);
    loadLexerSettings(doc->lexer.get());  // as a parse would, once its options are set
  }

  // A start tag of the element, whose entry carries the element's list.
  Node* element(TagId id) {
    Node* node = inferElement(doc->lexer.get(), id);
    TagDef& tag = tags_.emplace_back(*lookupTagById(id));
    if (!tag.attributeVersions) tag.attributeVersions = attributeListFor(uint32_t(id));
    node->tagDef = &tag;
    return node;
  }

  NodeAttribute* attribute(Node* element, const char* name, const char* value) {
    return addAttribute(doc->lexer.get(), element, name, value);
  }

  // "name=value" for each attribute, "name" for one without a value.
  static std::vector<std::string> attributesOf(const Node* element) {
    std::vector<std::string> list;
    for (const NodeAttribute* a = element->attributes; a; a = a->next) {
      std::string text = a->name ? a->name : "(server)";
      if (a->value) {
        text += '=';
        text += a->value;
      }
      list.push_back(text);
    }
    return list;
  }

  static std::vector<std::string>& reports() {
    static std::vector<std::string> texts;
    return texts;
  }

  Document* doc = nullptr;

 private:
  static bool capture(Document*, MessageLevel level, uint32_t, uint32_t, const char* text) {
    EXPECT_EQ(level, MessageLevel::Warning) << text;
    reports().push_back(text);
    return false;
  }

  std::deque<TagDef> tags_;  // entries must not move once nodes point at them
};

}  // namespace quarv::test
