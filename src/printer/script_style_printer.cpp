// Script and style elements: content copied as it stands, re-indented, and
// in XHTML output wrapped in a CDATA section hidden behind the language's
// own comment delimiters.
#include <string_view>

#include "base/string_helpers.h"
#include "lexer/node_ops.h"
#include "printer/html_layout.h"
#include "printer/line_buffer.h"
#include "printer/node_printers.h"
#include "printer/print_settings.h"
#include "printer/text_source.h"
#include "printer/xml_fragment.h"

namespace quarv {
namespace {

using namespace PrintModeBit;

// A default-constructed value has both delimiters empty, and the marker is then written bare.
struct CommentDelimiters {
  std::string_view type;  // the type attribute's value, compared without regard to case
  std::string_view start;
  std::string_view end;
};

// The order counts: printScriptStyle takes entry 0 for HTML5 scripts and entry 1 for untyped HTML5
// styles by index.
constexpr CommentDelimiters kScriptCommentDelimiters[] = {
    {"text/javascript", "//", ""},
    {"text/css", "/*", "*/"},
    {"text/vbscript", "'", ""},
};

// The MIME types HTML5 takes for JavaScript, and module scripts.
constexpr std::string_view kJavaScriptTypes[] = {"",
                                                 "module",
                                                 "application/ecmascript",
                                                 "application/javascript",
                                                 "application/x-ecmascript",
                                                 "application/x-javascript",
                                                 "text/ecmascript",
                                                 "text/javascript",
                                                 "text/javascript1.0",
                                                 "text/javascript1.1",
                                                 "text/javascript1.2",
                                                 "text/javascript1.3",
                                                 "text/javascript1.4",
                                                 "text/javascript1.5",
                                                 "text/jscript",
                                                 "text/livescript",
                                                 "text/x-ecmascript",
                                                 "text/x-javascript"};

bool isHtml5JavaScript(const Node* node) {
  const NodeAttribute* type = findAttribute(node, AttributeId::Type);
  if (!type || !type->value) return true;
  // The whole value has to match, so "text/javascript; charset=utf-8" is none of these and the
  // script counts as a data block.
  for (std::string_view known : kJavaScriptTypes)
    if (equalsNoCase(std::string_view(type->value), known)) return true;
  return false;
}

CommentDelimiters scriptCommentDelimiters(const Node* node) {
  if (const NodeAttribute* type = findAttribute(node, AttributeId::Type); type && type->value) {
    for (const CommentDelimiters& delimiters : kScriptCommentDelimiters)
      if (equalsNoCase(std::string_view(type->value), delimiters.type)) return delimiters;
  }
  return {};
}

void appendHiddenMarker(PrettyPrinter& printer, uint32_t indent,
                        const CommentDelimiters& delimiters, std::string_view marker) {
  const uint32_t savedWrap = printer.settings.wrap;
  setPrintWrap(printer, kWrapOff);
  appendText(printer, delimiters.start);
  appendText(printer, marker);
  appendText(printer, delimiters.end);
  // The line ends before any content follows: text after a "//" marker on the same line would
  // belong to the comment.
  endLineIfAny(printer, indent);
  setPrintWrap(printer, savedWrap);
}

}  // namespace

void printScriptStyle(PrettyPrinter& printer, PrintMode mode, uint32_t indent, Node* node) {
  const PrintSettings& settings = printer.settings;
  if (printer.openHeads > 0) endLine(printer, indent);
  printTag(printer, mode, indent, node);
  endLine(printer, 0);

  const bool hasContent = node->firstChild != nullptr;
  bool wrapsInCData = settings.outputXhtml && hasContent;
  const bool html5 = (printer.lexer && printer.lexer->isHtml5);
  // HTML5: template content is inert markup and data blocks are no script,
  // so neither takes the wrapper.
  if (html5 &&
      (nodeIs(node, TagId::Template) || (nodeIs(node, TagId::Script) && !isHtml5JavaScript(node))))
    wrapsInCData = false;
  // In XHTML, template markup that would not read as XML, and a data block
  // (which is text) holding markup characters, are kept as character data,
  // which reads back the same (a "]]>" in it could not be).
  const bool dataBlock = html5 && nodeIs(node, TagId::Script) && !isHtml5JavaScript(node);
  // Replaces the decision above, so a template or data block can get the wrapper after all. It
  // needs a single text child, as only that text is examined. The data block {"a":1} has no markup
  // character and stays bare; {"a":"<b>"} is wrapped.
  if (html5 && settings.outputXhtml && (dataBlock || nodeIs(node, TagId::Template)) &&
      nodeIsText(node->firstChild) && !node->firstChild->next) {
    const std::string_view content = nodeText(printer, node->firstChild);
    const bool markup = dataBlock ? content.find_first_of("<&") != std::string_view::npos
                                  : !isWellFormedXmlFragment(content);
    wrapsInCData = markup && content.find("]]>") == std::string_view::npos;
  }
  bool cdataPresent = false;
  CommentDelimiters delimiters;
  if (wrapsInCData) {
    delimiters = scriptCommentDelimiters(node);
    // An HTML5 script is hidden with "//" whatever its type says. The data block's reset must come
    // after this, since a data block is a script element too and comment signs would become part
    // of its data.
    if (html5 && nodeIs(node, TagId::Script)) delimiters = kScriptCommentDelimiters[0];
    if (dataBlock) delimiters = {};
    if (html5 && nodeIs(node, TagId::Style) && !findAttribute(node, AttributeId::Type))
      delimiters = kScriptCommentDelimiters[1];
    const Node* first = node->firstChild;
    // Only the first child is searched. A section already there suppresses both markers, as CDATA
    // sections do not nest: the first "]]>" would end the outer one.
    cdataPresent =
        nodeIsText(first) && nodeText(printer, first).find("<![CDATA[") != std::string_view::npos;
    if (!cdataPresent) appendHiddenMarker(printer, indent, delimiters, "<![CDATA[");
  }

  // Stays negative unless the last child is text ending in a newline and optional blanks. "a();\n
  // " gives 2: its newline has already ended the line. "a();" gives -1, so the line is ended
  // before the end tag.
  int lastBlanks = -1;
  for (Node* child = node->firstChild; child; child = child->next) {
    // Literal is the bit that makes printText replace up to indent leading blanks of a line with
    // the printer's own; Preformatted stops printTag from breaking after nested start tags.
    printTree(printer, mode | Preformatted | NoBreak | Literal, indent, child);
    if (!child->next) lastBlanks = trailingBlanksAfterNewline(printer, child);
  }
  if (!hasContent || lastBlanks < 0) endLineIfAny(printer, indent);
  if (wrapsInCData && !cdataPresent) appendHiddenMarker(printer, indent, delimiters, "]]>");

  // The content may have left another indentation on the line being composed; the end tag goes at
  // the element's own.
  if (hasContent) printer.indent[0].spaces = int32_t(indent);
  printEndTag(printer, node);
  if (settings.indentMode == AutoBool::No && node->next && !nodeIsInline(node) && !nodeIsText(node))
    endLine(printer, indent);
}

}  // namespace quarv
