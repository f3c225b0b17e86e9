// Word 2000 residue: Office attributes and classes, spans and fonts around
// every run of text, paragraph marks, and lists and code blocks written as
// styled paragraphs.
#include <cstring>
#include <string_view>

#include "base/string_helpers.h"
#include "cleaner/cleaner.h"
#include "cleaner/node_edits.h"
#include "cleaner/text_passes.h"
#include "document/document.h"
#include "lexer/character_classes.h"
#include "lexer/node_ops.h"
#include "parser/tree_ops.h"
#include "parser/tree_repairs.h"

namespace quarv {
namespace {

constexpr const char* kOfficeNamespace = "xmlns:o";

void cleanWordSiblings(Document* doc, Node* node);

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
void purgeWordAttributes(Document* doc, Node* element) {
  NodeAttribute* attribute = element->attributes;
  while (attribute) {
    NodeAttribute* next = attribute->next;
    if (isWordAttribute(element, attribute)) removeAttribute(doc, element, attribute);
    attribute = next;
  }
}

// Cleans the element's content, puts it in the element's place and frees
// the element; returns the element's former next sibling.
Node* unwrapElement(Document* doc, Node* element) {
  if (element->firstChild) cleanWordSiblings(doc, element->firstChild);
  Node* next = element->next;
  discardContainer(doc, element);
  return next;
}

bool hasNoMargins(const Node* node) {
  return nodeIs(node, TagId::P) && valueContainsNoCase(node, AttributeId::Style, "margin-top: 0") &&
         valueContainsNoCase(node, AttributeId::Style, "margin-bottom: 0");
}

bool holdsSingleSpace(const Document* doc, const Node* element) {
  const Node* child = element->firstChild;
  if (!hasOneChild(element) || !nodeIsText(child)) return false;
  const std::string_view text = nodeText(doc, child);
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
Node* gatherPreformatted(Document* doc, Node* p) {
  coerceElement(doc, p, TagId::Pre, false, true);
  purgeWordAttributes(doc, p);
  if (p->firstChild) cleanWordSiblings(doc, p->firstChild);
  while (hasNoMargins(p->next)) {
    Node* line = p->next;
    detachNode(line);
    appendChild(p, newLineNode(doc->lexer.get()));
    appendChild(p, line);
    unwrapElement(doc, line);
  }
  return p->next;
}

// Items join a list only when nothing but white space lies between: content
// left between them (a pre made of plain lines, unwrapped text) must not
// end up after the items that followed it.
bool continuesList(const Document* doc, const Node* list, const Node* p) {
  if (!list) return false;
  for (const Node* between = list->next; between != p; between = between->next) {
    if (!between || between->kind != NodeKind::Text) return false;
    for (uint32_t i = between->textStart; i < between->textEnd; ++i)
      if (!isWhite(static_cast<unsigned char>(doc->lexer->buffer[i]))) return false;
  }
  return true;
}

// A list paragraph becomes an item of the current list, or of a new list
// of its kind before it. Returns the list the item went to.
Node* addListItem(Document* doc, Node* p, Node* list) {
  const TagId type =
      valueEqualsNoCase(p, AttributeId::Class, "MsoListNumber") ? TagId::Ol : TagId::Ul;
  coerceElement(doc, p, TagId::Li, false, true);
  if (!nodeIs(list, type) || !continuesList(doc, list, p)) {
    list = newElement(doc, type);
    insertBefore(p, list);
  }
  purgeWordAttributes(doc, p);
  if (p->firstChild) cleanWordSiblings(doc, p->firstChild);
  detachNode(p);
  appendChild(list, p);
  return list;
}

// A Code paragraph becomes one line of the current pre, or of a new pre
// before it. Returns the pre.
Node* addCodeLine(Document* doc, Node* p, Node* list) {
  Lexer* lexer = doc->lexer.get();
  Node* newline = newLineNode(lexer);
  nbspToSpace(lexer, p->firstChild);
  if (!nodeIs(list, TagId::Pre) || !continuesList(doc, list, p)) {
    list = newElement(doc, TagId::Pre);
    insertBefore(p, list);
  }
  detachNode(p);
  appendChild(list, p);
  unwrapElement(doc, p);
  appendChild(list, newline);
  return list;
}

// Over node and its following siblings. `list` is the ul, ol or pre that
// gathers consecutive converted paragraphs of this sibling list.
void cleanWordSiblings(Document* doc, Node* node) {
  Node* list = nullptr;
  while (node) {
    if (nodeIs(node, TagId::Html)) {
      // Without the Office namespace only what precedes html is cleaned,
      // unless bare asks for everything.
      if (!findAttributeByName(node, kOfficeNamespace) && !getOptionBool(doc, OptionId::Bare))
        return;
      freeAttributes(doc, node);
    }
    if (hasNoMargins(node)) {
      node = gatherPreformatted(doc, node);
      if (!node) return;
    }
    if (nodeHasModel(node, ContentModelBit::Block) && holdsSingleSpace(doc, node)) {
      node = unwrapElement(doc, node);
    } else if (nodeIs(node, TagId::Style) || nodeIs(node, TagId::Meta) ||
               node->kind == NodeKind::Comment || isFileList(node)) {
      node = discardNode(doc, node);
    } else if (nodeIs(node, TagId::Span) || nodeIs(node, TagId::Font)) {
      node = unwrapElement(doc, node);
    } else if (isParagraphMark(node)) {
      node = discardContainer(doc, node);
    } else if (nodeIs(node, TagId::P) && !node->firstChild) {
      node = trimEmptyElement(doc, node);
    } else if (nodeIs(node, TagId::P) && isListParagraph(node)) {
      // The walk goes on with the paragraph's former next sibling; the
      // items already in the list were cleaned when they joined it.
      Node* after = node->next;
      list = addListItem(doc, node, list);
      node = after;
    } else if (nodeIs(node, TagId::P) && valueEqualsNoCase(node, AttributeId::Class, "Code")) {
      Node* after = node->next;
      list = addCodeLine(doc, node, list);
      node = after;
    } else {
      list = nullptr;
      if (nodeIsElement(node)) purgeWordAttributes(doc, node);
      if (node->firstChild) cleanWordSiblings(doc, node->firstChild);
      node = node->next;
    }
  }
}

}  // namespace

bool isWord2000(const Document* doc) {
  if (!doc) return false;
  const Node* html = findHtml(&doc->root);
  if (findAttributeByName(html, kOfficeNamespace)) return true;
  const Node* head = findHead(&doc->root);
  for (const Node* child = head ? head->firstChild : nullptr; child; child = child->next)
    if (isWordGenerator(child)) return true;
  return false;
}

void cleanWord2000(Document* doc) {
  if (doc && doc->lexer) cleanWordSiblings(doc, doc->root.firstChild);
}

}  // namespace quarv
