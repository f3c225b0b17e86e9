// The document entry of the HTML parser: what stands before the html
// element, the html element itself, and the passes over the finished tree.
#include "base/string_helpers.h"
#include "parser/element_checks.h"
#include "lexer/doctype.h"
#include "parser/document_passes.h"
#include "parser/foreign_leaves.h"
#include "parser/parser.h"
#include "parser/parser_internal.h"

namespace quarv {

using namespace parsing;

namespace {

constexpr const char* kXhtmlNamespace = "http://www.w3.org/1999/xhtml";

// An html start tag in the XHTML namespace makes the output XHTML.
void noticeXhtmlNamespace(Document* doc, const Node* html) {
  const NodeAttribute* xmlns = findAttribute(html, AttributeId::Xmlns);
  if (!xmlns || !xmlns->value || !equalsNoCase(xmlns->value, kXhtmlNamespace)) return;
  // XHTML5 and polyglot files stay XHTML, but claim no XHTML 1.x version.
  if (!doc->lexer->isHtml5) doc->lexer->isXhtml = true;
  const bool toHtml = getOptionBool(doc, OptionId::OutputHtml);
  setOptionBool(doc, OptionId::OutputXhtml, !toHtml);
  setOptionBool(doc, OptionId::OutputXml, !toHtml);
  if (!toHtml) {
    setOptionBool(doc, OptionId::UppercaseTags, false);
    setOptionBool(doc, OptionId::UppercaseAttributes, false);
  }
}

void parseDocumentElement(Document* doc, Node* html) {
  appendChild(&doc->tree.root, html);
  parseHtml(doc, html, LexerMode::SkipSpace);
}

}  // namespace

void parseDocument(Document* doc) {
  Node* root = &doc->tree.root;
  const uint32_t html5 = getOptionInt(doc, OptionId::Html5);
  setHtml5Mode(doc, html5 == 1);
  while (Node* token = getToken(doc, LexerMode::SkipSpace)) {
    if (token->kind == NodeKind::XmlDeclaration) {
      if (findXmlDecl(root)) {
        discardToken(doc, nullptr, token);
        continue;
      }
      if (token->line != 1 || token->column != 1)
        reportTagWarning(&doc->reporter, nullptr, token, MessageCode::SpacePrecedingXmlDeclaration);
    }
    // Character data has no place outside the html element (nor before the
    // DOCTYPE): a CDATA section there is read as the html element's content.
    if (token->kind != NodeKind::CDataSection && insertMiscNode(root, token)) continue;
    if (token->kind == NodeKind::DocTypeDecl) {
      if (findDocType(root)) {
        discardToken(doc, nullptr, token);
        continue;
      }
      appendChild(root, token);
      // No element has been classified yet, so the mode can still begin.
      if (html5 == 2 && isHtml5Doctype(token)) setHtml5Mode(doc, true);
      continue;
    }
    if (isEndTag(token)) {
      discardToken(doc, nullptr, token);
      continue;
    }
    Node* html = token;
    if (nodeIs(token, TagId::Html) && nodeIsElement(token)) {
      openEmptyStructure(token);
      noticeXhtmlNamespace(doc, token);
    } else {
      ungetToken(doc);
      html = inferElement(doc, TagId::Html);
    }
    if (!findDocType(root)) reportTagWarning(&doc->reporter, nullptr, html, MessageCode::MissingDoctype);
    parseDocumentElement(doc, html);
    break;
  }
  if (!findHtml(root)) parseDocumentElement(doc, inferElement(doc, TagId::Html));

  if (!findTitle(root)) {
    Node* head = findHead(root);
    if (head) {
      reportTagWarning(&doc->reporter, head, head, MessageCode::MissingTitleElement);
      appendChild(head, inferElement(doc, TagId::Title));
    }
  }

  const ForeignLeaves leaves(doc);
  checkAttributes(doc, root->firstChild);
  replaceObsoleteElements(doc, root->firstChild);
  quarv::dropEmptyElements(doc, root->firstChild);
  moveEdgeSpacesOut(doc, root->firstChild);
  trimBoundaryWhitespace(doc, root->firstChild);
  // Trimming may have emptied elements that held only white space; read
  // back, they would be empty and pruned.
  quarv::dropEmptyElements(doc, root->firstChild);
  if (getOptionBool(doc, OptionId::EncloseText)) encloseBodyText(doc);
  if (getOptionBool(doc, OptionId::EncloseBlockText)) encloseBlockText(doc, root->firstChild);
}

bool checkTreeIntegrity(const Document* doc) {
  return checkTreeIntegrity(&doc->tree.root);
}

void dropEmptyElements(Document* doc) {
  quarv::dropEmptyElements(doc, doc->tree.root.firstChild);
}

}  // namespace quarv
