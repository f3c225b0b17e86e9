// A heading that a block start tag ends here is, to browsers, still open
// around the block and what follows it, until a heading end tag of any level
// closes it together with everything opened inside it since. The parser
// keeps that in mind, so that words a browser shows apart stay apart.
#pragma once

#include "parser/parser.h"

namespace quarv::parsing {

// The heading ends before a block start tag (which its parent then takes).
void leaveHeadingOpen(Parser* parser, const Node* heading);
// A heading end tag read in element: true when it closes element, opened
// since such a heading was left open, so element ends and gives the tag back
// to its parent. False otherwise; when element is the heading's parent, the
// heading counts as closed from then on.
bool closesLeftOpenHeading(Parser* parser, const Node* element, const Node* token);
// Around the parse of an element: a heading outside its scope (tables,
// cells, captions, objects) is not closed from inside it, one left open in
// the element does not outlive it, and a heading beside one left open
// closes that one.
struct HeadingScope {
  HeadingScope(Parser* parser, const Node* element);
  ~HeadingScope();
  HeadingScope(const HeadingScope&) = delete;
  HeadingScope& operator=(const HeadingScope&) = delete;

 private:
  Parser* parser_;
  const Node* element_;
  bool bounds_;
  const Node* savedParent_;
  std::size_t savedFrame_;
};

}  // namespace quarv::parsing
