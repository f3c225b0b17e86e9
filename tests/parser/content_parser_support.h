// Parses body content behind a fixed document prologue and renders the
// result compactly, for the tests of the body content parse routines.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "support/document_runner.h"

namespace quarv {
struct Document;
struct Node;
}  // namespace quarv

namespace quarv::test {

// The content starts on line 3 of the document parsed.
inline constexpr std::string_view kHtmlPrologue =
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\n<title>t</title>\n";
inline constexpr std::string_view kXhtmlPrologue =
    "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
    "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\n"
    "<html><head><title>t</title></head><body>\n";

struct ParsedContent {
  std::string body;                  // compactTree of the body's children
  std::string head;                  // compactTree of the head's children
  std::string afterHead;             // compactTree of the html element's children after the head
  std::string document;              // compactTree of the root's children
  std::vector<std::string> reports;  // "line:column Level: text", attribute checks left out
};

ParsedContent parseContent(std::string_view content,
                           std::initializer_list<OptionSetting> options = {},
                           std::string_view prologue = kHtmlPrologue);

// Siblings from node on, separated by spaces: an element is its name, then
// its attributes in brackets and its children in parentheses; a text is
// quoted; a comment is <!--text-->. For example: p(b("one")) a[href="x"]("two")
// The nodes outside elements are written as markup around their text:
// <!DOCTYPE text>, <?text?> (its target in front), <?xml[attributes]?> and
// <![CDATA[text]]>.
std::string compactTree(const Document* doc, const Node* node);

// One input and the body and reports expected for it.
struct ContentCase {
  std::string_view content;
  std::string_view body;
  std::vector<std::string> reports;
};

void expectContentCases(const std::vector<ContentCase>& cases,
                        std::initializer_list<OptionSetting> options = {},
                        std::string_view prologue = kHtmlPrologue);

// One whole input and the part of the tree (chosen by the caller) and the
// reports expected for it.
struct DocumentCase {
  std::string_view input;
  std::string_view tree;
  std::vector<std::string> reports;
};

using TreeView = std::string ParsedContent::*;

// Parses each input behind the prologue, none by default.
void expectDocumentCases(const std::vector<DocumentCase>& cases, TreeView view,
                         std::initializer_list<OptionSetting> options = {},
                         std::string_view prologue = {});

}  // namespace quarv::test
