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

struct PrettyPrinter;
struct Node;
struct NodeAttribute;

// Names: element names under uppercase-tags and attribute names under
// uppercase-attributes get upper-case ASCII letters.
void appendName(PrettyPrinter& printer, const char* name, bool upperCase);
// UTF-8 text appended as it stands, without escapes.
void appendUtf8(PrettyPrinter& printer, std::string_view text);

void printText(PrettyPrinter& printer, PrintMode mode, uint32_t indent, const Node* node);
// The number of blanks after the last newline of a Text node's text, which
// script and style printing trims; -1 when the text does not end that way.
int trailingBlanksAfterNewline(const PrettyPrinter& printer, const Node* node);

void printAttrValue(PrettyPrinter& printer, uint32_t indent, const char* value, int32_t delimiter,
                    bool wrappable, bool script);
void printAttribute(PrettyPrinter& printer, uint32_t indent, Node* node, NodeAttribute* attribute);
void printAttributes(PrettyPrinter& printer, uint32_t indent, Node* node);
// How far attributes after the first are indented under indent-attributes.
uint32_t attributeIndent(PrettyPrinter& printer, const Node* element);

void printTag(PrettyPrinter& printer, PrintMode mode, uint32_t indent, Node* node);
void printEndTag(PrettyPrinter& printer, const Node* node);
// True when the line may break after the node's start tag: it does not sit
// glued to preceding text.
bool followsSpace(PrettyPrinter& printer, const Node* node);

void printComment(PrettyPrinter& printer, uint32_t indent, const Node* node);
void printDocType(PrettyPrinter& printer, uint32_t indent, const Node* node);
// Declarations, instructions and sections, which both layouts print alike.
void printDeclarationOrSection(PrettyPrinter& printer, uint32_t indent, Node* node);
void printProcessingInstruction(PrettyPrinter& printer, uint32_t indent, const Node* node);
void printXmlDeclaration(PrettyPrinter& printer, uint32_t indent, Node* node);
void printAspSection(PrettyPrinter& printer, uint32_t indent, const Node* node);
void printJsteSection(PrettyPrinter& printer, uint32_t indent, const Node* node);
void printPhpSection(PrettyPrinter& printer, uint32_t indent, const Node* node);
void printCDataSection(PrettyPrinter& printer, uint32_t indent, const Node* node);
// The section alone, with no line ended before or after it: where it is
// character data, such a break would read back as text.
void printCDataInLine(PrettyPrinter& printer, uint32_t indent, const Node* node);
void printMarkedSection(PrettyPrinter& printer, uint32_t indent, const Node* node);

void printScriptStyle(PrettyPrinter& printer, PrintMode mode, uint32_t indent, Node* node);

}  // namespace quarv
