/*
 * Parses a piece of markup behind a prologue and compares a compact text rendering of the tree,
 * and the reports, with expected strings. The expect functions hand their cases one by one to
 * parseContent, which joins prologue and content, parses once and renders parts of the finished
 * tree. compactTree and appendNode call each other: the first walks a row of siblings, the second
 * writes one node and descends to its children. The result holds strings, not nodes, so it can
 * outlive the run.
 */
#include "content_parser_support.h"

#include <gtest/gtest.h>

#include "document/document.h"
#include "lexer/node_ops.h"

namespace quarv::test {
namespace {

std::string_view textOf(const Document* doc, const Node* node) {
  // Without this test a negative length would turn into a huge count in substr and yield the rest
  // of the text buffer.
  if (node->textEnd <= node->textStart) return {};
  return std::string_view(doc->tree.text).substr(node->textStart, node->textEnd - node->textStart);
}

void appendAttributes(const Node* node, std::string& out) {
  out += '[';
  for (const NodeAttribute* attribute = node->attributes; attribute; attribute = attribute->next) {
    if (attribute != node->attributes) out += ' ';
    out += attribute->name ? attribute->name : "?";
    // An attribute without a value is written as its bare name, which keeps it distinct from one
    // whose value is empty.
    if (attribute->value) {
      out += "=\"";
      out += attribute->value;
      out += '"';
    }
  }
  out += ']';
}

// The markup written around the text of a node that is no element.
struct Enclosure {
  NodeKind kind;
  const char* open;
  const char* close;
};

constexpr Enclosure kEnclosures[] = {
    {NodeKind::Text, "\"", "\""},
    {NodeKind::Comment, "<!--", "-->"},
    {NodeKind::DocTypeDecl, "<!DOCTYPE ", ">"},
    {NodeKind::ProcessingInstruction, "<?", "?>"},
    {NodeKind::CDataSection, "<![CDATA[", "]]>"},
};

// False means that the kind is not in kEnclosures and that nothing was written, so appendNode goes
// on to treat the node as an XML declaration or an element.
bool appendEnclosed(const Document* doc, const Node* node, std::string& out) {
  for (const Enclosure& enclosure : kEnclosures) {
    if (enclosure.kind != node->kind) continue;
    out += enclosure.open;
    if (node->kind == NodeKind::ProcessingInstruction && node->elementName)
      out += node->elementName;
    out += textOf(doc, node);
    out += enclosure.close;
    return true;
  }
  return false;
}

void appendNode(const Document* doc, const Node* node, std::string& out) {
  if (appendEnclosed(doc, node, out)) return;
  if (node->kind == NodeKind::XmlDeclaration) {
    out += "<?xml";
    if (node->attributes) appendAttributes(node, out);
    out += "?>";
    return;
  }
  out += node->elementName ? node->elementName : "?";
  if (node->attributes) appendAttributes(node, out);
  if (node->firstChild) {
    out += '(';
    // The recursion goes deeper with the nesting of the tree, not with the number of siblings.
    out += compactTree(doc, node->firstChild);
    out += ')';
  }
}

// The attribute checks run over the finished tree are tested on their own.
bool isAttributeCheck(const std::string& report) {
  // The filter goes by wording alone, so a new report phrased this way would vanish from the
  // expected lists too.
  return report.find(" lacks \"") != std::string::npos;
}

}  // namespace

std::string compactTree(const Document* doc, const Node* node) {
  std::string out;
  for (; node; node = node->next) {
    if (!out.empty()) out += ' ';
    appendNode(doc, node, out);
  }
  return out;
}

ParsedContent parseContent(std::string_view content, std::initializer_list<OptionSetting> options,
                           std::string_view prologue) {
  DocumentRun run(options);
  std::string text(prologue);
  text += content;
  run.parse(text);
  ParsedContent parsed;
  const Document* doc = run.doc();
  if (const Node* body = findBody(&doc->tree.root))
    parsed.body = compactTree(doc, body->firstChild);
  if (const Node* head = findHead(&doc->tree.root)) {
    parsed.head = compactTree(doc, head->firstChild);
    // Starts at the sibling after the head, so a comment before the head is absent here while a
    // body or frameset shows.
    parsed.afterHead = compactTree(doc, head->next);
  }
  parsed.document = compactTree(doc, doc->tree.root.firstChild);
  for (const std::string& report : run.reports())
    if (!isAttributeCheck(report)) parsed.reports.push_back(report);
  return parsed;
}

void expectContentCases(const std::vector<ContentCase>& cases,
                        std::initializer_list<OptionSetting> options, std::string_view prologue) {
  for (const ContentCase& c : cases) {
    const ParsedContent parsed = parseContent(c.content, options, prologue);
    EXPECT_EQ(parsed.body, c.body) << "input: " << c.content;
    EXPECT_EQ(parsed.reports, c.reports) << "input: " << c.content;
  }
}

void expectDocumentCases(const std::vector<DocumentCase>& cases, TreeView view,
                         std::initializer_list<OptionSetting> options, std::string_view prologue) {
  for (const DocumentCase& c : cases) {
    const ParsedContent parsed = parseContent(c.input, options, prologue);
    EXPECT_EQ(parsed.*view, c.tree) << "input: " << c.input;
    EXPECT_EQ(parsed.reports, c.reports) << "input: " << c.input;
  }
}

}  // namespace quarv::test
