// Attributes of start tags: separators and break points between them, the
// alignment under indent-attributes, values with their delimiters and the
// breaks that long values may take.
#include <cstring>

#include "dictionaries/attribute_checks.h"
#include "dictionaries/attribute_dictionary.h"
#include "dictionaries/content_model.h"
#include "dictionaries/html5_tag_table.h"
#include "lexer/node_ops.h"
#include "parser/parser.h"
#include "printer/char_output.h"
#include "printer/html_layout.h"
#include "printer/line_buffer.h"
#include "printer/node_printers.h"
#include "printer/text_source.h"

namespace quarv {
namespace {

using namespace PrintModeBit;

bool isEventHandler(const AttributeDef* def) {
  return def && def->checker == &checkScriptAttribute;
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
  return value.starts_with("<%") || value.starts_with("<@") || value.starts_with("<?php");
}

}  // namespace

void printAttrValue(Document* doc, uint32_t indent, const char* value, int32_t delimiter,
                    bool wrappable, bool script) {
  PrettyPrinter& printer = doc->printer;
  const PrintSettings& settings = printer.settings;
  const std::string_view text = stringOrEmpty(value);
  PrintMode mode = AttrValue;
  if (!wrappable) mode |= Preformatted;
  // XML has no server code: there the "<" is escaped like any other.
  if (startsWithServerCode(text) && !settings.outputXml) mode |= Literal;
  if (delimiter == 0) delimiter = '"';

  appendChar(doc, '=');
  if (!(settings.outputXml && !settings.outputXhtml)) {
    markBreak(doc, indent);
    breakIfOverlong(doc, indent);
  }
  appendChar(doc, uint32_t(delimiter));
  if (value) {
    const int32_t valueStart = int32_t(printer.lineLength);
    printer.indent[printer.activeRecord].valueStart = valueStart;
    printer.indent[printer.activeRecord].literalStart = -1;
    int32_t literal = -1;
    const bool marksLiterals = script && settings.wrapScriptLiterals;
    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end) {
      const uint32_t c = nextCodePoint(p, end);
      if (wrappable && c == ' ') {
        markBreakInValue(doc, indent, valueStart, literal);
        if (printer.breakPoint != 0 && lineIsFull(printer)) breakValueLine(doc);
      }
      if (c == uint32_t(delimiter)) {
        appendText(doc, delimiter == '"' ? "&quot;" : "&#39;");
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
          appendText(doc, c == '"' ? "&quot;" : "&#39;");
        else
          appendChar(doc, c);
      } else if (c == '\t' || (settings.outputXml && (c == '\n' || c == '\r'))) {
        // Read back, a tab becomes spaces and in XML a newline or return a
        // space: as references they stay what they are.
        appendText(doc, c == '\t' ? "&#9;" : c == '\n' ? "&#10;" : "&#13;");
      } else if (c == '\n') {
        endLine(doc, literal >= 0 ? 0 : indent);
      } else if (c == '&') {
        printAmpersand(doc, p, end, mode);
      } else {
        printChar(doc, c, mode);
      }
    }
    printer.indent[printer.activeRecord].valueStart = -1;
    printer.indent[printer.activeRecord].literalStart = -1;
  }
  appendChar(doc, uint32_t(delimiter));
}

uint32_t attributeIndent(Document* doc, const Node* element) {
  const PrintSettings& settings = doc->printer.settings;
  if (!element->elementName) return settings.indentSpaces;
  const Node* container = element->parent ? element->parent : element;
  if (nodeIsInline(element) && indentsContent(doc, container)) {
    const Node* block = nearestBlockAncestor(element);
    if (!block) return settings.indentSpaces;
    return codePointLength(stringOrEmpty(block->elementName)) + 2;
  }
  // Under the first attribute, which follows "<", the name and a space.
  return codePointLength(element->elementName) + 2;
}

void printAttribute(Document* doc, uint32_t indent, Node* node, NodeAttribute* attribute) {
  PrettyPrinter& printer = doc->printer;
  const PrintSettings& settings = printer.settings;
  const uint32_t extra = settings.indentAttributes ? attributeIndent(doc, node) : 0;
  const bool first = node->attributes == attribute;
  if (settings.indentAttributes && nodeIsElement(node) && !first) {
    indent += extra;
    endLineIfAny(doc, indent);
  }
  breakIfOverlong(doc, indent);

  const AttributeDef* def = attribute->attrDef;
  const bool script = isEventHandler(def);
  const bool wrappable = isWrappable(settings, def);

  if (first) {
    if (printer.lineLength > 0) appendChar(doc, ' ');
  } else if (!markBreak(doc, indent)) {
    endLine(doc, indent + extra);
  } else if (printer.lineLength > 0) {
    appendChar(doc, ' ');
  }
  const bool foreign = isForeignRoot(node) || isForeignElement(node);
  appendName(doc, attribute->name, settings.uppercaseAttributes && !foreign);
  breakIfOverlong(doc, indent);

  const int32_t delimiter = attribute->delimiter;
  if (attribute->value) {
    printAttrValue(doc, indent, attribute->value, delimiter, wrappable, script);
  } else if (settings.outputXml) {
    // XML has no attributes without values: a boolean one takes its name.
    const char* value = isBoolAttribute(attribute) ? attribute->name : "";
    printAttrValue(doc, indent, value, delimiter, false, script);
  } else if (isBoolAttribute(attribute) || nodeHasModel(node, ContentModelBit::UserDefined) ||
             !node->tagDef || isCustomElement(node)) {
    markBreak(doc, indent);
  } else {
    printAttrValue(doc, indent, "", delimiter, wrappable, script);
  }
}

void printAttributes(Document* doc, uint32_t indent, Node* node) {
  const PrintSettings& settings = doc->printer.settings;
  if (settings.outputXml && settings.addXmlSpace && !findAttributeByName(node, "xml:space") &&
      preservesWhitespace(doc, node))
    addAttribute(doc, node, "xml:space", "preserve");
  for (NodeAttribute* attribute = node->attributes; attribute; attribute = attribute->next) {
    if (attribute->name) {
      printAttribute(doc, indent, node, attribute);
    } else if (attribute->asp) {
      appendChar(doc, ' ');
      printAspSection(doc, indent, attribute->asp);
    } else if (attribute->php) {
      appendChar(doc, ' ');
      printPhpSection(doc, indent, attribute->php);
    }
  }
}

}  // namespace quarv
