// The main presentational pass: center, font, align attributes, single bold
// or italic children, indenting lists and nested divs become CSS
// declarations; under clean the declarations then become generated classes.
#include <string>

#include "base/ascii.h"
#include "cleaner/cleaner.h"
#include "cleaner/cleaner_context.h"
#include "cleaner/font_styles.h"
#include "cleaner/node_edits.h"
#include "config/option_store.h"
#include "lexer/node_ops.h"
#include "parser/style_rules.h"
#include "parser/tree_ops.h"
#include "parser/tree_repairs.h"

namespace quarv {
namespace {

constexpr std::size_t kAlignValueLimit = 115;

// The options the conversions consult, read once per pass.
struct Conversion {
  Cleaner* cleaner;
  bool dropFonts;
  AutoBool mergeDivs;
};

Node* cleanNode(Conversion& c, Node* node);
Node* cleanTree(Conversion& c, Node* node);

// Children before their parent. Each child's walk returns the node after
// which the siblings go on; nothing there ends the list.
void cleanChildren(Conversion& c, Node* node) {
  Node* child = node->firstChild;
  while (child) {
    Node* last = cleanTree(c, child);
    child = last ? last->next : nullptr;
  }
}

Node* cleanTree(Conversion& c, Node* node) {
  cleanChildren(c, node);
  return cleanNode(c, node);
}

bool isUlOrOl(const Node* node) {
  return nodeIs(node, TagId::Ul) || nodeIs(node, TagId::Ol);
}

// A list that only holds an inferred item indents its content.
bool singleItemListToDiv(Conversion& c, Node* node) {
  if (!(nodeIs(node, TagId::Dir) || isUlOrOl(node)) || !hasOneChild(node)) return false;
  const Node* item = node->firstChild;
  if (!nodeIs(item, TagId::Li) || !item->implicit) return false;
  retagElement(c.cleaner, node, TagId::Div);
  addStyleProperty(c.cleaner->lexer, node, "margin-left: 2em");
  stripOnlyChild(c.cleaner, node);
  return true;
}

// A list whose only item holds only a list of the same kind is replaced
// by that inner list. *next receives the node after which the walk goes on.
bool collapseNestedList(Conversion& c, Node* list, Node** next) {
  if (!isUlOrOl(list) || !hasOneChild(list)) return false;
  Node* item = list->firstChild;
  if (!hasOneChild(item)) return false;
  Node* inner = item->firstChild;
  if (!inner->tagDef || inner->tagDef != list->tagDef) return false;
  detachNode(inner);
  insertBefore(list, inner);
  discardNode(c.cleaner->lexer, list);
  *next = inner;
  Node* previous = inner->prev;
  if (!isUlOrOl(previous) || !nodeIsContainerStartTag(previous->lastChild)) return true;
  // It continues the list before it, as a nested list of its last item. The
  // walk goes on after that list, which is where the inner list stood.
  detachNode(inner);
  appendChild(previous->lastChild, inner);
  cleanNode(c, inner);
  *next = previous;
  return true;
}

// Removes an element that only carries presentation, keeping its content;
// returns the node the conversions go on with. A removed element without
// content leaves its next sibling there, which the walk has not reached
// yet: that sibling's content is cleaned first, as the walk would have.
Node* dropElement(Conversion& c, Node* node) {
  const bool hadContent = node->firstChild != nullptr;
  Node* next = discardContainer(c.cleaner, node);
  if (!hadContent && next) cleanChildren(c, next);
  return next;
}

// center becomes a div, or with drop-font-tags its content followed by a
// line break. The break is added as the last child first, so that it lands
// after the content or, without content, in the center's place.
bool centerToDiv(Conversion& c, Node* node, Node** next) {
  if (!nodeIs(node, TagId::Center)) return false;
  if (!c.dropFonts) {
    retagElement(c.cleaner, node, TagId::Div);
    addStyleProperty(c.cleaner->lexer, node, "text-align: center");
    *next = node;
    return true;
  }
  appendChild(node, newElement(c.cleaner, TagId::Br));
  *next = discardContainer(c.cleaner, node);
  return true;
}

bool isStyleOrClass(const NodeAttribute* attribute) {
  return attribute->attrDef && (attribute->attrDef->id == AttributeId::Style ||
                                attribute->attrDef->id == AttributeId::Class);
}

// Moves the inner div's attributes other than style and class to the outer
// one; an attribute of the same dictionary entry there is replaced in place.
void moveDivAttributes(Cleaner* cleaner, Node* inner, Node* outer) {
  NodeAttribute** link = &inner->attributes;
  while (NodeAttribute* attribute = *link) {
    if (isStyleOrClass(attribute)) {
      link = &attribute->next;
      continue;
    }
    *link = attribute->next;
    attribute->next = nullptr;
    NodeAttribute** target = &outer->attributes;
    if (attribute->attrDef)
      while (*target && (*target)->attrDef != attribute->attrDef) target = &(*target)->next;
    else
      while (*target) target = &(*target)->next;
    if (NodeAttribute* replaced = *target) {
      attribute->next = replaced->next;
      freeAttribute(cleaner->lexer, replaced);
    }
    *target = attribute;
  }
}

// A div whose only child is a div takes over the inner one.
bool mergeNestedDivs(Conversion& c, Node* node) {
  if (c.mergeDivs == AutoBool::No || !nodeIs(node, TagId::Div) || !hasOneChild(node)) return false;
  Node* inner = node->firstChild;
  if (!nodeIs(inner, TagId::Div)) return false;
  if (c.mergeDivs == AutoBool::Auto) {
    if (findAttribute(node, AttributeId::Id) && findAttribute(inner, AttributeId::Id)) return false;
    moveDivAttributes(c.cleaner, inner, node);
  }
  mergeStyles(c.cleaner->lexer, inner, node);
  stripOnlyChild(c.cleaner, node);
  return true;
}

bool takesBlockStyle(const Node* node) {
  return nodeHasModel(node, ContentModelBit::Block | ContentModelBit::ListItem |
                                ContentModelBit::DefListItem | ContentModelBit::TableContent) &&
         !nodeIs(node, TagId::Table) && !nodeIs(node, TagId::Tr) && !nodeIs(node, TagId::Li);
}

void alignToStyle(Cleaner* cleaner, Node* node) {
  NodeAttribute* align = findAttribute(node, AttributeId::Align);
  if (!align) return;
  if (align->value) {
    std::string text = "text-align: ";
    const char* value = align->value;
    for (std::size_t i = 0; i < kAlignValueLimit && value[i]; ++i)
      text += char(toLowerAscii(static_cast<unsigned char>(value[i])));
    addStyleProperty(cleaner->lexer, node, text.c_str());
  }
  removeAttribute(cleaner->lexer, node, align);
}

// Folds the only child into the node, which receives the declaration or,
// for a font child, the font's declarations.
void absorbOnlyChild(Cleaner* cleaner, Node* node, const char* declaration) {
  Node* child = node->firstChild;
  mergeStyles(cleaner->lexer, child, node);
  if (declaration)
    addStyleProperty(cleaner->lexer, node, declaration);
  else
    addFontStyles(cleaner, node, child);
  stripOnlyChild(cleaner, node);
}

// Block elements take the alignment and the style of an only b, i or
// font child. The alignment alone does not count as a conversion.
bool blockStyle(Conversion& c, Node* node) {
  if (!takesBlockStyle(node)) return false;
  if (!nodeIs(node, TagId::Caption)) alignToStyle(c.cleaner, node);
  if (!hasOneChild(node)) return false;
  const Node* child = node->firstChild;
  if (nodeIs(child, TagId::B))
    absorbOnlyChild(c.cleaner, node, "font-weight: bold");
  else if (nodeIs(child, TagId::I))
    absorbOnlyChild(c.cleaner, node, "font-style: italic");
  else if (nodeIs(child, TagId::Font))
    absorbOnlyChild(c.cleaner, node, nullptr);
  else
    return false;
  return true;
}

// Inline elements and cells take the style of an only font child.
bool inlineStyle(Conversion& c, Node* node) {
  if (nodeIs(node, TagId::Font) ||
      !nodeHasModel(node, ContentModelBit::Inline | ContentModelBit::Row) || !hasOneChild(node) ||
      !nodeIs(node->firstChild, TagId::Font))
    return false;
  absorbOnlyChild(c.cleaner, node, nullptr);
  return true;
}

void dropAttributesButStyle(Cleaner* cleaner, Node* node) {
  NodeAttribute* attribute = node->attributes;
  while (attribute) {
    NodeAttribute* next = attribute->next;
    if (!attribute->attrDef || attribute->attrDef->id != AttributeId::Style)
      removeAttribute(cleaner->lexer, node, attribute);
    attribute = next;
  }
}

// font goes, or becomes a span carrying its declarations. As the only
// child of an element that takes block style it stays for its parent to
// absorb.
bool fontToSpan(Conversion& c, Node* node, Node** next) {
  if (!nodeIs(node, TagId::Font)) return false;
  if (c.dropFonts) {
    *next = dropElement(c, node);
    return true;
  }
  const Node* parent = node->parent;
  if (parent && hasOneChild(parent) && takesBlockStyle(parent)) return false;
  addFontStyles(c.cleaner, node, node);
  dropAttributesButStyle(c.cleaner, node);
  retagElement(c.cleaner, node, TagId::Span);
  *next = node;
  return true;
}

// Tries the conversions in order on the node; after one applies they start
// again on the node it leaves in place. Returns the node after which the
// walk goes on.
Node* cleanNode(Conversion& c, Node* node) {
  Node* current = node;
  while (nodeIsElement(current)) {
    Node* next = current;
    if (singleItemListToDiv(c, current)) continue;
    if (collapseNestedList(c, current, &next)) return next;
    if (centerToDiv(c, current, &next)) {
      current = next;
      continue;
    }
    if (mergeNestedDivs(c, current) || blockStyle(c, current) || inlineStyle(c, current)) continue;
    if (fontToSpan(c, current, &next)) {
      current = next;
      continue;
    }
    break;
  }
  return current;
}

void stylesToClasses(Cleaner* cleaner, Node* node) {
  for (; node; node = node->next) {
    if (node->firstChild) stylesToClasses(cleaner, node->firstChild);
    if (nodeIsElement(node)) styleToClass(cleaner->lexer, node);
  }
}

}  // namespace

void cleanPresentation(Cleaner* cleaner) {
  if (!cleaner || !cleaner->lexer) return;
  Conversion c{cleaner, getOptionBool(cleaner->options, OptionId::DropFontTags),
               getOptionAutoBool(cleaner->options, OptionId::MergeDivs)};
  // The root itself is no element, so no conversion applies to it.
  cleanChildren(c, &cleaner->tree->root);
  if (!getOptionBool(cleaner->options, OptionId::Clean)) return;
  stylesToClasses(cleaner, cleaner->tree->root.firstChild);
  createStyleElement(cleaner);
}

}  // namespace quarv
