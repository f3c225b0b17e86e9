// The printers of single nodes: text, tags with their attributes, end tags,
// comments, the DOCTYPE, processing instructions, the XML declaration, the
// sections, and script and style elements. Each turns one node into
// characters on the line and decides the break points and line ends that
// belong to it; the tree walks decide the layout between nodes.
#pragma once

#include <cstdint>
#include <string_view>

#include "printer/print_mode.h"

namespace quarv {

struct Document;
struct Node;
struct NodeAttribute;

// Names: element names under uppercase-tags and attribute names under
// uppercase-attributes get upper-case ASCII letters.
void appendName(Document* doc, const char* name, bool upperCase);
// UTF-8 text appended as it stands, without escapes.
void appendUtf8(Document* doc, std::string_view text);

void printText(Document* doc, PrintMode mode, uint32_t indent, const Node* node);
// The number of blanks after the last newline of a Text node's text, which
// script and style printing trims; -1 when the text does not end that way.
int trailingBlanksAfterNewline(const Document* doc, const Node* node);

void printAttrValue(Document* doc, uint32_t indent, const char* value, int32_t delimiter,
                    bool wrappable, bool script);
void printAttribute(Document* doc, uint32_t indent, Node* node, NodeAttribute* attribute);
void printAttributes(Document* doc, uint32_t indent, Node* node);
// How far attributes after the first are indented under indent-attributes.
uint32_t attributeIndent(Document* doc, const Node* element);

void printTag(Document* doc, PrintMode mode, uint32_t indent, Node* node);
void printEndTag(Document* doc, const Node* node);
// True when the line may break after the node's start tag: it does not sit
// glued to preceding text.
bool followsSpace(Document* doc, const Node* node);

void printComment(Document* doc, uint32_t indent, const Node* node);
void printDocType(Document* doc, uint32_t indent, const Node* node);
// Declarations, instructions and sections, which both layouts print alike.
void printDeclarationOrSection(Document* doc, uint32_t indent, Node* node);
void printProcessingInstruction(Document* doc, uint32_t indent, const Node* node);
void printXmlDeclaration(Document* doc, uint32_t indent, Node* node);
void printAspSection(Document* doc, uint32_t indent, const Node* node);
void printJsteSection(Document* doc, uint32_t indent, const Node* node);
void printPhpSection(Document* doc, uint32_t indent, const Node* node);
void printCDataSection(Document* doc, uint32_t indent, const Node* node);
// The section alone, with no line ended before or after it: where it is
// character data, such a break would read back as text.
void printCDataInLine(Document* doc, uint32_t indent, const Node* node);
void printMarkedSection(Document* doc, uint32_t indent, const Node* node);

void printScriptStyle(Document* doc, PrintMode mode, uint32_t indent, Node* node);

}  // namespace quarv
