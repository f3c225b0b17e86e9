// The attribute table: every attribute name the dictionary knows, with the
// document versions that define it and the routine that checks its values.
// An attribute's id is its index in the table; elements and attributes are
// always identified by id, never by comparing names.
#pragma once

#include <cstdint>
#include <span>

#include "dictionaries/routines.h"
#include "dictionaries/versions.h"

namespace quarv {

struct Node;
struct NodeAttribute;

// One entry per table row, in table order. Each name is the attribute's
// name with its first letter and every letter after "-", "_" or ":" in upper
// case and those separators dropped (accept-charset is AcceptCharset,
// xml:lang is XmlLang, bgcolor is Bgcolor).
enum class AttributeId : uint32_t {
  Unknown,
  Abbr,
  Accept,
  AcceptCharset,
  Accesskey,
  Action,
  AddDate,
  Align,
  Alink,
  Alt,
  Archive,
  Axis,
  Background,
  Bgcolor,
  Bgproperties,
  Border,
  Bordercolor,
  Bottommargin,
  Cellpadding,
  Cellspacing,
  Char,
  Charoff,
  Charset,
  Checked,
  Cite,
  Class,
  Classid,
  Clear,
  Code,
  Codebase,
  Codetype,
  Color,
  Cols,
  Colspan,
  Compact,
  Content,
  Coords,
  Data,
  Datafld,
  Dataformatas,
  Datapagesize,
  Datasrc,
  Datetime,
  Declare,
  Defer,
  Dir,
  Disabled,
  Encoding,
  Enctype,
  Face,
  For,
  Frame,
  Frameborder,
  Framespacing,
  Gridx,
  Gridy,
  Headers,
  Height,
  Href,
  Hreflang,
  Hspace,
  HttpEquiv,
  Id,
  Ismap,
  Label,
  Lang,
  Language,
  LastModified,
  LastVisit,
  Leftmargin,
  Link,
  Longdesc,
  Lowsrc,
  Marginheight,
  Marginwidth,
  Maxlength,
  Media,
  Method,
  Multiple,
  Name,
  Nohref,
  Noresize,
  Noshade,
  Nowrap,
  Object,
  Onafterupdate,
  Onbeforeunload,
  Onbeforeupdate,
  Onblur,
  Onchange,
  Onclick,
  Ondataavailable,
  Ondatasetchanged,
  Ondatasetcomplete,
  Ondblclick,
  Onerrorupdate,
  Onfocus,
  Onkeydown,
  Onkeypress,
  Onkeyup,
  Onload,
  Onmousedown,
  Onmousemove,
  Onmouseout,
  Onmouseover,
  Onmouseup,
  Onreset,
  Onrowenter,
  Onrowexit,
  Onselect,
  Onsubmit,
  Onunload,
  Profile,
  Prompt,
  Rbspan,
  Readonly,
  Rel,
  Rev,
  Rightmargin,
  Rows,
  Rowspan,
  Rules,
  Scheme,
  Scope,
  Scrolling,
  Selected,
  Shape,
  Showgrid,
  Showgridx,
  Showgridy,
  Size,
  Span,
  Src,
  Standby,
  Start,
  Style,
  Summary,
  Tabindex,
  Target,
  Text,
  Title,
  Topmargin,
  Type,
  Usemap,
  Valign,
  Value,
  Valuetype,
  Version,
  Vlink,
  Vspace,
  Width,
  Wrap,
  XmlLang,
  XmlSpace,
  Xmlns,
  Event,
  Methods,
  N,
  Sdaform,
  Sdapref,
  Sdasuff,
  Urn,
  Count
};

inline constexpr std::size_t kAttributeCount = std::size_t(AttributeId::Count);

// The event handlers are the ids from Onafterupdate to Onunload.
inline constexpr AttributeId kFirstEventAttribute = AttributeId::Onafterupdate;
inline constexpr AttributeId kLastEventAttribute = AttributeId::Onunload;

struct AttributeDef {
  AttributeId id;
  const char* name;
  VersionMask versions;
  AttributeChecker checker;  // None: any value is accepted
  uint32_t reserved;         // always 0
};

// The whole table, indexed by id.
std::span<const AttributeDef> attributeTable();
// The entry of an id; null for ids outside the table.
const AttributeDef* attributeById(AttributeId id);

}  // namespace quarv
