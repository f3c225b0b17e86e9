// The document entry of the HTML parser: what stands before the html
// element, the html element itself, and the passes over the finished tree.
#include "base/string_helpers.h"
#include "lexer/doctype.h"
#include "parser/document_passes.h"
#include "parser/element_checks.h"
#include "parser/foreign_leaves.h"
#include "parser/parser.h"
#include "parser/parser_internal.h"

namespace quarv {

using namespace parsing;

namespace {

constexpr const char* kXhtmlNamespace = "http://www.w3.org/1999/xhtml";

// An html start tag in the XHTML namespace makes the output XHTML.
void noticeXhtmlNamespace(Parser* parser, const Node* html) {
  const NodeAttribute* xmlns = findAttribute(html, AttributeId::Xmlns);
  if (!xmlns || !xmlns->value || !equalsNoCase(xmlns->value, kXhtmlNamespace)) return;
  // XHTML5 and polyglot files stay XHTML, but claim no XHTML 1.x version.
  if (!parser->lexer->isHtml5) parser->lexer->isXhtml = true;
  const bool toHtml = parser->settings.outputHtml;
  setOptionBool(parser->options, OptionId::OutputXhtml, !toHtml);
  setOptionBool(parser->options, OptionId::OutputXml, !toHtml);
  if (!toHtml) {
    setOptionBool(parser->options, OptionId::UppercaseTags, false);
    setOptionBool(parser->options, OptionId::UppercaseAttributes, false);
  }
}

void parseDocumentElement(Parser* parser, Node* html) {
  appendChild(&parser->tree->root, html);
  parseHtml(parser, html, LexerMode::SkipSpace);
}

}  // namespace

void parseDocument(Parser* parser) {
  Node* root = &parser->tree->root;
  const uint32_t html5 = parser->settings.html5;
  setHtml5Mode(parser->lexer, html5 == 1);
  while (Node* token = getToken(parser, LexerMode::SkipSpace)) {
    if (token->kind == NodeKind::XmlDeclaration) {
      if (findXmlDecl(root)) {
        discardToken(parser, nullptr, token);
        continue;
      }
      if (token->line != 1 || nodeColumn(parser->tree, token) != 1)
        reportTagWarning(parser->reporter, nullptr, token,
                         MessageCode::SpacePrecedingXmlDeclaration);
    }
    // Character data has no place outside the html element (nor before the
    // DOCTYPE): a CDATA section there is read as the html element's content.
    if (token->kind != NodeKind::CDataSection && insertMiscNode(root, token)) continue;
    if (token->kind == NodeKind::DocTypeDecl) {
      if (findDocType(root)) {
        discardToken(parser, nullptr, token);
        continue;
      }
      appendChild(root, token);
      // No element has been classified yet, so the mode can still begin.
      if (html5 == 2 && isHtml5Doctype(token)) setHtml5Mode(parser->lexer, true);
      continue;
    }
    if (isEndTag(token)) {
      discardToken(parser, nullptr, token);
      continue;
    }
    Node* html = token;
    if (nodeIs(token, TagId::Html) && nodeIsElement(token)) {
      openEmptyStructure(token);
      noticeXhtmlNamespace(parser, token);
    } else {
      ungetToken(parser);
      html = inferElement(parser->lexer, TagId::Html);
    }
    if (!findDocType(root))
      reportTagWarning(parser->reporter, nullptr, html, MessageCode::MissingDoctype);
    parseDocumentElement(parser, html);
    break;
  }
  if (!findHtml(root)) parseDocumentElement(parser, inferElement(parser->lexer, TagId::Html));

  if (!findTitle(root)) {
    Node* head = findHead(root);
    if (head) {
      reportTagWarning(parser->reporter, head, head, MessageCode::MissingTitleElement);
      appendChild(head, inferElement(parser->lexer, TagId::Title));
    }
  }

  const ForeignLeaves leaves(parser->lexer);
  checkAttributes(parser->lexer, root->firstChild);
  replaceObsoleteElements(parser->lexer, root->firstChild);
  quarv::dropEmptyElements(parser->lexer, root->firstChild);
  // Pruning leaves no element it would prune: what is prunable depends on
  // the element, its attributes and whether it has children, and the white
  // space passes change none of these but the last.
  const bool movedEmptied = moveEdgeSpacesOut(parser->lexer, root->firstChild);
  const bool trimmedEmptied = trimBoundaryWhitespace(parser->lexer, root->firstChild);
  // Trimming may have emptied elements that held only white space; read
  // back, they would be empty and pruned.
  if (movedEmptied || trimmedEmptied) quarv::dropEmptyElements(parser->lexer, root->firstChild);
  if (parser->settings.encloseText) encloseBodyText(parser->lexer);
  if (parser->settings.encloseBlockText) encloseBlockText(parser->lexer, root->firstChild);
}

bool checkTreeIntegrity(const Lexer* lexer) {
  return checkTreeIntegrity(&lexer->tree->root);
}

void dropEmptyElements(Lexer* lexer) {
  quarv::dropEmptyElements(lexer, lexer->tree->root.firstChild);
}

}  // namespace quarv
