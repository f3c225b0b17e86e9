// The routines the dictionary tables attach to their entries, named by id.
// The tables are plain data; the parser maps each id to the function that
// parses an element's content, checks an element's attributes or checks one
// attribute value.
#pragma once

#include <cstdint>

namespace quarv {

enum class ParseRoutine : uint8_t {
  None,
  // Document structure.
  Html,
  Head,
  Title,
  Script,
  Body,
  FrameSet,
  NoFrames,
  // Block, inline, list and preformatted content.
  Block,
  Inline,
  Empty,
  List,
  DefList,
  Pre,
  Text,
  // An svg or math subtree in HTML5 mode, kept as written.
  Foreign,
  // Tables and forms.
  Table,
  ColGroup,
  RowGroup,
  Row,
  Select,
  OptGroup,
};

// The attribute checks of particular elements; None: each attribute gets
// the generic check.
enum class CheckRoutine : uint8_t {
  None,
  Area,
  Caption,
  Form,
  Html,
  Img,
  Link,
  Meta,
  Script,
  Style,
  Table,
};

// The checks of attribute values; None: any value is accepted.
enum class AttributeChecker : uint8_t {
  None,
  Uri,
  OptionalUri,  // a URI whose value may be left out
  Color,
  Bool,
  Number,
  Length,
  Lang,
  ScriptAttribute,
  Align,
  Valign,
  Clear,
  Dir,
  Id,
  Name,
  Method,
  Scope,
  Scrolling,
  Shape,
  Target,
  Type,
  ValueType,
};

}  // namespace quarv
