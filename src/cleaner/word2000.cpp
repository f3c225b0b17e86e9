// Word 2000 residue: Office attributes and classes, spans and fonts around
// every run of text, paragraph marks, and lists and code blocks written as
// styled paragraphs.
#include <cstring>
#include <string_view>

#include "base/string_helpers.h"
#include "cleaner/cleaner.h"
#include "cleaner/cleaner_context.h"
#include "cleaner/node_edits.h"
#include "cleaner/text_passes.h"
#include "config/option_store.h"
#include "lexer/character_classes.h"
#include "lexer/node_ops.h"
#include "parser/tree_ops.h"
#include "parser/tree_repairs.h"

namespace quarv {
namespace {

constexpr const char* kOfficeNamespace = "xmlns:o";

void cleanWordSiblings(Cleaner* cleaner, Node* node);

bool valueEqualsNoCase(const Node* node, AttributeId id, const char* text) {
  const char* value = attributeValue(node, id);
  return value && compareStringsNoCase(value, text) == 0;
}

bool valueContainsNoCase(const Node* node, AttributeId id, const char* text) {
  const char* value = attributeValue(node, id);
  return value && findSubstringNoCase(value, text);
}

bool isWordGenerator(const Node* meta) {
  return nodeIs(meta, TagId::Meta) && valueEqualsNoCase(meta, AttributeId::Name, "generator") &&
         valueContainsNoCase(meta, AttributeId::Content, "Microsoft");
}

bool beginsWith(const char* text, std::string_view prefix) {
  return text && std::string_view(text).substr(0, prefix.size()) == prefix;
}

bool isWordAttribute(const Node* element, const NodeAttribute* attribute) {
  if (beginsWith(attribute->name, "x:")) return true;
  if (!attribute->attrDef) return false;
  switch (attribute->attrDef->id) {
    case AttributeId::Class:
      return beginsWith(attribute->value, "Mso");
    case AttributeId::Style:
    case AttributeId::Lang:
      return true;
    case AttributeId::Height:
    case AttributeId::Width:
      return nodeIs(element, TagId::Td) || nodeIs(element, TagId::Th) || nodeIs(element, TagId::Tr);
    default:
      return false;
  }
}

// A class attribute without value is not Word's and stays.
void purgeWordAttributes(Cleaner* cleaner, Node* element) {
  NodeAttribute* attribute = element->attributes;
  while (attribute) {
    NodeAttribute* next = attribute->next;
    if (isWordAttribute(element, attribute)) removeAttribute(cleaner->lexer, element, attribute);
    attribute = next;
  }
}

// Cleans the element's content, puts it in the element's place and frees
// the element; returns the element's former next sibling.
Node* unwrapElement(Cleaner* cleaner, Node* element) {
  if (element->firstChild) cleanWordSiblings(cleaner, element->firstChild);
  Node* next = element->next;
  discardContainer(cleaner, element);
  return next;
}

bool hasNoMargins(const Node* node) {
  return nodeIs(node, TagId::P) && valueContainsNoCase(node, AttributeId::Style, "margin-top: 0") &&
         valueContainsNoCase(node, AttributeId::Style, "margin-bottom: 0");
}

bool holdsSingleSpace(const Cleaner* cleaner, const Node* element) {
  const Node* child = element->firstChild;
  if (!hasOneChild(element) || !nodeIsText(child)) return false;
  const std::string_view text = nodeText(cleaner, child);
  return text == " " || text == "\xC2\xA0";
}

bool isListParagraph(const Node* p) {
  return valueEqualsNoCase(p, AttributeId::Class, "MsoListBullet") ||
         valueEqualsNoCase(p, AttributeId::Class, "MsoListNumber") ||
         valueContainsNoCase(p, AttributeId::Style, "mso-list:");
}

bool isFileList(const Node* node) {
  return nodeIs(node, TagId::Link) && valueEqualsNoCase(node, AttributeId::Rel, "File-List");
}

bool isParagraphMark(const Node* node) {
  return nodeIsElement(node) && node->elementName && std::strcmp(node->elementName, "o:p") == 0;
}

// Paragraphs without top and bottom margins are lines of preformatted
// text: the first becomes a pre that gathers the ones that follow it.
// Returns the first sibling after the run.
Node* gatherPreformatted(Cleaner* cleaner, Node* p) {
  coerceElement(cleaner->lexer, p, TagId::Pre, false, true);
  purgeWordAttributes(cleaner, p);
  if (p->firstChild) cleanWordSiblings(cleaner, p->firstChild);
  while (hasNoMargins(p->next)) {
    Node* line = p->next;
    detachNode(line);
    appendChild(p, newLineNode(cleaner->lexer));
    appendChild(p, line);
    unwrapElement(cleaner, line);
  }
  return p->next;
}

// Items join a list only when nothing but white space lies between: content
// left between them (a pre made of plain lines, unwrapped text) must not
// end up after the items that followed it.
bool continuesList(const Cleaner* cleaner, const Node* list, const Node* p) {
  if (!list) return false;
  for (const Node* between = list->next; between != p; between = between->next) {
    if (!between || between->kind != NodeKind::Text) return false;
    for (uint32_t i = between->textStart; i < between->textEnd; ++i)
      if (!isWhite(static_cast<unsigned char>(cleaner->tree->text[i]))) return false;
  }
  return true;
}

// A list paragraph becomes an item of the current list, or of a new list
// of its kind before it. Returns the list the item went to.
Node* addListItem(Cleaner* cleaner, Node* p, Node* list) {
  const TagId type =
      valueEqualsNoCase(p, AttributeId::Class, "MsoListNumber") ? TagId::Ol : TagId::Ul;
  coerceElement(cleaner->lexer, p, TagId::Li, false, true);
  if (!nodeIs(list, type) || !continuesList(cleaner, list, p)) {
    list = newElement(cleaner, type);
    insertBefore(p, list);
  }
  purgeWordAttributes(cleaner, p);
  if (p->firstChild) cleanWordSiblings(cleaner, p->firstChild);
  detachNode(p);
  appendChild(list, p);
  return list;
}

// A Code paragraph becomes one line of the current pre, or of a new pre
// before it. Returns the pre.
Node* addCodeLine(Cleaner* cleaner, Node* p, Node* list) {
  Lexer* lexer = cleaner->lexer;
  Node* newline = newLineNode(lexer);
  nbspToSpace(lexer, p->firstChild);
  if (!nodeIs(list, TagId::Pre) || !continuesList(cleaner, list, p)) {
    list = newElement(cleaner, TagId::Pre);
    insertBefore(p, list);
  }
  detachNode(p);
  appendChild(list, p);
  unwrapElement(cleaner, p);
  appendChild(list, newline);
  return list;
}

// Over node and its following siblings. `list` is the ul, ol or pre that
// gathers consecutive converted paragraphs of this sibling list.
void cleanWordSiblings(Cleaner* cleaner, Node* node) {
  Node* list = nullptr;
  while (node) {
    if (nodeIs(node, TagId::Html)) {
      // Without the Office namespace only what precedes html is cleaned,
      // unless bare asks for everything.
      if (!findAttributeByName(node, kOfficeNamespace) &&
          !getOptionBool(cleaner->options, OptionId::Bare))
        return;
      freeAttributes(cleaner->lexer, node);
    }
    if (hasNoMargins(node)) {
      node = gatherPreformatted(cleaner, node);
      if (!node) return;
    }
    if (nodeHasModel(node, ContentModelBit::Block) && holdsSingleSpace(cleaner, node)) {
      node = unwrapElement(cleaner, node);
    } else if (nodeIs(node, TagId::Style) || nodeIs(node, TagId::Meta) ||
               node->kind == NodeKind::Comment || isFileList(node)) {
      node = discardNode(cleaner->lexer, node);
    } else if (nodeIs(node, TagId::Span) || nodeIs(node, TagId::Font)) {
      node = unwrapElement(cleaner, node);
    } else if (isParagraphMark(node)) {
      node = discardContainer(cleaner, node);
    } else if (nodeIs(node, TagId::P) && !node->firstChild) {
      node = trimEmptyElement(cleaner->lexer, node);
    } else if (nodeIs(node, TagId::P) && isListParagraph(node)) {
      // The walk goes on with the paragraph's former next sibling; the
      // items already in the list were cleaned when they joined it.
      Node* after = node->next;
      list = addListItem(cleaner, node, list);
      node = after;
    } else if (nodeIs(node, TagId::P) && valueEqualsNoCase(node, AttributeId::Class, "Code")) {
      Node* after = node->next;
      list = addCodeLine(cleaner, node, list);
      node = after;
    } else {
      list = nullptr;
      if (nodeIsElement(node)) purgeWordAttributes(cleaner, node);
      if (node->firstChild) cleanWordSiblings(cleaner, node->firstChild);
      node = node->next;
    }
  }
}

}  // namespace

bool isWord2000(const Cleaner* cleaner) {
  if (!cleaner) return false;
  const Node* html = findHtml(&cleaner->tree->root);
  if (findAttributeByName(html, kOfficeNamespace)) return true;
  const Node* head = findHead(&cleaner->tree->root);
  for (const Node* child = head ? head->firstChild : nullptr; child; child = child->next)
    if (isWordGenerator(child)) return true;
  return false;
}

void cleanWord2000(Cleaner* cleaner) {
  if (cleaner && cleaner->lexer) cleanWordSiblings(cleaner, cleaner->tree->root.firstChild);
}

}  // namespace quarv
