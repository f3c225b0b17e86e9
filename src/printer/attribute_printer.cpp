// Attributes of start tags: separators and break points between them, the
// alignment under indent-attributes, values with their delimiters and the
// breaks that long values may take.
#include <cstring>

#include "dictionaries/attribute_dictionary.h"
#include "dictionaries/content_model.h"
#include "dictionaries/html5_tag_table.h"
#include "lexer/attribute_checks.h"
#include "lexer/node_ops.h"
#include "parser/parser.h"
#include "printer/char_output.h"
#include "printer/html_layout.h"
#include "printer/line_buffer.h"
#include "printer/name_output.h"
#include "printer/node_printers.h"
#include "printer/text_source.h"

namespace quarv {
namespace {

using namespace PrintModeBit;

bool isEventHandler(const AttributeDef* def) {
  return def && def->checker == AttributeChecker::ScriptAttribute;
}

bool isWrappable(const PrintSettings& settings, const AttributeDef* def) {
  if (settings.outputXml || settings.outputXhtml || !def) return false;
  if (isEventHandler(def)) return settings.wrapScriptLiterals;
  if (def->id == AttributeId::Alt || def->id == AttributeId::Content ||
      def->id == AttributeId::Value)
    return false;
  return settings.wrapAttributes;
}

// Server code inside a value is written as it stands.
bool startsWithServerCode(std::string_view value) {
  if (value.empty() || value[0] != '<') return false;
  return value.starts_with("<%") || value.starts_with("<@") || value.starts_with("<?php");
}

}  // namespace

void printAttrValue(PrettyPrinter& printer, uint32_t indent, const char* value, int32_t delimiter,
                    bool wrappable, bool script) {
  const PrintSettings& settings = printer.settings;
  const std::string_view text = stringOrEmpty(value);
  PrintMode mode = AttrValue;
  if (!wrappable) mode |= Preformatted;
  // XML has no server code: there the "<" is escaped like any other.
  if (startsWithServerCode(text) && !settings.outputXml) mode |= Literal;
  if (delimiter == 0) delimiter = '"';

  appendChar(printer, '=');
  if (!(settings.outputXml && !settings.outputXhtml)) {
    markBreak(printer, indent);
    breakIfOverlong(printer, indent);
  }
  appendChar(printer, uint32_t(delimiter));
  if (value) {
    const int32_t valueStart = int32_t(printer.lineLength);
    printer.indent[printer.activeRecord].valueStart = valueStart;
    printer.indent[printer.activeRecord].literalStart = -1;
    int32_t literal = -1;
    const bool marksLiterals = script && settings.wrapScriptLiterals;
    const char* p = text.data();
    const char* end = p + text.size();
    // Plain ASCII, and spaces where the value never breaks, set no marks and
    // break no line, so a run of them goes at once.
    const bool runs = !isPlainAscii(uint32_t(delimiter)) && delimiter != ' ';
    const RunSpaces spaces = wrappable ? RunSpaces::Stop : RunSpaces::Keep;
    while (p < end) {
      if (runs && (isPlainAscii(static_cast<unsigned char>(*p)) ||
                   (*p == ' ' && spaces == RunSpaces::Keep))) {
        p = appendAsciiRun(printer, p, end, UINT64_MAX, spaces, end);
        continue;
      }
      const uint32_t c = nextCodePoint(p, end);
      if (wrappable && c == ' ') {
        markBreakInValue(printer, indent, valueStart, literal);
        if (printer.breakPoint != 0 && lineIsFull(printer)) breakValueLine(printer);
      }
      if (c == uint32_t(delimiter)) {
        appendText(printer, delimiter == '"' ? "&quot;" : "&#39;");
      } else if (c == '"' || c == '\'') {
        // The other quote opens or closes a string literal of the script; a
        // line broken inside one ends with a backslash.
        if (marksLiterals) {
          IndentRecord& active = printer.indent[printer.activeRecord];
          if (active.literalStart >= 0) {
            active.literalStart = literal = -1;
          } else {
            active.literalStart = literal = int32_t(printer.lineLength);
          }
        }
        if (settings.quoteMarks)
          appendText(printer, c == '"' ? "&quot;" : "&#39;");
        else
          appendChar(printer, c);
      } else if (c == '\t' || (settings.outputXml && (c == '\n' || c == '\r'))) {
        // Read back, a tab becomes spaces and in XML a newline or return a
        // space: as references they stay what they are.
        appendText(printer, c == '\t' ? "&#9;" : c == '\n' ? "&#10;" : "&#13;");
      } else if (c == '\n') {
        endLine(printer, literal >= 0 ? 0 : indent);
      } else if (c == '&') {
        printAmpersand(printer, p, end, mode);
      } else {
        printChar(printer, c, mode);
      }
    }
    printer.indent[printer.activeRecord].valueStart = -1;
    printer.indent[printer.activeRecord].literalStart = -1;
  }
  appendChar(printer, uint32_t(delimiter));
}

uint32_t attributeIndent(PrettyPrinter& printer, const Node* element) {
  const PrintSettings& settings = printer.settings;
  if (!element->elementName) return settings.indentSpaces;
  const Node* container = element->parent ? element->parent : element;
  if (nodeIsInline(element) && indentsContent(printer, container)) {
    const Node* block = nearestBlockAncestor(element);
    if (!block) return settings.indentSpaces;
    return codePointLength(stringOrEmpty(block->elementName)) + 2;
  }
  // Under the first attribute, which follows "<", the name and a space.
  return codePointLength(element->elementName) + 2;
}

void printAttribute(PrettyPrinter& printer, uint32_t indent, Node* node, NodeAttribute* attribute) {
  const PrintSettings& settings = printer.settings;
  const uint32_t extra = settings.indentAttributes ? attributeIndent(printer, node) : 0;
  const bool first = node->attributes == attribute;
  if (settings.indentAttributes && nodeIsElement(node) && !first) {
    indent += extra;
    endLineIfAny(printer, indent);
  }
  breakIfOverlong(printer, indent);

  const AttributeDef* def = attribute->attrDef;
  const bool script = isEventHandler(def);
  const bool wrappable = isWrappable(settings, def);

  if (first) {
    if (printer.lineLength > 0) appendChar(printer, ' ');
  } else if (!markBreak(printer, indent)) {
    endLine(printer, indent + extra);
  } else if (printer.lineLength > 0) {
    appendChar(printer, ' ');
  }
  appendAttributeName(
      printer, attribute,
      settings.uppercaseAttributes && !isForeignRoot(node) && !isForeignElement(node));
  breakIfOverlong(printer, indent);

  const int32_t delimiter = attribute->delimiter;
  if (attribute->value) {
    printAttrValue(printer, indent, attribute->value, delimiter, wrappable, script);
  } else if (settings.outputXml) {
    // XML has no attributes without values: a boolean one takes its name.
    const char* value = isBoolAttribute(attribute) ? attribute->name : "";
    printAttrValue(printer, indent, value, delimiter, false, script);
  } else if (isBoolAttribute(attribute) || nodeHasModel(node, ContentModelBit::UserDefined) ||
             !node->tagDef || isCustomElement(node)) {
    markBreak(printer, indent);
  } else {
    printAttrValue(printer, indent, "", delimiter, wrappable, script);
  }
}

void printAttributes(PrettyPrinter& printer, uint32_t indent, Node* node) {
  const PrintSettings& settings = printer.settings;
  if (settings.outputXml && settings.addXmlSpace && !findAttributeByName(node, "xml:space") &&
      preservesWhitespace(printer.lexer, node))
    addAttribute(printer.lexer, node, "xml:space", "preserve");
  for (NodeAttribute* attribute = node->attributes; attribute; attribute = attribute->next) {
    if (attribute->name) {
      printAttribute(printer, indent, node, attribute);
    } else if (Node* block = attributeBlock(printer.tree, attribute)) {
      appendChar(printer, ' ');
      if (attribute->block == ServerBlock::Asp)
        printAspSection(printer, indent, block);
      else
        printPhpSection(printer, indent, block);
    }
  }
}

}  // namespace quarv
