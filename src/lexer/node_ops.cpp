/*
 * Builds, edits, searches and frees the nodes and attributes of the document tree, with memory
 * from the tree's arena. Makers start from positionedNode, and those that set an element entry
 * then call noteEntry, which keeps the tree's notes in step. Text is held as start and end offsets
 * into the tree's shared buffer, while names may be shared with the dictionary tables. Freeing
 * clears the side records of a node before its memory goes back to the arena.
 */
#include "lexer/node_ops.h"

#include <cstring>
#include <string_view>
#include <vector>

#include "base/string_helpers.h"
#include "config/option_store.h"
#include "dictionaries/attribute_dictionary.h"
#include "dictionaries/tag_dictionary.h"
#include "dictionaries/tag_table.h"
#include "lexer/held_tags.h"
#include "lexer/lexer.h"

namespace quarv {
namespace {

NodeArena& arenaOf(Lexer* lexer) {
  return lexer->tree->nodes;
}

// After the node got its entry.
void noteEntry(Lexer* lexer, Node* node) {
  if (isPreformatted(node->tagDef)) ++lexer->tree->preElements;
  // Reads both tagDef and implicit, so callers set these first; a node without an entry is not
  // noted.
  noteTagDef(lexer->tree, node);
}

// A zero-filled node at the lexer's token position.
Node* positionedNode(Lexer* lexer) {
  Node* node = arenaOf(lexer).newNode();
  node->line = lexer->line;
  setNodeColumn(lexer->tree, node, uint32_t(lexer->column));
  return node;
}

Node* textNodeOver(Lexer* lexer, uint32_t start, uint32_t end) {
  Node* node = newNode(lexer);
  node->textStart = start;
  node->textEnd = end;
  return node;
}

// Picks the elements whose id or name attribute makes freeAttributes drop an anchor.
bool bearsAnchors(const Node* node) {
  for (TagId id :
       {TagId::A, TagId::Applet, TagId::Form, TagId::Frame, TagId::Iframe, TagId::Img, TagId::Map})
    if (nodeIs(node, id)) return true;
  return false;
}

bool hasModelBit(const TagDef* tag, ContentModel bits) {
  return tag && (tag->model & bits);
}

Node* firstChildIs(const Node* parent, TagId id) {
  if (!parent) return nullptr;
  for (Node* child = parent->firstChild; child; child = child->next)
    if (nodeIs(child, id)) return child;
  return nullptr;
}

}  // namespace

char* copyDocumentString(Lexer* lexer, const char* text) {
  return text ? arenaOf(lexer).copyString(text) : nullptr;
}

char* copyDocumentText(Lexer* lexer, std::string_view text) {
  // Without a NUL, find gives npos and substr keeps the whole text; five characters with a NUL in
  // third place are cut to the first two.
  return arenaOf(lexer).copyString(text.substr(0, text.find('\0')));
}

namespace {

// Copies only when it finds a capital from A to Z: "Div" gives a new "div", while "div" comes back
// as the same pointer and costs no memory.
const char* lowerCaseName(Lexer* lexer, const char* name) {
  if (!name) return name;
  const char* upper = name;
  while (*upper && !(*upper >= 'A' && *upper <= 'Z')) ++upper;
  return *upper ? toLowerInPlace(arenaOf(lexer).copyString(name)) : name;
}

}  // namespace

void lowerElementName(Lexer* lexer, Node* node) {
  node->elementName = lowerCaseName(lexer, node->elementName);
}

void lowerAttributeName(Lexer* lexer, NodeAttribute* attribute) {
  attribute->name = lowerCaseName(lexer, attribute->name);
}

Node* newNode(Lexer* lexer) {
  Node* node = positionedNode(lexer);
  node->kind = NodeKind::Text;
  return node;
}

Node* newTokenTextNode(Lexer* lexer) {
  return textNodeOver(lexer, lexer->textStart, lexer->textEnd);
}

Node* newTokenNode(Lexer* lexer, NodeKind kind) {
  Node* node = positionedNode(lexer);
  node->kind = kind;
  node->textStart = lexer->textStart;
  node->textEnd = lexer->textEnd;
  return node;
}

Node* newTagToken(Lexer* lexer, NodeKind kind) {
  Node* node = positionedNode(lexer);
  node->kind = kind;
  // The name goes into elementName, so a tag's own text range is empty and sits at the token's
  // start.
  node->textStart = node->textEnd = lexer->textStart;
  if (lexer->textEnd > lexer->textStart) {
    // The name is looked up where it lies in the text; a name the tag table
    // spells the same way is not copied.
    const std::string_view name(lexer->tree->text.data() + lexer->textStart,
                                lexer->textEnd - lexer->textStart);
    // The name still points into the text buffer here, so nothing may be appended to that buffer
    // until the name has been looked up and copied.
    const bool xml = lexer->settings.inputXml;
    node->tagDef = tagDefFor(lexer->tags, name, xml, lexer->inForeign);
    // A looked-up entry is spelt as the name; the XML and foreign entries
    // have no name.
    const bool spelt = node->tagDef && !xml && !lexer->inForeign;
    node->elementName = spelt ? node->tagDef->name : arenaOf(lexer).copyString(name);
  } else {
    assignTagDef(lexer->tags, node, lexer->settings.inputXml, lexer->inForeign);
  }
  noteEntry(lexer, node);
  return node;
}

Node* newLineNode(Lexer* lexer) {
  // Read before the append, so that the range covers just the new byte: with 40 bytes in the
  // buffer, the node gets 40 to 41.
  const uint32_t start = lexer->tree->textSize();
  appendLexerByte(lexer, '\n');
  return textNodeOver(lexer, start, lexer->tree->textSize());
}

Node* newLiteralTextNode(Lexer* lexer, const char* text) {
  const uint32_t start = lexer->tree->textSize();
  // A null text appends nothing and leaves the node with an empty range.
  appendLiteral(lexer, text);
  return textNodeOver(lexer, start, lexer->tree->textSize());
}

void appendLiteral(Lexer* lexer, const char* text) {
  if (text) lexer->tree->text.append(text);
}

Node* inferElement(Lexer* lexer, TagId id) {
  Node* node = positionedNode(lexer);
  node->kind = NodeKind::StartTag;
  // Has to come before noteEntry, which records the id as inferred only if the mark is already
  // set.
  node->implicit = true;
  node->tagDef = tagForId(lexer->tags, id);
  if (node->tagDef) node->elementName = node->tagDef->name;
  noteEntry(lexer, node);
  node->textStart = lexer->textStart;
  node->textEnd = lexer->textEnd;
  return node;
}

// Copies the node without its children or siblings. The parent pointer is taken over, but the
// parent's child list is not changed, so linking the clone is left to the caller. A null source
// gives a blank node.
Node* cloneNode(Lexer* lexer, const Node* source) {
  Node* node = positionedNode(lexer);
  // The clone does not take the source's text range; it gets an empty one at the end of the
  // buffer.
  node->textStart = node->textEnd = lexer->tree->textSize();
  if (source) {
    node->parent = source->parent;
    node->kind = source->kind;
    node->closed = source->closed;
    node->implicit = source->implicit;
    node->tagDef = source->tagDef;
    node->elementName = source->elementName;
    node->attributes = duplicateAttributes(lexer, source->attributes);
    noteEntry(lexer, node);
  }
  return node;
}

NodeAttribute* newAttribute(Lexer* lexer) {
  return arenaOf(lexer).newAttribute();
}

NodeAttribute* makeAttribute(Lexer* lexer, const char* name, const char* value, int32_t delimiter) {
  NodeAttribute* attribute = newAttribute(lexer);
  // A null name is allowed: both the entry and the name then stay null.
  attribute->attrDef = name ? lookupAttribute(lexer->attributes, name) : nullptr;
  // A name the dictionary knows is spelt exactly as its entry: no copy.
  attribute->name = attribute->attrDef ? attribute->attrDef->name : copyDocumentString(lexer, name);
  attribute->value = copyDocumentString(lexer, value);
  attribute->delimiter = char(delimiter);
  return attribute;
}

NodeAttribute* addAttribute(Lexer* lexer, Node* node, const char* name, const char* value) {
  NodeAttribute* attribute = makeAttribute(lexer, name, value, '"');
  appendAttribute(node, attribute);
  return attribute;
}

// An existing attribute keeps its place, entry and delimiter, and only its value is replaced. The
// name is matched with case, so "ID" does not find "id" and is added as a second attribute.
NodeAttribute* setAttribute(Lexer* lexer, Node* node, const char* name, const char* value) {
  if (NodeAttribute* attribute = findAttributeByName(node, name)) {
    attribute->value = copyDocumentString(lexer, value);
    return attribute;
  }
  return addAttribute(lexer, node, name, value);
}

// Walks the links rather than the attributes, so an empty list needs no special case: the first
// link is the node's own field. The attribute's next pointer is kept, so a chain passed in is
// appended whole.
void appendAttribute(Node* node, NodeAttribute* attribute) {
  NodeAttribute** tail = &node->attributes;
  while (*tail) tail = &(*tail)->next;
  *tail = attribute;
}

void prependAttribute(Node* node, NodeAttribute* attribute) {
  // Overwrites next, so only a single attribute may be passed; the rest of a chain would be cut
  // off.
  attribute->next = node->attributes;
  node->attributes = attribute;
}

// Attributes without a dictionary entry are passed over here; findAttributeByName can still find
// them.
NodeAttribute* findAttribute(const Node* node, AttributeId id) {
  if (!node) return nullptr;
  for (NodeAttribute* attribute = node->attributes; attribute; attribute = attribute->next)
    if (attribute->attrDef && attribute->attrDef->id == id) return attribute;
  return nullptr;
}

const char* attributeValue(const Node* node, AttributeId id) {
  const NodeAttribute* attribute = findAttribute(node, id);
  return attribute ? attribute->value : nullptr;
}

NodeAttribute* findAttributeByName(const Node* node, const char* name) {
  if (!node || !name) return nullptr;
  for (NodeAttribute* attribute = node->attributes; attribute; attribute = attribute->next)
    if (attribute->name && std::strcmp(attribute->name, name) == 0) return attribute;
  return nullptr;
}

NodeAttribute* duplicateAttributes(Lexer* lexer, const NodeAttribute* list) {
  NodeAttribute* copies = nullptr;
  // Pointing at the last link keeps the copies in the order of the source list.
  NodeAttribute** tail = &copies;
  for (const NodeAttribute* source = list; source; source = source->next) {
    NodeAttribute* copy = makeAttribute(lexer, source->name, source->value, source->delimiter);
    // The copy needs its own clone of the block, since freeAttribute frees the block with its
    // attribute and a shared one would be released twice. cloneNode in turn copies the block's
    // attributes through this function.
    if (const Node* block = attributeBlock(lexer->tree, source))
      setAttributeBlock(lexer->tree, copy, source->block, cloneNode(lexer, block));
    *tail = copy;
    tail = &copy->next;
  }
  return copies;
}

// Unlinks and frees the attribute only if it is found in this node's list; otherwise nothing
// happens. Unlike freeAttributes, it leaves anchors as they are.
void removeAttribute(Lexer* lexer, Node* node, NodeAttribute* attribute) {
  for (NodeAttribute** link = &node->attributes; *link; link = &(*link)->next) {
    if (*link == attribute) {
      *link = attribute->next;
      freeAttribute(lexer, attribute);
      return;
    }
  }
}

void freeAttribute(Lexer* lexer, NodeAttribute* attribute) {
  if (!attribute) return;
  if (Node* block = attributeBlock(lexer->tree, attribute)) {
    freeNode(lexer, block);
    forgetAttribute(lexer->tree, attribute);
  }
  arenaOf(lexer).releaseAttribute(attribute);
}

void freeAttributes(Lexer* lexer, Node* node) {
  if (!node->attributes) return;
  const bool anchors = bearsAnchors(node);
  // Each attribute leaves the list before it is freed, so the node never points at a released one.
  while (NodeAttribute* attribute = node->attributes) {
    node->attributes = attribute->next;
    if (anchors && attribute->name && attribute->attrDef &&
        (attribute->attrDef->id == AttributeId::Id || attribute->attrDef->id == AttributeId::Name))
      removeAnchor(lexer->attributes, node);
    freeAttribute(lexer, attribute);
  }
}

// Iterative so that neither long sibling chains nor deep nesting can exhaust
// the stack: each freed node hands its children and its next sibling on.
void freeNode(Lexer* lexer, Node* node) {
  // The node is not unlinked from its parent or previous sibling. The caller does that first, and
  // also clears next if the following siblings are to survive.
  if (!node) return;
  if (node->kind == NodeKind::Root) {
    // The root is emptied before its children are freed, so it never points at released nodes.
    Node* children = node->firstChild;
    node->firstChild = node->lastChild = nullptr;
    freeNode(lexer, children);
    return;
  }
  // Most nodes freed are single tokens: nothing under or after them.
  if (!node->firstChild && !node->next && !node->attributes) {
    forgetNode(lexer->tree, node);
    // Candidates are keyed by address, so one left behind could be mistaken for a later node in
    // the same memory.
    forgetFreedNode(lexer->tree, node);
    arenaOf(lexer).releaseNode(node);
    return;
  }
  // The tree's list of subtrees still to free is kept between calls, so that
  // freeing costs no allocation; a call made while freeing (a server block's
  // node, a root met on the way) works above the entries it found there.
  std::vector<Node*>& pending = lexer->tree->pendingFrees;
  // If the list already holds 3 entries, this call works until the size is back at 3 and leaves
  // those to the call that pushed them.
  const std::size_t below = pending.size();
  pending.push_back(node);
  while (pending.size() > below) {
    Node* current = pending.back();
    // Popped before the work starts, because pushes and nested calls below can grow the vector and
    // move its storage; current is a copy of the pointer.
    pending.pop_back();
    for (; current;) {
      // Saved now, since the node's memory may be gone by the end of this round.
      Node* next = current->next;
      if (current->kind == NodeKind::Root) {
        // Only empties the nested root, which keeps itself as at the top; the loop then goes on to
        // its sibling.
        freeNode(lexer, current);
      } else {
        // Runs while the node is still whole, since the anchor test needs its entry.
        freeAttributes(lexer, current);
        if (current->firstChild) pending.push_back(current->firstChild);
        forgetNode(lexer->tree, current);
        forgetFreedNode(lexer->tree, current);
        arenaOf(lexer).releaseNode(current);
      }
      current = next;
    }
  }
}

bool nodeIsEmptyElement(const Node* node) {
  return nodeHasModel(node, ContentModelBit::Empty);
}

int headingLevel(const Node* node) {
  static constexpr TagId kHeadings[] = {TagId::H1, TagId::H2, TagId::H3,
                                        TagId::H4, TagId::H5, TagId::H6};
  // The index is one less than the level: H3 is at index 2 and gives 3, which leaves 0 to mean no
  // heading.
  for (int level = 0; level < 6; ++level)
    if (nodeIs(node, kHeadings[level])) return level + 1;
  return 0;
}

bool nodeIsHeading(const Node* node) {
  return headingLevel(node) != 0;
}

// A start tag without an entry counts as a container, since nothing marks it as empty.
bool nodeIsContainerStartTag(const Node* node) {
  return node && node->kind == NodeKind::StartTag &&
         !hasModelBit(node->tagDef, ContentModelBit::Empty);
}

// Any ancestor whose model lacks the inline bit counts, including one without an entry. Elements
// that are both inline and block are passed over.
Node* nearestBlockAncestor(const Node* node) {
  if (!node) return nullptr;
  for (Node* ancestor = node->parent; ancestor; ancestor = ancestor->parent)
    if (!hasModelBit(ancestor->tagDef, ContentModelBit::Inline)) return ancestor;
  return nullptr;
}

Node* findDocType(const Node* root) {
  if (!root) return nullptr;
  for (Node* child = root->firstChild; child; child = child->next)
    if (child->kind == NodeKind::DocTypeDecl) return child;
  return nullptr;
}

Node* findXmlDecl(const Node* root) {
  if (!root) return nullptr;
  for (Node* child = root->firstChild; child; child = child->next)
    if (child->kind == NodeKind::XmlDeclaration) return child;
  return nullptr;
}

Node* findHtml(const Node* root) {
  return firstChildIs(root, TagId::Html);
}

Node* findHead(const Node* root) {
  // firstChildIs accepts a null parent, so a missing html element simply gives null here, and
  // findTitle relies on the same.
  return firstChildIs(findHtml(root), TagId::Head);
}

Node* findTitle(const Node* root) {
  return firstChildIs(findHead(root), TagId::Title);
}

Node* findBody(const Node* root) {
  const Node* html = findHtml(root);
  if (!html) return nullptr;
  Node* found = nullptr;
  for (Node* child = html->firstChild; child && !found; child = child->next)
    if (nodeIs(child, TagId::Body) || nodeIs(child, TagId::Frameset)) found = child;
  // Returns a body found directly under html, or null when there was neither; nodeIs answers false
  // for null.
  if (!nodeIs(found, TagId::Frameset)) return found;
  // In a frameset document the body is looked for inside the noframes child, and a missing
  // noframes gives null.
  return firstChildIs(firstChildIs(found, TagId::Noframes), TagId::Body);
}

}  // namespace quarv
