// Content model bits of a tag: what an element may contain, where it may
// stand and how the parser and printer treat it.
#pragma once

#include <cstdint>

namespace quarv {

using ContentModel = uint32_t;

enum ContentModelBit : ContentModel {
  Empty = 0x1,          // no content and no end tag
  HtmlStructure = 0x2,  // html, head, body, frameset
  HeadContent = 0x4,    // may stand in head
  Block = 0x8,
  Inline = 0x10,
  ListItem = 0x20,      // li
  DefListItem = 0x40,   // dt, dd
  TableContent = 0x80,  // belongs directly in a table
  RowGroup = 0x100,     // thead, tbody, tfoot
  Row = 0x200,          // belongs in a row: td, th
  FormField = 0x400,
  ObjectElement = 0x800,  // applet, object, servlet
  ParamContainer = 0x1000,
  Frames = 0x2000,
  Heading = 0x4000,  // h1 to h6
  OptionalEndTag = 0x8000,
  ImageLike = 0x10000,  // replaced content
  Mixed = 0x20000,      // may act as block or inline
  NoIndent = 0x40000,   // auto indent only when the content holds a block
  Obsolete = 0x80000,
  UserDefined = 0x100000,  // declared through a new-...-tags option
  OptionalStartTag = 0x200000,
};

}  // namespace quarv
