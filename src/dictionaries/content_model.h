// Content model bits of a tag: what an element may contain, where it may
// stand and how the parser and printer treat it.
#pragma once

#include <cstdint>

namespace quarv {

using ContentModel = uint32_t;

namespace ContentModelBit {
inline constexpr ContentModel Empty = 0x1;          // no content and no end tag
inline constexpr ContentModel HtmlStructure = 0x2;  // html, head, body, frameset
inline constexpr ContentModel HeadContent = 0x4;    // may stand in head
inline constexpr ContentModel Block = 0x8;
inline constexpr ContentModel Inline = 0x10;
inline constexpr ContentModel ListItem = 0x20;      // li
inline constexpr ContentModel DefListItem = 0x40;   // dt, dd
inline constexpr ContentModel TableContent = 0x80;  // belongs directly in a table
inline constexpr ContentModel RowGroup = 0x100;     // thead, tbody, tfoot
inline constexpr ContentModel Row = 0x200;          // belongs in a row: td, th
inline constexpr ContentModel FormField = 0x400;
inline constexpr ContentModel ObjectElement = 0x800;  // applet, object, servlet
inline constexpr ContentModel ParamContainer = 0x1000;
inline constexpr ContentModel Frames = 0x2000;
inline constexpr ContentModel Heading = 0x4000;  // h1 to h6
inline constexpr ContentModel OptionalEndTag = 0x8000;
inline constexpr ContentModel ImageLike = 0x10000;  // replaced content
inline constexpr ContentModel Mixed = 0x20000;      // may act as block or inline
// Auto indent only when the content holds a block.
inline constexpr ContentModel NoIndent = 0x40000;
inline constexpr ContentModel Obsolete = 0x80000;
inline constexpr ContentModel UserDefined = 0x100000;  // declared through a new-...-tags option
inline constexpr ContentModel OptionalStartTag = 0x200000;
}  // namespace ContentModelBit

}  // namespace quarv
