// The element attribute lists as data, one array per element, and the table
// that finds an element's list by its tag id. Within a list the attributes
// are grouped by the versions they share; no attribute occurs twice.
#include "dictionaries/attribute_lists.h"

#include <iterator>

namespace quarv {

namespace {

using enum AttributeId;

// Ends every list below. Scans stop at the Unknown id because a bare pointer carries no length; a
// list without this entry would be read past its end, and a pair placed after it would never be
// seen.
constexpr AttributeVersion kEndOfList{Unknown, 0};

// clang-format off
constexpr AttributeVersion kAAttributes[] = {
    {Accesskey, 0x1ffc}, {Charset, 0x1ffc}, {Class, 0x1ffc}, {Hreflang, 0x1ffc}, {Id, 0x1ffc},
    {Tabindex, 0x1ffc}, {Type, 0x1ffc},
    {Coords, 0xffc}, {Shape, 0xffc}, {Style, 0xffc},
    {Dir, 0x7fc}, {Lang, 0x7fc}, {Onblur, 0x7fc}, {Onclick, 0x7fc}, {Ondblclick, 0x7fc},
    {Onmousedown, 0x7fc}, {Onmouseup, 0x7fc}, {Onmouseover, 0x7fc}, {Onmousemove, 0x7fc},
    {Onmouseout, 0x7fc}, {Onkeypress, 0x7fc}, {Onkeydown, 0x7fc}, {Onkeyup, 0x7fc},
    {Onfocus, 0x7fc},
    {Href, 0x1fff}, {Rel, 0x1fff}, {Rev, 0x1fff}, {Title, 0x1fff},
    {Methods, 0x1}, {Sdapref, 0x1}, {Urn, 0x1},
    {Name, 0x7ff},
    {Target, 0x6d8},
    {XmlLang, 0x1f00},
    {Xmlns, 0x1800},
    kEndOfList,
};

// Masks combine by bit arithmetic, one bit to a version. Lang's 0x7fc and XmlLang's 0x1f00 share
// 0x700, the versions that take both, and together cover 0x1ffc, the mask of Class. The lists for
// acronym, dfn and span hold the same pairs, so a change meant for all of them must be made four
// times.
constexpr AttributeVersion kAbbrAttributes[] = {
    {Class, 0x1ffc}, {Id, 0x1ffc}, {Title, 0x1ffc},
    {Dir, 0xffc}, {Onclick, 0xffc}, {Ondblclick, 0xffc}, {Onmousedown, 0xffc}, {Onmouseup, 0xffc},
    {Onmouseover, 0xffc}, {Onmousemove, 0xffc}, {Onmouseout, 0xffc}, {Onkeypress, 0xffc},
    {Onkeydown, 0xffc}, {Onkeyup, 0xffc}, {Style, 0xffc},
    {Lang, 0x7fc},
    {XmlLang, 0x1f00},
    {Xmlns, 0x1800},
    kEndOfList,
};

// The pairs of kAbbrAttributes again. Style's 0xffc is Class's 0x1ffc without bit 0x1000, so in
// that one version the list takes Class but not Style.
constexpr AttributeVersion kAcronymAttributes[] = {
    {Class, 0x1ffc}, {Id, 0x1ffc}, {Title, 0x1ffc},
    {Dir, 0xffc}, {Onclick, 0xffc}, {Ondblclick, 0xffc}, {Onmousedown, 0xffc}, {Onmouseup, 0xffc},
    {Onmouseover, 0xffc}, {Onmousemove, 0xffc}, {Onmouseout, 0xffc}, {Onkeypress, 0xffc},
    {Onkeydown, 0xffc}, {Onkeyup, 0xffc}, {Style, 0xffc},
    {Lang, 0x7fc},
    {XmlLang, 0x1f00},
    {Xmlns, 0x1800},
    kEndOfList,
};

// Sdaform and Sdapref carry the single bit 0x1, which no other pair here has, so in that version
// the list takes just these two.
constexpr AttributeVersion kAddressAttributes[] = {
    {Class, 0x1ffc}, {Id, 0x1ffc}, {Title, 0x1ffc},
    {Dir, 0xffc}, {Onclick, 0xffc}, {Ondblclick, 0xffc}, {Onmousedown, 0xffc}, {Onmouseup, 0xffc},
    {Onmouseover, 0xffc}, {Onmousemove, 0xffc}, {Onmouseout, 0xffc}, {Onkeypress, 0xffc},
    {Onkeydown, 0xffc}, {Onkeyup, 0xffc}, {Style, 0xffc},
    {Lang, 0x7fc},
    {Sdaform, 0x1}, {Sdapref, 0x1},
    {XmlLang, 0x1f00},
    {Xmlns, 0x1800},
    kEndOfList,
};

// No mask goes beyond bit 0x400. 0x6da is 0x6d8 plus 0x2, so in version 0x2 the first nine pairs
// count and the six of the second group do not.
constexpr AttributeVersion kAppletAttributes[] = {
    {Align, 0x6da}, {Alt, 0x6da}, {Code, 0x6da}, {Codebase, 0x6da}, {Height, 0x6da},
    {Hspace, 0x6da}, {Name, 0x6da}, {Vspace, 0x6da}, {Width, 0x6da},
    {Archive, 0x6d8}, {Class, 0x6d8}, {Id, 0x6d8}, {Object, 0x6d8}, {Style, 0x6d8}, {Title, 0x6d8},
    kEndOfList,
};

// Alt, Coords, Href, Nohref and Shape add bit 0x2 to the common 0xffc. Nothing here reaches
// 0x1000, so XmlLang is 0xf00 and Xmlns 0x800, not the 0x1f00 and 0x1800 of kAbbrAttributes.
constexpr AttributeVersion kAreaAttributes[] = {
    {Accesskey, 0xffc}, {Class, 0xffc}, {Dir, 0xffc}, {Id, 0xffc}, {Onclick, 0xffc},
    {Ondblclick, 0xffc}, {Onmousedown, 0xffc}, {Onmouseup, 0xffc}, {Onmouseover, 0xffc},
    {Onmousemove, 0xffc}, {Onmouseout, 0xffc}, {Onkeypress, 0xffc}, {Onkeydown, 0xffc},
    {Onkeyup, 0xffc}, {Style, 0xffc}, {Tabindex, 0xffc}, {Title, 0xffc},
    {Alt, 0xffe}, {Coords, 0xffe}, {Href, 0xffe}, {Nohref, 0xffe}, {Shape, 0xffe},
    {Lang, 0x7fc}, {Onblur, 0x7fc}, {Onfocus, 0x7fc},
    {Target, 0x6d8},
    {XmlLang, 0xf00},
    {Xmlns, 0x800},
    kEndOfList,
};

// The lists for i and tt hold the same pairs. Sdaform's 0x1 overlaps no other mask here, so it
// stands alone in that version.
constexpr AttributeVersion kBAttributes[] = {
    {Class, 0xffc}, {Dir, 0xffc}, {Id, 0xffc}, {Onclick, 0xffc}, {Ondblclick, 0xffc},
    {Onmousedown, 0xffc}, {Onmouseup, 0xffc}, {Onmouseover, 0xffc}, {Onmousemove, 0xffc},
    {Onmouseout, 0xffc}, {Onkeypress, 0xffc}, {Onkeydown, 0xffc}, {Onkeyup, 0xffc}, {Style, 0xffc},
    {Title, 0xffc},
    {Lang, 0x7fc},
    {Sdaform, 0x1},
    {XmlLang, 0xf00},
    {Xmlns, 0x800},
    kEndOfList,
};

// Href holds in all thirteen bits of 0x1fff, while Id is held to 0x700. There is no Class, Style
// or event pair, so attributeVersionsById gives 0 for those on this element.
constexpr AttributeVersion kBaseAttributes[] = {
    {Href, 0x1fff},
    {Id, 0x700},
    {Target, 0x6d8},
    {Xmlns, 0x1800},
    kEndOfList,
};

// Size alone has bit 0x2. kFontAttributes gives Color that bit as well, so the two lists are not
// interchangeable.
constexpr AttributeVersion kBasefontAttributes[] = {
    {Color, 0x6d8}, {Face, 0x6d8}, {Id, 0x6d8},
    {Size, 0x6da},
    kEndOfList,
};

// The ten event pairs hold 0x700, not the 0xffc they have in kBigAttributes. In version 0x800 this
// element therefore takes Class and Dir but not Onclick.
constexpr AttributeVersion kBdoAttributes[] = {
    {Class, 0xffc}, {Dir, 0xffc}, {Id, 0xffc}, {Style, 0xffc}, {Title, 0xffc},
    {Lang, 0x7fc},
    {Onclick, 0x700}, {Ondblclick, 0x700}, {Onmousedown, 0x700}, {Onmouseup, 0x700},
    {Onmouseover, 0x700}, {Onmousemove, 0x700}, {Onmouseout, 0x700}, {Onkeypress, 0x700},
    {Onkeydown, 0x700}, {Onkeyup, 0x700},
    {XmlLang, 0xf00},
    {Xmlns, 0x800},
    kEndOfList,
};

// The lists for fieldset, noscript, small, sub and sup hold the same pairs. It is kBAttributes
// without Sdaform, so no pair has bit 0x1 or 0x2.
constexpr AttributeVersion kBigAttributes[] = {
    {Class, 0xffc}, {Dir, 0xffc}, {Id, 0xffc}, {Onclick, 0xffc}, {Ondblclick, 0xffc},
    {Onmousedown, 0xffc}, {Onmouseup, 0xffc}, {Onmouseover, 0xffc}, {Onmousemove, 0xffc},
    {Onmouseout, 0xffc}, {Onkeypress, 0xffc}, {Onkeydown, 0xffc}, {Onkeyup, 0xffc}, {Style, 0xffc},
    {Title, 0xffc},
    {Lang, 0x7fc},
    {XmlLang, 0xf00},
    {Xmlns, 0x800},
    kEndOfList,
};

// Cite shares the 0x1ffc of Class. kQAttributes is this list without Sdaform, so an edit to the
// common pairs concerns both.
constexpr AttributeVersion kBlockquoteAttributes[] = {
    {Cite, 0x1ffc}, {Class, 0x1ffc}, {Id, 0x1ffc}, {Title, 0x1ffc},
    {Dir, 0xffc}, {Onclick, 0xffc}, {Ondblclick, 0xffc}, {Onmousedown, 0xffc}, {Onmouseup, 0xffc},
    {Onmouseover, 0xffc}, {Onmousemove, 0xffc}, {Onmouseout, 0xffc}, {Onkeypress, 0xffc},
    {Onkeydown, 0xffc}, {Onkeyup, 0xffc}, {Style, 0xffc},
    {Lang, 0x7fc},
    {Sdaform, 0x1},
    {XmlLang, 0x1f00},
    {Xmlns, 0x1800},
    kEndOfList,
};

// The six presentation pairs hold 0x6da, which has gaps at 0x4, 0x20 and 0x100: in version 0x100
// Class is taken and Bgcolor is not. Onload's 0x7fc stops one bit short of Onclick's 0xffc.
constexpr AttributeVersion kBodyAttributes[] = {
    {Alink, 0x6da}, {Background, 0x6da}, {Bgcolor, 0x6da}, {Link, 0x6da}, {Text, 0x6da},
    {Vlink, 0x6da},
    {Class, 0x1ffc}, {Id, 0x1ffc}, {Title, 0x1ffc},
    {Dir, 0xffc}, {Onclick, 0xffc}, {Ondblclick, 0xffc}, {Onmousedown, 0xffc}, {Onmouseup, 0xffc},
    {Onmouseover, 0xffc}, {Onmousemove, 0xffc}, {Onmouseout, 0xffc}, {Onkeypress, 0xffc},
    {Onkeydown, 0xffc}, {Onkeyup, 0xffc}, {Style, 0xffc},
    {Lang, 0x7fc}, {Onload, 0x7fc}, {Onunload, 0x7fc},
    {XmlLang, 0x1f00},
    {Xmlns, 0x1800},
    kEndOfList,
};

// Clear is the one pair with bit 0x2 and Sdapref the one with 0x1. There are no Lang, Dir or event
// pairs, so their cells in this element's row are 0.
constexpr AttributeVersion kBrAttributes[] = {
    {Class, 0x1ffc}, {Id, 0x1ffc}, {Title, 0x1ffc},
    {Clear, 0x6da},
    {Sdapref, 0x1},
    {Style, 0xffc},
    {Xmlns, 0x1800},
    kEndOfList,
};

// Onblur and Onfocus hold 0x7fc, the other events 0xffc. The difference is bit 0x800, the version
// in which a button takes Onclick but not Onfocus.
constexpr AttributeVersion kButtonAttributes[] = {
    {Accesskey, 0xffc}, {Class, 0xffc}, {Dir, 0xffc}, {Disabled, 0xffc}, {Id, 0xffc}, {Name, 0xffc},
    {Onclick, 0xffc}, {Ondblclick, 0xffc}, {Onmousedown, 0xffc}, {Onmouseup, 0xffc},
    {Onmouseover, 0xffc}, {Onmousemove, 0xffc}, {Onmouseout, 0xffc}, {Onkeypress, 0xffc},
    {Onkeydown, 0xffc}, {Onkeyup, 0xffc}, {Style, 0xffc}, {Tabindex, 0xffc}, {Title, 0xffc},
    {Type, 0xffc}, {Value, 0xffc},
    {Lang, 0x7fc}, {Onblur, 0x7fc}, {Onfocus, 0x7fc},
    {XmlLang, 0xf00},
    {Xmlns, 0x800},
    kEndOfList,
};

// Has the pairs of kDivAttributes. Align's 0x6da is the only mask with bit 0x2, so in that version
// Align is all the list takes.
constexpr AttributeVersion kCaptionAttributes[] = {
    {Align, 0x6da},
    {Class, 0x1ffc}, {Id, 0x1ffc}, {Title, 0x1ffc},
    {Dir, 0xffc}, {Onclick, 0xffc}, {Ondblclick, 0xffc}, {Onmousedown, 0xffc}, {Onmouseup, 0xffc},
    {Onmouseover, 0xffc}, {Onmousemove, 0xffc}, {Onmouseout, 0xffc}, {Onkeypress, 0xffc},
    {Onkeydown, 0xffc}, {Onkeyup, 0xffc}, {Style, 0xffc},
    {Lang, 0x7fc},
    {XmlLang, 0x1f00},
    {Xmlns, 0x1800},
    kEndOfList,
};

// Every mask lies within 0x6d8, and XmlLang gets 0x600, the part of 0x6d8 that falls inside
// 0x1f00. The lists for noframes, s, strike and u repeat these pairs.
constexpr AttributeVersion kCenterAttributes[] = {
    {Class, 0x6d8}, {Dir, 0x6d8}, {Id, 0x6d8}, {Lang, 0x6d8}, {Onclick, 0x6d8}, {Ondblclick, 0x6d8},
    {Onmousedown, 0x6d8}, {Onmouseup, 0x6d8}, {Onmouseover, 0x6d8}, {Onmousemove, 0x6d8},
    {Onmouseout, 0x6d8}, {Onkeypress, 0x6d8}, {Onkeydown, 0x6d8}, {Onkeyup, 0x6d8}, {Style, 0x6d8},
    {Title, 0x6d8},
    {XmlLang, 0x600},
    kEndOfList,
};

// One of nine lists with the same pairs: those for code, dd, dt, em, kbd, samp, strong and var
// match it. Sdaform is what sets the group apart from kAbbrAttributes.
constexpr AttributeVersion kCiteAttributes[] = {
    {Class, 0x1ffc}, {Id, 0x1ffc}, {Title, 0x1ffc},
    {Dir, 0xffc}, {Onclick, 0xffc}, {Ondblclick, 0xffc}, {Onmousedown, 0xffc}, {Onmouseup, 0xffc},
    {Onmouseover, 0xffc}, {Onmousemove, 0xffc}, {Onmouseout, 0xffc}, {Onkeypress, 0xffc},
    {Onkeydown, 0xffc}, {Onkeyup, 0xffc}, {Style, 0xffc},
    {Lang, 0x7fc},
    {Sdaform, 0x1},
    {XmlLang, 0x1f00},
    {Xmlns, 0x1800},
    kEndOfList,
};

// Equal to kCiteAttributes. In version 0x800 the list takes XmlLang, whose 0x1f00 has that bit,
// but not Lang, whose 0x7fc lacks it.
constexpr AttributeVersion kCodeAttributes[] = {
    {Class, 0x1ffc}, {Id, 0x1ffc}, {Title, 0x1ffc},
    {Dir, 0xffc}, {Onclick, 0xffc}, {Ondblclick, 0xffc}, {Onmousedown, 0xffc}, {Onmouseup, 0xffc},
    {Onmouseover, 0xffc}, {Onmousemove, 0xffc}, {Onmouseout, 0xffc}, {Onkeypress, 0xffc},
    {Onkeydown, 0xffc}, {Onkeyup, 0xffc}, {Style, 0xffc},
    {Lang, 0x7fc},
    {Sdaform, 0x1},
    {XmlLang, 0x1f00},
    {Xmlns, 0x1800},
    kEndOfList,
};

// Align is 0xffc here but 0x6da in kCaptionAttributes. One id can carry a different mask on each
// element, which is why versions are kept by element and not just in the attribute's own entry.
constexpr AttributeVersion kColAttributes[] = {
    {Align, 0xffc}, {Char, 0xffc}, {Charoff, 0xffc}, {Class, 0xffc}, {Dir, 0xffc}, {Id, 0xffc},
    {Onclick, 0xffc}, {Ondblclick, 0xffc}, {Onmousedown, 0xffc}, {Onmouseup, 0xffc},
    {Onmouseover, 0xffc}, {Onmousemove, 0xffc}, {Onmouseout, 0xffc}, {Onkeypress, 0xffc},
    {Onkeydown, 0xffc}, {Onkeyup, 0xffc}, {Span, 0xffc}, {Style, 0xffc}, {Title, 0xffc},
    {Valign, 0xffc}, {Width, 0xffc},
    {Lang, 0x7fc},
    {XmlLang, 0xf00},
    {Xmlns, 0x800},
    kEndOfList,
};

// Has the pairs of kColAttributes. Lang's 0x7fc and XmlLang's 0xf00 overlap in 0x700 and together
// make 0xffc, the mask of Class.
constexpr AttributeVersion kColgroupAttributes[] = {
    {Align, 0xffc}, {Char, 0xffc}, {Charoff, 0xffc}, {Class, 0xffc}, {Dir, 0xffc}, {Id, 0xffc},
    {Onclick, 0xffc}, {Ondblclick, 0xffc}, {Onmousedown, 0xffc}, {Onmouseup, 0xffc},
    {Onmouseover, 0xffc}, {Onmousemove, 0xffc}, {Onmouseout, 0xffc}, {Onkeypress, 0xffc},
    {Onkeydown, 0xffc}, {Onkeyup, 0xffc}, {Span, 0xffc}, {Style, 0xffc}, {Title, 0xffc},
    {Valign, 0xffc}, {Width, 0xffc},
    {Lang, 0x7fc},
    {XmlLang, 0xf00},
    {Xmlns, 0x800},
    kEndOfList,
};

// Equal to kDtAttributes. Compact and Sdapref belong to the enclosing element's list,
// kDlAttributes, and are not passed down: each list is read alone.
constexpr AttributeVersion kDdAttributes[] = {
    {Class, 0x1ffc}, {Id, 0x1ffc}, {Title, 0x1ffc},
    {Dir, 0xffc}, {Onclick, 0xffc}, {Ondblclick, 0xffc}, {Onmousedown, 0xffc}, {Onmouseup, 0xffc},
    {Onmouseover, 0xffc}, {Onmousemove, 0xffc}, {Onmouseout, 0xffc}, {Onkeypress, 0xffc},
    {Onkeydown, 0xffc}, {Onkeyup, 0xffc}, {Style, 0xffc},
    {Lang, 0x7fc},
    {Sdaform, 0x1},
    {XmlLang, 0x1f00},
    {Xmlns, 0x1800},
    kEndOfList,
};

// Datetime occurs here and in kInsAttributes, which has the same pairs. Cite is 0xffc on these two
// elements but 0x1ffc in kBlockquoteAttributes and kQAttributes.
constexpr AttributeVersion kDelAttributes[] = {
    {Cite, 0xffc}, {Class, 0xffc}, {Datetime, 0xffc}, {Dir, 0xffc}, {Id, 0xffc}, {Onclick, 0xffc},
    {Ondblclick, 0xffc}, {Onmousedown, 0xffc}, {Onmouseup, 0xffc}, {Onmouseover, 0xffc},
    {Onmousemove, 0xffc}, {Onmouseout, 0xffc}, {Onkeypress, 0xffc}, {Onkeydown, 0xffc},
    {Onkeyup, 0xffc}, {Style, 0xffc}, {Title, 0xffc},
    {Lang, 0x7fc},
    {XmlLang, 0xf00},
    {Xmlns, 0x800},
    kEndOfList,
};

// Equal to kAbbrAttributes, not to kCiteAttributes: without Sdaform no pair has bit 0x1.
constexpr AttributeVersion kDfnAttributes[] = {
    {Class, 0x1ffc}, {Id, 0x1ffc}, {Title, 0x1ffc},
    {Dir, 0xffc}, {Onclick, 0xffc}, {Ondblclick, 0xffc}, {Onmousedown, 0xffc}, {Onmouseup, 0xffc},
    {Onmouseover, 0xffc}, {Onmousemove, 0xffc}, {Onmouseout, 0xffc}, {Onkeypress, 0xffc},
    {Onkeydown, 0xffc}, {Onkeyup, 0xffc}, {Style, 0xffc},
    {Lang, 0x7fc},
    {XmlLang, 0x1f00},
    {Xmlns, 0x1800},
    kEndOfList,
};

// Compact's 0x6db is 0x6d8 with both low bits set. In version 0x1 it joins Sdaform and Sdapref,
// and in 0x2 it is the only pair. kMenuAttributes repeats the list.
constexpr AttributeVersion kDirAttributes[] = {
    {Class, 0x6d8}, {Dir, 0x6d8}, {Id, 0x6d8}, {Lang, 0x6d8}, {Onclick, 0x6d8}, {Ondblclick, 0x6d8},
    {Onmousedown, 0x6d8}, {Onmouseup, 0x6d8}, {Onmouseover, 0x6d8}, {Onmousemove, 0x6d8},
    {Onmouseout, 0x6d8}, {Onkeypress, 0x6d8}, {Onkeydown, 0x6d8}, {Onkeyup, 0x6d8}, {Style, 0x6d8},
    {Title, 0x6d8},
    {Compact, 0x6db},
    {Sdaform, 0x1}, {Sdapref, 0x1},
    {XmlLang, 0x600},
    kEndOfList,
};

// Has the pairs of kCaptionAttributes. For Align on this element attributeVersionsOn answers 0x6da
// whatever the attribute's own entry says, since a listed pair takes precedence.
constexpr AttributeVersion kDivAttributes[] = {
    {Align, 0x6da},
    {Class, 0x1ffc}, {Id, 0x1ffc}, {Title, 0x1ffc},
    {Dir, 0xffc}, {Onclick, 0xffc}, {Ondblclick, 0xffc}, {Onmousedown, 0xffc}, {Onmouseup, 0xffc},
    {Onmouseover, 0xffc}, {Onmousemove, 0xffc}, {Onmouseout, 0xffc}, {Onkeypress, 0xffc},
    {Onkeydown, 0xffc}, {Onkeyup, 0xffc}, {Style, 0xffc},
    {Lang, 0x7fc},
    {XmlLang, 0x1f00},
    {Xmlns, 0x1800},
    kEndOfList,
};

// Compact has both low bits: in version 0x1 it stands with Sdaform and Sdapref, in 0x2 alone.
// Unlike kOlAttributes and kUlAttributes, this list has Sdapref and no Type.
constexpr AttributeVersion kDlAttributes[] = {
    {Class, 0x1ffc}, {Id, 0x1ffc}, {Title, 0x1ffc},
    {Compact, 0x6db},
    {Dir, 0xffc}, {Onclick, 0xffc}, {Ondblclick, 0xffc}, {Onmousedown, 0xffc}, {Onmouseup, 0xffc},
    {Onmouseover, 0xffc}, {Onmousemove, 0xffc}, {Onmouseout, 0xffc}, {Onkeypress, 0xffc},
    {Onkeydown, 0xffc}, {Onkeyup, 0xffc}, {Style, 0xffc},
    {Lang, 0x7fc},
    {Sdaform, 0x1}, {Sdapref, 0x1},
    {XmlLang, 0x1f00},
    {Xmlns, 0x1800},
    kEndOfList,
};

// Equal to kDdAttributes. The order of the pairs does not affect the rows, since each one lands in
// the cell of its own id.
constexpr AttributeVersion kDtAttributes[] = {
    {Class, 0x1ffc}, {Id, 0x1ffc}, {Title, 0x1ffc},
    {Dir, 0xffc}, {Onclick, 0xffc}, {Ondblclick, 0xffc}, {Onmousedown, 0xffc}, {Onmouseup, 0xffc},
    {Onmouseover, 0xffc}, {Onmousemove, 0xffc}, {Onmouseout, 0xffc}, {Onkeypress, 0xffc},
    {Onkeydown, 0xffc}, {Onkeyup, 0xffc}, {Style, 0xffc},
    {Lang, 0x7fc},
    {Sdaform, 0x1},
    {XmlLang, 0x1f00},
    {Xmlns, 0x1800},
    kEndOfList,
};

// Has the pairs of kStrongAttributes. Dir's 0xffc and XmlLang's 0x1f00 share 0xf00, the versions
// that take both.
constexpr AttributeVersion kEmAttributes[] = {
    {Class, 0x1ffc}, {Id, 0x1ffc}, {Title, 0x1ffc},
    {Dir, 0xffc}, {Onclick, 0xffc}, {Ondblclick, 0xffc}, {Onmousedown, 0xffc}, {Onmouseup, 0xffc},
    {Onmouseover, 0xffc}, {Onmousemove, 0xffc}, {Onmouseout, 0xffc}, {Onkeypress, 0xffc},
    {Onkeydown, 0xffc}, {Onkeyup, 0xffc}, {Style, 0xffc},
    {Lang, 0x7fc},
    {Sdaform, 0x1},
    {XmlLang, 0x1f00},
    {Xmlns, 0x1800},
    kEndOfList,
};

// Equal to kBigAttributes. Disabled and Name, which kButtonAttributes pairs with 0xffc, are
// absent, so their cells are 0 on this element.
constexpr AttributeVersion kFieldsetAttributes[] = {
    {Class, 0xffc}, {Dir, 0xffc}, {Id, 0xffc}, {Onclick, 0xffc}, {Ondblclick, 0xffc},
    {Onmousedown, 0xffc}, {Onmouseup, 0xffc}, {Onmouseover, 0xffc}, {Onmousemove, 0xffc},
    {Onmouseout, 0xffc}, {Onkeypress, 0xffc}, {Onkeydown, 0xffc}, {Onkeyup, 0xffc}, {Style, 0xffc},
    {Title, 0xffc},
    {Lang, 0x7fc},
    {XmlLang, 0xf00},
    {Xmlns, 0x800},
    kEndOfList,
};

// Color and Size reach version 0x2 through 0x6da, while Face stays at 0x6d8. No event is listed,
// so Onclick gives 0 here.
constexpr AttributeVersion kFontAttributes[] = {
    {Class, 0x6d8}, {Dir, 0x6d8}, {Face, 0x6d8}, {Id, 0x6d8}, {Lang, 0x6d8}, {Style, 0x6d8},
    {Title, 0x6d8},
    {Color, 0x6da}, {Size, 0x6da},
    {XmlLang, 0x600},
    kEndOfList,
};

// Accept's 0xfe0 is 0xffc less 0x1c, that is without bits 0x4, 0x8 and 0x10. Name's 0x6e0 lacks
// them too, so neither is taken before bit 0x20, while Action, Enctype and Method hold in all of
// 0x1fff.
constexpr AttributeVersion kFormAttributes[] = {
    {Accept, 0xfe0},
    {AcceptCharset, 0xffc}, {Dir, 0xffc}, {Onclick, 0xffc}, {Ondblclick, 0xffc},
    {Onmousedown, 0xffc}, {Onmouseup, 0xffc}, {Onmouseover, 0xffc}, {Onmousemove, 0xffc},
    {Onmouseout, 0xffc}, {Onkeypress, 0xffc}, {Onkeydown, 0xffc}, {Onkeyup, 0xffc}, {Style, 0xffc},
    {Action, 0x1fff}, {Enctype, 0x1fff}, {Method, 0x1fff},
    {Class, 0x1ffc}, {Id, 0x1ffc}, {Title, 0x1ffc},
    {Lang, 0x7fc}, {Onreset, 0x7fc}, {Onsubmit, 0x7fc},
    {Name, 0x6e0},
    {Sdapref, 0x1}, {Sdasuff, 0x1},
    {Target, 0x6d8},
    {XmlLang, 0x1f00},
    {Xmlns, 0x1800},
    kEndOfList,
};

// One mask throughout: 0x490 is bits 0x400, 0x80 and 0x10, a part of the 0x6d8 used for iframe.
// Even Class and Id are narrowed to it.
constexpr AttributeVersion kFrameAttributes[] = {
    {Class, 0x490}, {Frameborder, 0x490}, {Id, 0x490}, {Longdesc, 0x490}, {Marginheight, 0x490},
    {Marginwidth, 0x490}, {Name, 0x490}, {Noresize, 0x490}, {Scrolling, 0x490}, {Src, 0x490},
    {Style, 0x490}, {Title, 0x490},
    kEndOfList,
};

// Uses the 0x490 of kFrameAttributes for every pair. Onload is 0x7fc in kBodyAttributes, so its
// versions depend on which of the two elements carries it.
constexpr AttributeVersion kFramesetAttributes[] = {
    {Class, 0x490}, {Cols, 0x490}, {Id, 0x490}, {Onload, 0x490}, {Onunload, 0x490}, {Rows, 0x490},
    {Style, 0x490}, {Title, 0x490},
    kEndOfList,
};

// All six heading lists and kPAttributes hold these pairs, so a change to headings in general has
// to be made in six arrays. In version 0x2 only Align counts, in 0x1 only Sdaform.
constexpr AttributeVersion kH1Attributes[] = {
    {Align, 0x6da},
    {Class, 0x1ffc}, {Id, 0x1ffc}, {Title, 0x1ffc},
    {Dir, 0xffc}, {Onclick, 0xffc}, {Ondblclick, 0xffc}, {Onmousedown, 0xffc}, {Onmouseup, 0xffc},
    {Onmouseover, 0xffc}, {Onmousemove, 0xffc}, {Onmouseout, 0xffc}, {Onkeypress, 0xffc},
    {Onkeydown, 0xffc}, {Onkeyup, 0xffc}, {Style, 0xffc},
    {Lang, 0x7fc},
    {Sdaform, 0x1},
    {XmlLang, 0x1f00},
    {Xmlns, 0x1800},
    kEndOfList,
};

// Repeats kH1Attributes. Align's 0x6da and Class's 0x1ffc share 0x6d8, the versions that take
// both.
constexpr AttributeVersion kH2Attributes[] = {
    {Align, 0x6da},
    {Class, 0x1ffc}, {Id, 0x1ffc}, {Title, 0x1ffc},
    {Dir, 0xffc}, {Onclick, 0xffc}, {Ondblclick, 0xffc}, {Onmousedown, 0xffc}, {Onmouseup, 0xffc},
    {Onmouseover, 0xffc}, {Onmousemove, 0xffc}, {Onmouseout, 0xffc}, {Onkeypress, 0xffc},
    {Onkeydown, 0xffc}, {Onkeyup, 0xffc}, {Style, 0xffc},
    {Lang, 0x7fc},
    {Sdaform, 0x1},
    {XmlLang, 0x1f00},
    {Xmlns, 0x1800},
    kEndOfList,
};

constexpr AttributeVersion kH3Attributes[] = {
    {Align, 0x6da},
    {Class, 0x1ffc}, {Id, 0x1ffc}, {Title, 0x1ffc},
    {Dir, 0xffc}, {Onclick, 0xffc}, {Ondblclick, 0xffc}, {Onmousedown, 0xffc}, {Onmouseup, 0xffc},
    {Onmouseover, 0xffc}, {Onmousemove, 0xffc}, {Onmouseout, 0xffc}, {Onkeypress, 0xffc},
    {Onkeydown, 0xffc}, {Onkeyup, 0xffc}, {Style, 0xffc},
    {Lang, 0x7fc},
    {Sdaform, 0x1},
    {XmlLang, 0x1f00},
    {Xmlns, 0x1800},
    kEndOfList,
};

constexpr AttributeVersion kH4Attributes[] = {
    {Align, 0x6da},
    {Class, 0x1ffc}, {Id, 0x1ffc}, {Title, 0x1ffc},
    {Dir, 0xffc}, {Onclick, 0xffc}, {Ondblclick, 0xffc}, {Onmousedown, 0xffc}, {Onmouseup, 0xffc},
    {Onmouseover, 0xffc}, {Onmousemove, 0xffc}, {Onmouseout, 0xffc}, {Onkeypress, 0xffc},
    {Onkeydown, 0xffc}, {Onkeyup, 0xffc}, {Style, 0xffc},
    {Lang, 0x7fc},
    {Sdaform, 0x1},
    {XmlLang, 0x1f00},
    {Xmlns, 0x1800},
    kEndOfList,
};

constexpr AttributeVersion kH5Attributes[] = {
    {Align, 0x6da},
    {Class, 0x1ffc}, {Id, 0x1ffc}, {Title, 0x1ffc},
    {Dir, 0xffc}, {Onclick, 0xffc}, {Ondblclick, 0xffc}, {Onmousedown, 0xffc}, {Onmouseup, 0xffc},
    {Onmouseover, 0xffc}, {Onmousemove, 0xffc}, {Onmouseout, 0xffc}, {Onkeypress, 0xffc},
    {Onkeydown, 0xffc}, {Onkeyup, 0xffc}, {Style, 0xffc},
    {Lang, 0x7fc},
    {Sdaform, 0x1},
    {XmlLang, 0x1f00},
    {Xmlns, 0x1800},
    kEndOfList,
};

// The last of the six equal heading lists, which fill ids 40 to 45 of kListsByTagId.
constexpr AttributeVersion kH6Attributes[] = {
    {Align, 0x6da},
    {Class, 0x1ffc}, {Id, 0x1ffc}, {Title, 0x1ffc},
    {Dir, 0xffc}, {Onclick, 0xffc}, {Ondblclick, 0xffc}, {Onmousedown, 0xffc}, {Onmouseup, 0xffc},
    {Onmouseover, 0xffc}, {Onmousemove, 0xffc}, {Onmouseout, 0xffc}, {Onkeypress, 0xffc},
    {Onkeydown, 0xffc}, {Onkeyup, 0xffc}, {Style, 0xffc},
    {Lang, 0x7fc},
    {Sdaform, 0x1},
    {XmlLang, 0x1f00},
    {Xmlns, 0x1800},
    kEndOfList,
};

// Id holds 0x700 alone, so in version 0x800 the element takes Dir and Profile but not Id.
// kTitleAttributes is the same list with Sdaform in place of Profile.
constexpr AttributeVersion kHeadAttributes[] = {
    {Dir, 0xffc},
    {Id, 0x700},
    {Lang, 0x7fc},
    {Profile, 0x1ffc},
    {XmlLang, 0x1f00},
    {Xmlns, 0x1800},
    kEndOfList,
};

// Dir's 0xfe0 and Lang's 0x7e0 are the more common 0xffc and 0x7fc without 0x1c. They are
// therefore missing in versions 0x4, 0x8 and 0x10, where Class is taken; pasting in the common
// group would add those bits.
constexpr AttributeVersion kHrAttributes[] = {
    {Align, 0x6da}, {Noshade, 0x6da}, {Size, 0x6da}, {Width, 0x6da},
    {Class, 0xffc}, {Id, 0xffc}, {Onclick, 0xffc}, {Ondblclick, 0xffc}, {Onmousedown, 0xffc},
    {Onmouseup, 0xffc}, {Onmouseover, 0xffc}, {Onmousemove, 0xffc}, {Onmouseout, 0xffc},
    {Onkeypress, 0xffc}, {Onkeydown, 0xffc}, {Onkeyup, 0xffc}, {Style, 0xffc}, {Title, 0xffc},
    {Dir, 0xfe0},
    {Lang, 0x7e0},
    {Sdapref, 0x1},
    {XmlLang, 0xf00},
    {Xmlns, 0x800},
    kEndOfList,
};

// Xmlns is 0x1f00 here, as wide as XmlLang, and 0x1800 or 0x800 in the other lists that have it.
// Version's 0x18db leaves out 0x700, so no version takes both Version and Id.
constexpr AttributeVersion kHtmlAttributes[] = {
    {Dir, 0xffc},
    {Id, 0x700},
    {Lang, 0x7fc},
    {Sdaform, 0x1},
    {Version, 0x18db},
    {XmlLang, 0x1f00}, {Xmlns, 0x1f00},
    kEndOfList,
};

// Has the pairs of kBAttributes. kEmAttributes gives Class 0x1ffc, so in version 0x1000 em takes
// Class and i does not.
constexpr AttributeVersion kIAttributes[] = {
    {Class, 0xffc}, {Dir, 0xffc}, {Id, 0xffc}, {Onclick, 0xffc}, {Ondblclick, 0xffc},
    {Onmousedown, 0xffc}, {Onmouseup, 0xffc}, {Onmouseover, 0xffc}, {Onmousemove, 0xffc},
    {Onmouseout, 0xffc}, {Onkeypress, 0xffc}, {Onkeydown, 0xffc}, {Onkeyup, 0xffc}, {Style, 0xffc},
    {Title, 0xffc},
    {Lang, 0x7fc},
    {Sdaform, 0x1},
    {XmlLang, 0xf00},
    {Xmlns, 0x800},
    kEndOfList,
};

// Every pair is 0x6d8. Against the 0x490 of kFrameAttributes that adds 0x248, which is bits 0x200,
// 0x40 and 0x8.
constexpr AttributeVersion kIframeAttributes[] = {
    {Align, 0x6d8}, {Class, 0x6d8}, {Frameborder, 0x6d8}, {Height, 0x6d8}, {Id, 0x6d8},
    {Longdesc, 0x6d8}, {Marginheight, 0x6d8}, {Marginwidth, 0x6d8}, {Name, 0x6d8},
    {Scrolling, 0x6d8}, {Src, 0x6d8}, {Style, 0x6d8}, {Title, 0x6d8}, {Width, 0x6d8},
    kEndOfList,
};

// The masks vary more here than in the text elements. Dir and the events stop at 0x7fc while Style
// goes on to 0xffc. Align's 0x6db has both low bits, Border's 0x6da only 0x2. Height and Width,
// 0x1ffe, lack just bit 0x1 of the full 0x1fff.
constexpr AttributeVersion kImgAttributes[] = {
    {Align, 0x6db},
    {Alt, 0x1fff}, {Src, 0x1fff},
    {Border, 0x6da}, {Hspace, 0x6da}, {Vspace, 0x6da},
    {Class, 0x1ffc}, {Id, 0x1ffc}, {Longdesc, 0x1ffc}, {Title, 0x1ffc},
    {Dir, 0x7fc}, {Lang, 0x7fc}, {Onclick, 0x7fc}, {Ondblclick, 0x7fc}, {Onmousedown, 0x7fc},
    {Onmouseup, 0x7fc}, {Onmouseover, 0x7fc}, {Onmousemove, 0x7fc}, {Onmouseout, 0x7fc},
    {Onkeypress, 0x7fc}, {Onkeydown, 0x7fc}, {Onkeyup, 0x7fc},
    {Height, 0x1ffe}, {Width, 0x1ffe},
    {Ismap, 0xfff},
    {Name, 0x6e0},
    {Sdapref, 0x1},
    {Style, 0xffc},
    {Usemap, 0xffe},
    {XmlLang, 0x1f00},
    {Xmlns, 0x1800},
    kEndOfList,
};

// Ismap is 0xe0, bits 0x20 to 0x80, against 0xfff in kImgAttributes, and Usemap is 0x7fc against
// 0xffe there. Masks for a shared id must not be copied from one of these lists to the other.
constexpr AttributeVersion kInputAttributes[] = {
    {Accept, 0xffc}, {Alt, 0xffc}, {Dir, 0xffc}, {Disabled, 0xffc}, {Onclick, 0xffc},
    {Ondblclick, 0xffc}, {Onmousedown, 0xffc}, {Onmouseup, 0xffc}, {Onmouseover, 0xffc},
    {Onmousemove, 0xffc}, {Onmouseout, 0xffc}, {Onkeypress, 0xffc}, {Onkeydown, 0xffc},
    {Onkeyup, 0xffc}, {Readonly, 0xffc}, {Style, 0xffc}, {Tabindex, 0xffc},
    {Accesskey, 0x1ffc}, {Class, 0x1ffc}, {Id, 0x1ffc}, {Title, 0x1ffc},
    {Align, 0x6db},
    {Checked, 0x1fff}, {Maxlength, 0x1fff}, {Name, 0x1fff}, {Size, 0x1fff}, {Src, 0x1fff},
    {Type, 0x1fff}, {Value, 0x1fff},
    {Ismap, 0xe0},
    {Lang, 0x7fc}, {Onblur, 0x7fc}, {Onchange, 0x7fc}, {Onfocus, 0x7fc}, {Onselect, 0x7fc},
    {Usemap, 0x7fc},
    {Sdapref, 0x1},
    {XmlLang, 0x1f00},
    {Xmlns, 0x1800},
    kEndOfList,
};

// Repeats kDelAttributes, so a change that concerns both elements has to be made in both arrays.
constexpr AttributeVersion kInsAttributes[] = {
    {Cite, 0xffc}, {Class, 0xffc}, {Datetime, 0xffc}, {Dir, 0xffc}, {Id, 0xffc}, {Onclick, 0xffc},
    {Ondblclick, 0xffc}, {Onmousedown, 0xffc}, {Onmouseup, 0xffc}, {Onmouseover, 0xffc},
    {Onmousemove, 0xffc}, {Onmouseout, 0xffc}, {Onkeypress, 0xffc}, {Onkeydown, 0xffc},
    {Onkeyup, 0xffc}, {Style, 0xffc}, {Title, 0xffc},
    {Lang, 0x7fc},
    {XmlLang, 0xf00},
    {Xmlns, 0x800},
    kEndOfList,
};

// Prompt is the only pair in version 0x2 and Sdapref the only one in 0x1. The list has no event
// pairs.
constexpr AttributeVersion kIsindexAttributes[] = {
    {Class, 0x6d8}, {Dir, 0x6d8}, {Id, 0x6d8}, {Lang, 0x6d8}, {Style, 0x6d8}, {Title, 0x6d8},
    {Prompt, 0x6da},
    {Sdapref, 0x1},
    {XmlLang, 0x600},
    kEndOfList,
};

// Equal to kCiteAttributes. In version 0x1000 what remains is Class, Id, Title, XmlLang and Xmlns;
// Style and the events stop one bit below.
constexpr AttributeVersion kKbdAttributes[] = {
    {Class, 0x1ffc}, {Id, 0x1ffc}, {Title, 0x1ffc},
    {Dir, 0xffc}, {Onclick, 0xffc}, {Ondblclick, 0xffc}, {Onmousedown, 0xffc}, {Onmouseup, 0xffc},
    {Onmouseover, 0xffc}, {Onmousemove, 0xffc}, {Onmouseout, 0xffc}, {Onkeypress, 0xffc},
    {Onkeydown, 0xffc}, {Onkeyup, 0xffc}, {Style, 0xffc},
    {Lang, 0x7fc},
    {Sdaform, 0x1},
    {XmlLang, 0x1f00},
    {Xmlns, 0x1800},
    kEndOfList,
};

// For is 0x1ffc here and 0xfc in kScriptAttributes: the same id with different versions, told
// apart only by the element.
constexpr AttributeVersion kLabelAttributes[] = {
    {Accesskey, 0x1ffc}, {Class, 0x1ffc}, {For, 0x1ffc}, {Id, 0x1ffc}, {Title, 0x1ffc},
    {Dir, 0xffc}, {Onclick, 0xffc}, {Ondblclick, 0xffc}, {Onmousedown, 0xffc}, {Onmouseup, 0xffc},
    {Onmouseover, 0xffc}, {Onmousemove, 0xffc}, {Onmouseout, 0xffc}, {Onkeypress, 0xffc},
    {Onkeydown, 0xffc}, {Onkeyup, 0xffc}, {Style, 0xffc},
    {Lang, 0x7fc}, {Onblur, 0x7fc}, {Onfocus, 0x7fc},
    {XmlLang, 0x1f00},
    {Xmlns, 0x1800},
    kEndOfList,
};

// Align's 0x6d8 lacks the bit 0x2 it has in kCaptionAttributes. No pair here has that bit, so
// version 0x2 takes nothing from this list.
constexpr AttributeVersion kLegendAttributes[] = {
    {Accesskey, 0xffc}, {Class, 0xffc}, {Dir, 0xffc}, {Id, 0xffc}, {Onclick, 0xffc},
    {Ondblclick, 0xffc}, {Onmousedown, 0xffc}, {Onmouseup, 0xffc}, {Onmouseover, 0xffc},
    {Onmousemove, 0xffc}, {Onmouseout, 0xffc}, {Onkeypress, 0xffc}, {Onkeydown, 0xffc},
    {Onkeyup, 0xffc}, {Style, 0xffc}, {Title, 0xffc},
    {Align, 0x6d8},
    {Lang, 0x7fc},
    {XmlLang, 0xf00},
    {Xmlns, 0x800},
    kEndOfList,
};

// kCiteAttributes plus Type and Value. Their 0x6da makes them the only pairs in version 0x2, and
// Sdaform is the only one in 0x1.
constexpr AttributeVersion kLiAttributes[] = {
    {Class, 0x1ffc}, {Id, 0x1ffc}, {Title, 0x1ffc},
    {Dir, 0xffc}, {Onclick, 0xffc}, {Ondblclick, 0xffc}, {Onmousedown, 0xffc}, {Onmouseup, 0xffc},
    {Onmouseover, 0xffc}, {Onmousemove, 0xffc}, {Onmouseout, 0xffc}, {Onkeypress, 0xffc},
    {Onkeydown, 0xffc}, {Onkeyup, 0xffc}, {Style, 0xffc},
    {Lang, 0x7fc},
    {Sdaform, 0x1},
    {Type, 0x6da}, {Value, 0x6da},
    {XmlLang, 0x1f00},
    {Xmlns, 0x1800},
    kEndOfList,
};

// Title stands with Href, Rel and Rev in 0x1fff, two bits wider than the 0x1ffc of Class. The
// events are 0xffc, whereas kAAttributes gives them 0x7fc.
constexpr AttributeVersion kLinkAttributes[] = {
    {Charset, 0x1ffc}, {Class, 0x1ffc}, {Hreflang, 0x1ffc}, {Id, 0x1ffc}, {Media, 0x1ffc},
    {Type, 0x1ffc},
    {Dir, 0xffc}, {Onclick, 0xffc}, {Ondblclick, 0xffc}, {Onmousedown, 0xffc}, {Onmouseup, 0xffc},
    {Onmouseover, 0xffc}, {Onmousemove, 0xffc}, {Onmouseout, 0xffc}, {Onkeypress, 0xffc},
    {Onkeydown, 0xffc}, {Onkeyup, 0xffc}, {Style, 0xffc},
    {Href, 0x1fff}, {Rel, 0x1fff}, {Rev, 0x1fff}, {Title, 0x1fff},
    {Lang, 0x7fc},
    {Methods, 0x1}, {Sdapref, 0x1}, {Urn, 0x1},
    {Target, 0x6d8},
    {XmlLang, 0x1f00},
    {Xmlns, 0x1800},
    kEndOfList,
};

// Two pairs are enough to matter. Because a list exists, a standard attribute missing from it
// counts for no version; with a null entry in kListsByTagId the attribute's own versions would be
// used instead.
constexpr AttributeVersion kListingAttributes[] = {
    {Sdaform, 0x1}, {Sdapref, 0x1},
    kEndOfList,
};

// kBigAttributes plus Name. Its 0x7fe adds bit 0x2 but ends at 0x400, so in version 0x800 Id is
// taken and Name is not.
constexpr AttributeVersion kMapAttributes[] = {
    {Class, 0xffc}, {Dir, 0xffc}, {Id, 0xffc}, {Onclick, 0xffc}, {Ondblclick, 0xffc},
    {Onmousedown, 0xffc}, {Onmouseup, 0xffc}, {Onmouseover, 0xffc}, {Onmousemove, 0xffc},
    {Onmouseout, 0xffc}, {Onkeypress, 0xffc}, {Onkeydown, 0xffc}, {Onkeyup, 0xffc}, {Style, 0xffc},
    {Title, 0xffc},
    {Lang, 0x7fc},
    {Name, 0x7fe},
    {XmlLang, 0xf00},
    {Xmlns, 0x800},
    kEndOfList,
};

// Has the pairs of kDirAttributes. Compact's 0x6db less Class's 0x6d8 leaves 0x3, the two versions
// that take Compact but not Class.
constexpr AttributeVersion kMenuAttributes[] = {
    {Class, 0x6d8}, {Dir, 0x6d8}, {Id, 0x6d8}, {Lang, 0x6d8}, {Onclick, 0x6d8}, {Ondblclick, 0x6d8},
    {Onmousedown, 0x6d8}, {Onmouseup, 0x6d8}, {Onmouseover, 0x6d8}, {Onmousemove, 0x6d8},
    {Onmouseout, 0x6d8}, {Onkeypress, 0x6d8}, {Onkeydown, 0x6d8}, {Onkeyup, 0x6d8}, {Style, 0x6d8},
    {Title, 0x6d8},
    {Compact, 0x6db},
    {Sdaform, 0x1}, {Sdapref, 0x1},
    {XmlLang, 0x600},
    kEndOfList,
};

// Content, HttpEquiv and Name hold in every bit of 0x1fff and are alone in versions 0x1 and 0x2.
// Id is held to 0x700.
constexpr AttributeVersion kMetaAttributes[] = {
    {Content, 0x1fff}, {HttpEquiv, 0x1fff}, {Name, 0x1fff},
    {Dir, 0xffc},
    {Id, 0x700},
    {Lang, 0x7fc},
    {Scheme, 0x1ffc},
    {XmlLang, 0x1f00},
    {Xmlns, 0x1800},
    kEndOfList,
};

// Equal to kCenterAttributes. All masks lie within 0x6d8, so versions 0x800 and 0x1000 take
// nothing from the list.
constexpr AttributeVersion kNoframesAttributes[] = {
    {Class, 0x6d8}, {Dir, 0x6d8}, {Id, 0x6d8}, {Lang, 0x6d8}, {Onclick, 0x6d8}, {Ondblclick, 0x6d8},
    {Onmousedown, 0x6d8}, {Onmouseup, 0x6d8}, {Onmouseover, 0x6d8}, {Onmousemove, 0x6d8},
    {Onmouseout, 0x6d8}, {Onkeypress, 0x6d8}, {Onkeydown, 0x6d8}, {Onkeyup, 0x6d8}, {Style, 0x6d8},
    {Title, 0x6d8},
    {XmlLang, 0x600},
    kEndOfList,
};

// Equal to kBigAttributes. Its 0xffc has bits 0x4, 0x20 and 0x100, which are gaps in the 0x6d8 of
// kNoframesAttributes.
constexpr AttributeVersion kNoscriptAttributes[] = {
    {Class, 0xffc}, {Dir, 0xffc}, {Id, 0xffc}, {Onclick, 0xffc}, {Ondblclick, 0xffc},
    {Onmousedown, 0xffc}, {Onmouseup, 0xffc}, {Onmouseover, 0xffc}, {Onmousemove, 0xffc},
    {Onmouseout, 0xffc}, {Onkeypress, 0xffc}, {Onkeydown, 0xffc}, {Onkeyup, 0xffc}, {Style, 0xffc},
    {Title, 0xffc},
    {Lang, 0x7fc},
    {XmlLang, 0xf00},
    {Xmlns, 0x800},
    kEndOfList,
};

// Height and Width are 0x1ffc here, but 0x6da in kAppletAttributes and 0x6d8 in kIframeAttributes.
// No pair has bit 0x1 or 0x2, so those versions take nothing from this list.
constexpr AttributeVersion kObjectAttributes[] = {
    {Align, 0x6d8}, {Border, 0x6d8}, {Hspace, 0x6d8}, {Vspace, 0x6d8},
    {Archive, 0x1ffc}, {Class, 0x1ffc}, {Classid, 0x1ffc}, {Codebase, 0x1ffc}, {Codetype, 0x1ffc},
    {Data, 0x1ffc}, {Declare, 0x1ffc}, {Height, 0x1ffc}, {Id, 0x1ffc}, {Name, 0x1ffc},
    {Standby, 0x1ffc}, {Tabindex, 0x1ffc}, {Title, 0x1ffc}, {Type, 0x1ffc}, {Width, 0x1ffc},
    {Dir, 0xffc}, {Onclick, 0xffc}, {Ondblclick, 0xffc}, {Onmousedown, 0xffc}, {Onmouseup, 0xffc},
    {Onmouseover, 0xffc}, {Onmousemove, 0xffc}, {Onmouseout, 0xffc}, {Onkeypress, 0xffc},
    {Onkeydown, 0xffc}, {Onkeyup, 0xffc}, {Style, 0xffc},
    {Lang, 0x7fc}, {Usemap, 0x7fc},
    {XmlLang, 0x1f00},
    {Xmlns, 0x1800},
    kEndOfList,
};

// Start and Type join Compact in version 0x2; in 0x1 Compact stands with Sdaform. kUlAttributes is
// this list without Start.
constexpr AttributeVersion kOlAttributes[] = {
    {Class, 0x1ffc}, {Id, 0x1ffc}, {Title, 0x1ffc},
    {Compact, 0x6db},
    {Dir, 0xffc}, {Onclick, 0xffc}, {Ondblclick, 0xffc}, {Onmousedown, 0xffc}, {Onmouseup, 0xffc},
    {Onmouseover, 0xffc}, {Onmousemove, 0xffc}, {Onmouseout, 0xffc}, {Onkeypress, 0xffc},
    {Onkeydown, 0xffc}, {Onkeyup, 0xffc}, {Style, 0xffc},
    {Lang, 0x7fc},
    {Sdaform, 0x1},
    {Start, 0x6da}, {Type, 0x6da},
    {XmlLang, 0x1f00},
    {Xmlns, 0x1800},
    kEndOfList,
};

// Disabled and Label are 0xffc here and in kOptionAttributes. Class, Id and Title differ: they
// lack the 0x1000 that option gives them.
constexpr AttributeVersion kOptgroupAttributes[] = {
    {Class, 0xffc}, {Dir, 0xffc}, {Disabled, 0xffc}, {Id, 0xffc}, {Label, 0xffc}, {Onclick, 0xffc},
    {Ondblclick, 0xffc}, {Onmousedown, 0xffc}, {Onmouseup, 0xffc}, {Onmouseover, 0xffc},
    {Onmousemove, 0xffc}, {Onmouseout, 0xffc}, {Onkeypress, 0xffc}, {Onkeydown, 0xffc},
    {Onkeyup, 0xffc}, {Style, 0xffc}, {Title, 0xffc},
    {Lang, 0x7fc},
    {XmlLang, 0xf00},
    {Xmlns, 0x800},
    kEndOfList,
};

// Selected and Value hold in all of 0x1fff. They are the only pairs in version 0x2, and Sdaform
// and Sdapref join them in 0x1.
constexpr AttributeVersion kOptionAttributes[] = {
    {Class, 0x1ffc}, {Id, 0x1ffc}, {Title, 0x1ffc},
    {Dir, 0xffc}, {Disabled, 0xffc}, {Label, 0xffc}, {Onclick, 0xffc}, {Ondblclick, 0xffc},
    {Onmousedown, 0xffc}, {Onmouseup, 0xffc}, {Onmouseover, 0xffc}, {Onmousemove, 0xffc},
    {Onmouseout, 0xffc}, {Onkeypress, 0xffc}, {Onkeydown, 0xffc}, {Onkeyup, 0xffc}, {Style, 0xffc},
    {Lang, 0x7fc},
    {Sdaform, 0x1}, {Sdapref, 0x1},
    {Selected, 0x1fff}, {Value, 0x1fff},
    {XmlLang, 0x1f00},
    {Xmlns, 0x1800},
    kEndOfList,
};

// Has the pairs of the heading lists. 0x6da & 0x100 is 0, so in version 0x100 Align is not taken
// although Class is.
constexpr AttributeVersion kPAttributes[] = {
    {Align, 0x6da},
    {Class, 0x1ffc}, {Id, 0x1ffc}, {Title, 0x1ffc},
    {Dir, 0xffc}, {Onclick, 0xffc}, {Ondblclick, 0xffc}, {Onmousedown, 0xffc}, {Onmouseup, 0xffc},
    {Onmouseover, 0xffc}, {Onmousemove, 0xffc}, {Onmouseout, 0xffc}, {Onkeypress, 0xffc},
    {Onkeydown, 0xffc}, {Onkeyup, 0xffc}, {Style, 0xffc},
    {Lang, 0x7fc},
    {Sdaform, 0x1},
    {XmlLang, 0x1f00},
    {Xmlns, 0x1800},
    kEndOfList,
};

// Name and Value have bit 0x2, the other pairs do not. Nothing has bit 0x1, so for that version
// the list is as good as empty.
constexpr AttributeVersion kParamAttributes[] = {
    {Id, 0x1ffc}, {Type, 0x1ffc}, {Valuetype, 0x1ffc},
    {Name, 0x1ffe}, {Value, 0x1ffe},
    {Xmlns, 0x1800},
    kEndOfList,
};

// buildRows fills one cell of this row with 0x1 and leaves the others 0, but still marks the row
// as having a list.
constexpr AttributeVersion kPlaintextAttributes[] = {
    {Sdaform, 0x1},
    kEndOfList,
};

// Width is 0x6db, so it is taken in both low versions. XmlSpace is 0x1f00 here and 0xf00 in
// kScriptAttributes and kStyleAttributes.
constexpr AttributeVersion kPreAttributes[] = {
    {Class, 0x1ffc}, {Id, 0x1ffc}, {Title, 0x1ffc},
    {Dir, 0xffc}, {Onclick, 0xffc}, {Ondblclick, 0xffc}, {Onmousedown, 0xffc}, {Onmouseup, 0xffc},
    {Onmouseover, 0xffc}, {Onmousemove, 0xffc}, {Onmouseout, 0xffc}, {Onkeypress, 0xffc},
    {Onkeydown, 0xffc}, {Onkeyup, 0xffc}, {Style, 0xffc},
    {Lang, 0x7fc},
    {Sdaform, 0x1},
    {Width, 0x6db},
    {XmlLang, 0x1f00}, {XmlSpace, 0x1f00},
    {Xmlns, 0x1800},
    kEndOfList,
};

// kBlockquoteAttributes without Sdaform, so no pair has bit 0x1.
constexpr AttributeVersion kQAttributes[] = {
    {Cite, 0x1ffc}, {Class, 0x1ffc}, {Id, 0x1ffc}, {Title, 0x1ffc},
    {Dir, 0xffc}, {Onclick, 0xffc}, {Ondblclick, 0xffc}, {Onmousedown, 0xffc}, {Onmouseup, 0xffc},
    {Onmouseover, 0xffc}, {Onmousemove, 0xffc}, {Onmouseout, 0xffc}, {Onkeypress, 0xffc},
    {Onkeydown, 0xffc}, {Onkeyup, 0xffc}, {Style, 0xffc},
    {Lang, 0x7fc},
    {XmlLang, 0x1f00},
    {Xmlns, 0x1800},
    kEndOfList,
};

// Every pair holds in the single bit 0x800, XmlLang and Xmlns included, and Lang is not listed.
// The lists for rbc, rp, rtc and ruby repeat it.
constexpr AttributeVersion kRbAttributes[] = {
    {Class, 0x800}, {Dir, 0x800}, {Id, 0x800}, {Onclick, 0x800}, {Ondblclick, 0x800},
    {Onmousedown, 0x800}, {Onmouseup, 0x800}, {Onmouseover, 0x800}, {Onmousemove, 0x800},
    {Onmouseout, 0x800}, {Onkeypress, 0x800}, {Onkeydown, 0x800}, {Onkeyup, 0x800}, {Style, 0x800},
    {Title, 0x800}, {XmlLang, 0x800}, {Xmlns, 0x800},
    kEndOfList,
};

constexpr AttributeVersion kRbcAttributes[] = {
    {Class, 0x800}, {Dir, 0x800}, {Id, 0x800}, {Onclick, 0x800}, {Ondblclick, 0x800},
    {Onmousedown, 0x800}, {Onmouseup, 0x800}, {Onmouseover, 0x800}, {Onmousemove, 0x800},
    {Onmouseout, 0x800}, {Onkeypress, 0x800}, {Onkeydown, 0x800}, {Onkeyup, 0x800}, {Style, 0x800},
    {Title, 0x800}, {XmlLang, 0x800}, {Xmlns, 0x800},
    kEndOfList,
};

constexpr AttributeVersion kRpAttributes[] = {
    {Class, 0x800}, {Dir, 0x800}, {Id, 0x800}, {Onclick, 0x800}, {Ondblclick, 0x800},
    {Onmousedown, 0x800}, {Onmouseup, 0x800}, {Onmouseover, 0x800}, {Onmousemove, 0x800},
    {Onmouseout, 0x800}, {Onkeypress, 0x800}, {Onkeydown, 0x800}, {Onkeyup, 0x800}, {Style, 0x800},
    {Title, 0x800}, {XmlLang, 0x800}, {Xmlns, 0x800},
    kEndOfList,
};

// The only list with Rbspan; otherwise it has the pairs of kRbAttributes.
constexpr AttributeVersion kRtAttributes[] = {
    {Class, 0x800}, {Dir, 0x800}, {Id, 0x800}, {Onclick, 0x800}, {Ondblclick, 0x800},
    {Onmousedown, 0x800}, {Onmouseup, 0x800}, {Onmouseover, 0x800}, {Onmousemove, 0x800},
    {Onmouseout, 0x800}, {Onkeypress, 0x800}, {Onkeydown, 0x800}, {Onkeyup, 0x800}, {Rbspan, 0x800},
    {Style, 0x800}, {Title, 0x800}, {XmlLang, 0x800}, {Xmlns, 0x800},
    kEndOfList,
};

// Without the Rbspan of kRtAttributes, so that attribute's cell is 0 on this element.
constexpr AttributeVersion kRtcAttributes[] = {
    {Class, 0x800}, {Dir, 0x800}, {Id, 0x800}, {Onclick, 0x800}, {Ondblclick, 0x800},
    {Onmousedown, 0x800}, {Onmouseup, 0x800}, {Onmouseover, 0x800}, {Onmousemove, 0x800},
    {Onmouseout, 0x800}, {Onkeypress, 0x800}, {Onkeydown, 0x800}, {Onkeyup, 0x800}, {Style, 0x800},
    {Title, 0x800}, {XmlLang, 0x800}, {Xmlns, 0x800},
    kEndOfList,
};

// The last of the six lists at ids 84 to 89, all limited to 0x800. In any other version their
// masks give no match.
constexpr AttributeVersion kRubyAttributes[] = {
    {Class, 0x800}, {Dir, 0x800}, {Id, 0x800}, {Onclick, 0x800}, {Ondblclick, 0x800},
    {Onmousedown, 0x800}, {Onmouseup, 0x800}, {Onmouseover, 0x800}, {Onmousemove, 0x800},
    {Onmouseout, 0x800}, {Onkeypress, 0x800}, {Onkeydown, 0x800}, {Onkeyup, 0x800}, {Style, 0x800},
    {Title, 0x800}, {XmlLang, 0x800}, {Xmlns, 0x800},
    kEndOfList,
};

// Equal to kCenterAttributes, so its masks are narrower than the 0xffc of kSmallAttributes:
// version 0x800 takes Class on small but not on s.
constexpr AttributeVersion kSAttributes[] = {
    {Class, 0x6d8}, {Dir, 0x6d8}, {Id, 0x6d8}, {Lang, 0x6d8}, {Onclick, 0x6d8}, {Ondblclick, 0x6d8},
    {Onmousedown, 0x6d8}, {Onmouseup, 0x6d8}, {Onmouseover, 0x6d8}, {Onmousemove, 0x6d8},
    {Onmouseout, 0x6d8}, {Onkeypress, 0x6d8}, {Onkeydown, 0x6d8}, {Onkeyup, 0x6d8}, {Style, 0x6d8},
    {Title, 0x6d8},
    {XmlLang, 0x600},
    kEndOfList,
};

// Equal to kCiteAttributes. Sdaform's 0x1 and Class's 0x1ffc have no bit in common, so no version
// takes both.
constexpr AttributeVersion kSampAttributes[] = {
    {Class, 0x1ffc}, {Id, 0x1ffc}, {Title, 0x1ffc},
    {Dir, 0xffc}, {Onclick, 0xffc}, {Ondblclick, 0xffc}, {Onmousedown, 0xffc}, {Onmouseup, 0xffc},
    {Onmouseover, 0xffc}, {Onmousemove, 0xffc}, {Onmouseout, 0xffc}, {Onkeypress, 0xffc},
    {Onkeydown, 0xffc}, {Onkeyup, 0xffc}, {Style, 0xffc},
    {Lang, 0x7fc},
    {Sdaform, 0x1},
    {XmlLang, 0x1f00},
    {Xmlns, 0x1800},
    kEndOfList,
};

// Event and For hold 0xfc, bits 0x4 to 0x80, and Id holds 0x700. As 0xfc & 0x700 is 0, no version
// takes both For and Id on this element.
constexpr AttributeVersion kScriptAttributes[] = {
    {Charset, 0xffc}, {Defer, 0xffc}, {Src, 0xffc}, {Type, 0xffc},
    {Event, 0xfc}, {For, 0xfc},
    {Id, 0x700},
    {Language, 0x6d8},
    {XmlSpace, 0xf00},
    {Xmlns, 0x800},
    kEndOfList,
};

// Multiple, Name and Size hold in all of 0x1fff and are the only pairs in version 0x2. Onchange
// stops at 0x7fc, one bit before Onclick.
constexpr AttributeVersion kSelectAttributes[] = {
    {Class, 0x1ffc}, {Id, 0x1ffc}, {Title, 0x1ffc},
    {Dir, 0xffc}, {Disabled, 0xffc}, {Onclick, 0xffc}, {Ondblclick, 0xffc}, {Onmousedown, 0xffc},
    {Onmouseup, 0xffc}, {Onmouseover, 0xffc}, {Onmousemove, 0xffc}, {Onmouseout, 0xffc},
    {Onkeypress, 0xffc}, {Onkeydown, 0xffc}, {Onkeyup, 0xffc}, {Style, 0xffc}, {Tabindex, 0xffc},
    {Lang, 0x7fc}, {Onblur, 0x7fc}, {Onchange, 0x7fc}, {Onfocus, 0x7fc},
    {Multiple, 0x1fff}, {Name, 0x1fff}, {Size, 0x1fff},
    {Sdaform, 0x1}, {Sdapref, 0x1},
    {XmlLang, 0x1f00},
    {Xmlns, 0x1800},
    kEndOfList,
};

// Equal to kBigAttributes, so the two elements answer alike for every attribute.
constexpr AttributeVersion kSmallAttributes[] = {
    {Class, 0xffc}, {Dir, 0xffc}, {Id, 0xffc}, {Onclick, 0xffc}, {Ondblclick, 0xffc},
    {Onmousedown, 0xffc}, {Onmouseup, 0xffc}, {Onmouseover, 0xffc}, {Onmousemove, 0xffc},
    {Onmouseout, 0xffc}, {Onkeypress, 0xffc}, {Onkeydown, 0xffc}, {Onkeyup, 0xffc}, {Style, 0xffc},
    {Title, 0xffc},
    {Lang, 0x7fc},
    {XmlLang, 0xf00},
    {Xmlns, 0x800},
    kEndOfList,
};

// Equal to kAbbrAttributes. Align is not listed and its cell stays 0, whereas kDivAttributes gives
// it 0x6da.
constexpr AttributeVersion kSpanAttributes[] = {
    {Class, 0x1ffc}, {Id, 0x1ffc}, {Title, 0x1ffc},
    {Dir, 0xffc}, {Onclick, 0xffc}, {Ondblclick, 0xffc}, {Onmousedown, 0xffc}, {Onmouseup, 0xffc},
    {Onmouseover, 0xffc}, {Onmousemove, 0xffc}, {Onmouseout, 0xffc}, {Onkeypress, 0xffc},
    {Onkeydown, 0xffc}, {Onkeyup, 0xffc}, {Style, 0xffc},
    {Lang, 0x7fc},
    {XmlLang, 0x1f00},
    {Xmlns, 0x1800},
    kEndOfList,
};

// Has the pairs of kSAttributes. Lang's 0x6d8 contains all of XmlLang's 0x600, so wherever XmlLang
// is taken Lang is too.
constexpr AttributeVersion kStrikeAttributes[] = {
    {Class, 0x6d8}, {Dir, 0x6d8}, {Id, 0x6d8}, {Lang, 0x6d8}, {Onclick, 0x6d8}, {Ondblclick, 0x6d8},
    {Onmousedown, 0x6d8}, {Onmouseup, 0x6d8}, {Onmouseover, 0x6d8}, {Onmousemove, 0x6d8},
    {Onmouseout, 0x6d8}, {Onkeypress, 0x6d8}, {Onkeydown, 0x6d8}, {Onkeyup, 0x6d8}, {Style, 0x6d8},
    {Title, 0x6d8},
    {XmlLang, 0x600},
    kEndOfList,
};

// Repeats kEmAttributes, so a change to the phrase elements concerns both.
constexpr AttributeVersion kStrongAttributes[] = {
    {Class, 0x1ffc}, {Id, 0x1ffc}, {Title, 0x1ffc},
    {Dir, 0xffc}, {Onclick, 0xffc}, {Ondblclick, 0xffc}, {Onmousedown, 0xffc}, {Onmouseup, 0xffc},
    {Onmouseover, 0xffc}, {Onmousemove, 0xffc}, {Onmouseout, 0xffc}, {Onkeypress, 0xffc},
    {Onkeydown, 0xffc}, {Onkeyup, 0xffc}, {Style, 0xffc},
    {Lang, 0x7fc},
    {Sdaform, 0x1},
    {XmlLang, 0x1f00},
    {Xmlns, 0x1800},
    kEndOfList,
};

// Media and Type are 0xffc here but 0x1ffc in kLinkAttributes. Class and Style are not listed, so
// both give 0 on this element.
constexpr AttributeVersion kStyleAttributes[] = {
    {Dir, 0xffc}, {Media, 0xffc}, {Title, 0xffc}, {Type, 0xffc},
    {Id, 0x700},
    {Lang, 0x7fc},
    {XmlLang, 0xf00}, {XmlSpace, 0xf00},
    {Xmlns, 0x800},
    kEndOfList,
};

// Equal to kSupAttributes and kBigAttributes.
constexpr AttributeVersion kSubAttributes[] = {
    {Class, 0xffc}, {Dir, 0xffc}, {Id, 0xffc}, {Onclick, 0xffc}, {Ondblclick, 0xffc},
    {Onmousedown, 0xffc}, {Onmouseup, 0xffc}, {Onmouseover, 0xffc}, {Onmousemove, 0xffc},
    {Onmouseout, 0xffc}, {Onkeypress, 0xffc}, {Onkeydown, 0xffc}, {Onkeyup, 0xffc}, {Style, 0xffc},
    {Title, 0xffc},
    {Lang, 0x7fc},
    {XmlLang, 0xf00},
    {Xmlns, 0x800},
    kEndOfList,
};

constexpr AttributeVersion kSupAttributes[] = {
    {Class, 0xffc}, {Dir, 0xffc}, {Id, 0xffc}, {Onclick, 0xffc}, {Ondblclick, 0xffc},
    {Onmousedown, 0xffc}, {Onmouseup, 0xffc}, {Onmouseover, 0xffc}, {Onmousemove, 0xffc},
    {Onmouseout, 0xffc}, {Onkeypress, 0xffc}, {Onkeydown, 0xffc}, {Onkeyup, 0xffc}, {Style, 0xffc},
    {Title, 0xffc},
    {Lang, 0x7fc},
    {XmlLang, 0xf00},
    {Xmlns, 0x800},
    kEndOfList,
};

// In version 0x2 five pairs count: Align and the four with 0xffe. Bgcolor's 0x6d8 lacks that bit,
// and Datapagesize is confined to 0xfc, bits 0x4 to 0x80.
constexpr AttributeVersion kTableAttributes[] = {
    {Align, 0x6da},
    {Bgcolor, 0x6d8},
    {Border, 0xffe}, {Cellpadding, 0xffe}, {Cellspacing, 0xffe}, {Width, 0xffe},
    {Class, 0x1ffc}, {Id, 0x1ffc}, {Summary, 0x1ffc}, {Title, 0x1ffc},
    {Datapagesize, 0xfc},
    {Dir, 0xffc}, {Frame, 0xffc}, {Onclick, 0xffc}, {Ondblclick, 0xffc}, {Onmousedown, 0xffc},
    {Onmouseup, 0xffc}, {Onmouseover, 0xffc}, {Onmousemove, 0xffc}, {Onmouseout, 0xffc},
    {Onkeypress, 0xffc}, {Onkeydown, 0xffc}, {Onkeyup, 0xffc}, {Rules, 0xffc}, {Style, 0xffc},
    {Lang, 0x7fc},
    {XmlLang, 0x1f00},
    {Xmlns, 0x1800},
    kEndOfList,
};

// The lists for tfoot and thead hold the same pairs. It is kColAttributes without Span and Width.
constexpr AttributeVersion kTbodyAttributes[] = {
    {Align, 0xffc}, {Char, 0xffc}, {Charoff, 0xffc}, {Class, 0xffc}, {Dir, 0xffc}, {Id, 0xffc},
    {Onclick, 0xffc}, {Ondblclick, 0xffc}, {Onmousedown, 0xffc}, {Onmouseup, 0xffc},
    {Onmouseover, 0xffc}, {Onmousemove, 0xffc}, {Onmouseout, 0xffc}, {Onkeypress, 0xffc},
    {Onkeydown, 0xffc}, {Onkeyup, 0xffc}, {Style, 0xffc}, {Title, 0xffc}, {Valign, 0xffc},
    {Lang, 0x7fc},
    {XmlLang, 0xf00},
    {Xmlns, 0x800},
    kEndOfList,
};

// Equal to kThAttributes. Align and Valign are 0x1ffe, wider at both ends than the 0xffc of
// kTbodyAttributes, while Width and Height hold just 0x6da.
constexpr AttributeVersion kTdAttributes[] = {
    {Abbr, 0x1ffc}, {Axis, 0x1ffc}, {Class, 0x1ffc}, {Headers, 0x1ffc}, {Id, 0x1ffc},
    {Scope, 0x1ffc}, {Title, 0x1ffc},
    {Align, 0x1ffe}, {Colspan, 0x1ffe}, {Rowspan, 0x1ffe}, {Valign, 0x1ffe},
    {Bgcolor, 0x6d8},
    {Char, 0xffc}, {Charoff, 0xffc}, {Dir, 0xffc}, {Onclick, 0xffc}, {Ondblclick, 0xffc},
    {Onmousedown, 0xffc}, {Onmouseup, 0xffc}, {Onmouseover, 0xffc}, {Onmousemove, 0xffc},
    {Onmouseout, 0xffc}, {Onkeypress, 0xffc}, {Onkeydown, 0xffc}, {Onkeyup, 0xffc}, {Style, 0xffc},
    {Height, 0x6da}, {Nowrap, 0x6da}, {Width, 0x6da},
    {Lang, 0x7fc},
    {XmlLang, 0x1f00},
    {Xmlns, 0x1800},
    kEndOfList,
};

// Cols, Name and Rows hold in all of 0x1fff and are alone in version 0x2. kFramesetAttributes
// gives Cols and Rows only 0x490.
constexpr AttributeVersion kTextareaAttributes[] = {
    {Accesskey, 0x1ffc}, {Class, 0x1ffc}, {Id, 0x1ffc}, {Title, 0x1ffc},
    {Cols, 0x1fff}, {Name, 0x1fff}, {Rows, 0x1fff},
    {Dir, 0xffc}, {Disabled, 0xffc}, {Onclick, 0xffc}, {Ondblclick, 0xffc}, {Onmousedown, 0xffc},
    {Onmouseup, 0xffc}, {Onmouseover, 0xffc}, {Onmousemove, 0xffc}, {Onmouseout, 0xffc},
    {Onkeypress, 0xffc}, {Onkeydown, 0xffc}, {Onkeyup, 0xffc}, {Readonly, 0xffc}, {Style, 0xffc},
    {Tabindex, 0xffc},
    {Lang, 0x7fc}, {Onblur, 0x7fc}, {Onchange, 0x7fc}, {Onfocus, 0x7fc}, {Onselect, 0x7fc},
    {Sdaform, 0x1}, {Sdapref, 0x1},
    {XmlLang, 0x1f00},
    {Xmlns, 0x1800},
    kEndOfList,
};

// Repeats kTbodyAttributes, as kTheadAttributes does, so a change to row groups has to be made
// three times.
constexpr AttributeVersion kTfootAttributes[] = {
    {Align, 0xffc}, {Char, 0xffc}, {Charoff, 0xffc}, {Class, 0xffc}, {Dir, 0xffc}, {Id, 0xffc},
    {Onclick, 0xffc}, {Ondblclick, 0xffc}, {Onmousedown, 0xffc}, {Onmouseup, 0xffc},
    {Onmouseover, 0xffc}, {Onmousemove, 0xffc}, {Onmouseout, 0xffc}, {Onkeypress, 0xffc},
    {Onkeydown, 0xffc}, {Onkeyup, 0xffc}, {Style, 0xffc}, {Title, 0xffc}, {Valign, 0xffc},
    {Lang, 0x7fc},
    {XmlLang, 0xf00},
    {Xmlns, 0x800},
    kEndOfList,
};

// Repeats kTdAttributes, so a change to table cells has to be made in both arrays.
constexpr AttributeVersion kThAttributes[] = {
    {Abbr, 0x1ffc}, {Axis, 0x1ffc}, {Class, 0x1ffc}, {Headers, 0x1ffc}, {Id, 0x1ffc},
    {Scope, 0x1ffc}, {Title, 0x1ffc},
    {Align, 0x1ffe}, {Colspan, 0x1ffe}, {Rowspan, 0x1ffe}, {Valign, 0x1ffe},
    {Bgcolor, 0x6d8},
    {Char, 0xffc}, {Charoff, 0xffc}, {Dir, 0xffc}, {Onclick, 0xffc}, {Ondblclick, 0xffc},
    {Onmousedown, 0xffc}, {Onmouseup, 0xffc}, {Onmouseover, 0xffc}, {Onmousemove, 0xffc},
    {Onmouseout, 0xffc}, {Onkeypress, 0xffc}, {Onkeydown, 0xffc}, {Onkeyup, 0xffc}, {Style, 0xffc},
    {Height, 0x6da}, {Nowrap, 0x6da}, {Width, 0x6da},
    {Lang, 0x7fc},
    {XmlLang, 0x1f00},
    {Xmlns, 0x1800},
    kEndOfList,
};

constexpr AttributeVersion kTheadAttributes[] = {
    {Align, 0xffc}, {Char, 0xffc}, {Charoff, 0xffc}, {Class, 0xffc}, {Dir, 0xffc}, {Id, 0xffc},
    {Onclick, 0xffc}, {Ondblclick, 0xffc}, {Onmousedown, 0xffc}, {Onmouseup, 0xffc},
    {Onmouseover, 0xffc}, {Onmousemove, 0xffc}, {Onmouseout, 0xffc}, {Onkeypress, 0xffc},
    {Onkeydown, 0xffc}, {Onkeyup, 0xffc}, {Style, 0xffc}, {Title, 0xffc}, {Valign, 0xffc},
    {Lang, 0x7fc},
    {XmlLang, 0xf00},
    {Xmlns, 0x800},
    kEndOfList,
};

// kHeadAttributes with Sdaform in place of Profile. Class and Style are not listed.
constexpr AttributeVersion kTitleAttributes[] = {
    {Dir, 0xffc},
    {Id, 0x700},
    {Lang, 0x7fc},
    {Sdaform, 0x1},
    {XmlLang, 0x1f00},
    {Xmlns, 0x1800},
    kEndOfList,
};

// Align and Valign have the 0x1ffe of the cell lists and are the only pairs in version 0x2. Char
// and Charoff stay at 0xffc.
constexpr AttributeVersion kTrAttributes[] = {
    {Align, 0x1ffe}, {Valign, 0x1ffe},
    {Bgcolor, 0x6d8},
    {Char, 0xffc}, {Charoff, 0xffc}, {Dir, 0xffc}, {Onclick, 0xffc}, {Ondblclick, 0xffc},
    {Onmousedown, 0xffc}, {Onmouseup, 0xffc}, {Onmouseover, 0xffc}, {Onmousemove, 0xffc},
    {Onmouseout, 0xffc}, {Onkeypress, 0xffc}, {Onkeydown, 0xffc}, {Onkeyup, 0xffc}, {Style, 0xffc},
    {Class, 0x1ffc}, {Id, 0x1ffc}, {Title, 0x1ffc},
    {Lang, 0x7fc},
    {XmlLang, 0x1f00},
    {Xmlns, 0x1800},
    kEndOfList,
};

// Equal to kBAttributes and kIAttributes.
constexpr AttributeVersion kTtAttributes[] = {
    {Class, 0xffc}, {Dir, 0xffc}, {Id, 0xffc}, {Onclick, 0xffc}, {Ondblclick, 0xffc},
    {Onmousedown, 0xffc}, {Onmouseup, 0xffc}, {Onmouseover, 0xffc}, {Onmousemove, 0xffc},
    {Onmouseout, 0xffc}, {Onkeypress, 0xffc}, {Onkeydown, 0xffc}, {Onkeyup, 0xffc}, {Style, 0xffc},
    {Title, 0xffc},
    {Lang, 0x7fc},
    {Sdaform, 0x1},
    {XmlLang, 0xf00},
    {Xmlns, 0x800},
    kEndOfList,
};

// Equal to kCenterAttributes. 0x6d8 has no bit 0x100, so in that version nothing is taken from the
// list.
constexpr AttributeVersion kUAttributes[] = {
    {Class, 0x6d8}, {Dir, 0x6d8}, {Id, 0x6d8}, {Lang, 0x6d8}, {Onclick, 0x6d8}, {Ondblclick, 0x6d8},
    {Onmousedown, 0x6d8}, {Onmouseup, 0x6d8}, {Onmouseover, 0x6d8}, {Onmousemove, 0x6d8},
    {Onmouseout, 0x6d8}, {Onkeypress, 0x6d8}, {Onkeydown, 0x6d8}, {Onkeyup, 0x6d8}, {Style, 0x6d8},
    {Title, 0x6d8},
    {XmlLang, 0x600},
    kEndOfList,
};

// kOlAttributes without Start. Version 0x2 takes Compact and Type, version 0x1 takes Compact and
// Sdaform.
constexpr AttributeVersion kUlAttributes[] = {
    {Class, 0x1ffc}, {Id, 0x1ffc}, {Title, 0x1ffc},
    {Compact, 0x6db},
    {Dir, 0xffc}, {Onclick, 0xffc}, {Ondblclick, 0xffc}, {Onmousedown, 0xffc}, {Onmouseup, 0xffc},
    {Onmouseover, 0xffc}, {Onmousemove, 0xffc}, {Onmouseout, 0xffc}, {Onkeypress, 0xffc},
    {Onkeydown, 0xffc}, {Onkeyup, 0xffc}, {Style, 0xffc},
    {Lang, 0x7fc},
    {Sdaform, 0x1},
    {Type, 0x6da},
    {XmlLang, 0x1f00},
    {Xmlns, 0x1800},
    kEndOfList,
};

// The last of the nine lists equal to kCiteAttributes.
constexpr AttributeVersion kVarAttributes[] = {
    {Class, 0x1ffc}, {Id, 0x1ffc}, {Title, 0x1ffc},
    {Dir, 0xffc}, {Onclick, 0xffc}, {Ondblclick, 0xffc}, {Onmousedown, 0xffc}, {Onmouseup, 0xffc},
    {Onmouseover, 0xffc}, {Onmousemove, 0xffc}, {Onmouseout, 0xffc}, {Onkeypress, 0xffc},
    {Onkeydown, 0xffc}, {Onkeyup, 0xffc}, {Style, 0xffc},
    {Lang, 0x7fc},
    {Sdaform, 0x1},
    {XmlLang, 0x1f00},
    {Xmlns, 0x1800},
    kEndOfList,
};

// Has the two pairs of kListingAttributes.
constexpr AttributeVersion kXmpAttributes[] = {
    {Sdaform, 0x1}, {Sdapref, 0x1},
    kEndOfList,
};

// Stands outside the alphabetical order because its element has the last id, 119, in
// kListsByTagId. Its one pair holds only in bit 0x1.
constexpr AttributeVersion kNextidAttributes[] = {
    {N, 0x1},
    kEndOfList,
};

// The position is the tag id, so the order has to match the id numbering: kAAttributes stands at
// 1, kNextidAttributes at 119. An entry added or dropped in the middle moves every later element
// onto its neighbour's list. The length check below notices a changed count but not two swapped
// entries. Null means that the element has no list, and attributeVersionsOn then falls back on the
// attribute's own versions.
constexpr const AttributeVersion* kListsByTagId[] = {
    nullptr,  // no element has id 0
    kAAttributes,
    kAbbrAttributes,
    kAcronymAttributes,
    kAddressAttributes,
    nullptr,  // align
    kAppletAttributes,
    kAreaAttributes,
    kBAttributes,
    kBaseAttributes,
    kBasefontAttributes,
    kBdoAttributes,
    nullptr,  // bgsound
    kBigAttributes,
    nullptr,  // blink
    kBlockquoteAttributes,
    kBodyAttributes,
    kBrAttributes,
    kButtonAttributes,
    kCaptionAttributes,
    kCenterAttributes,
    kCiteAttributes,
    kCodeAttributes,
    kColAttributes,
    kColgroupAttributes,
    nullptr,  // comment
    kDdAttributes,
    kDelAttributes,
    kDfnAttributes,
    kDirAttributes,
    kDivAttributes,
    kDlAttributes,
    kDtAttributes,
    kEmAttributes,
    nullptr,  // embed
    kFieldsetAttributes,
    kFontAttributes,
    kFormAttributes,
    kFrameAttributes,
    kFramesetAttributes,
    kH1Attributes,
    kH2Attributes,
    kH3Attributes,
    kH4Attributes,
    kH5Attributes,
    kH6Attributes,
    kHeadAttributes,
    kHrAttributes,
    kHtmlAttributes,
    kIAttributes,
    kIframeAttributes,
    nullptr,  // ilayer
    kImgAttributes,
    kInputAttributes,
    kInsAttributes,
    kIsindexAttributes,
    kKbdAttributes,
    nullptr,  // keygen
    kLabelAttributes,
    nullptr,  // layer
    kLegendAttributes,
    kLiAttributes,
    kLinkAttributes,
    kListingAttributes,
    kMapAttributes,
    nullptr,  // marquee
    kMenuAttributes,
    kMetaAttributes,
    nullptr,  // multicol
    nullptr,  // nobr
    nullptr,  // noembed
    kNoframesAttributes,
    nullptr,  // nolayer
    nullptr,  // nosave
    kNoscriptAttributes,
    kObjectAttributes,
    kOlAttributes,
    kOptgroupAttributes,
    kOptionAttributes,
    kPAttributes,
    kParamAttributes,
    kPlaintextAttributes,
    kPreAttributes,
    kQAttributes,
    kRbAttributes,
    kRbcAttributes,
    kRpAttributes,
    kRtAttributes,
    kRtcAttributes,
    kRubyAttributes,
    kSAttributes,
    kSampAttributes,
    kScriptAttributes,
    kSelectAttributes,
    nullptr,  // server
    nullptr,  // servlet
    kSmallAttributes,
    nullptr,  // spacer
    kSpanAttributes,
    kStrikeAttributes,
    kStrongAttributes,
    kStyleAttributes,
    kSubAttributes,
    kSupAttributes,
    kTableAttributes,
    kTbodyAttributes,
    kTdAttributes,
    kTextareaAttributes,
    kTfootAttributes,
    kThAttributes,
    kTheadAttributes,
    kTitleAttributes,
    kTrAttributes,
    kTtAttributes,
    kUAttributes,
    kUlAttributes,
    kVarAttributes,
    nullptr,  // wbr
    kXmpAttributes,
    kNextidAttributes,
};
// clang-format on

static_assert(std::size(kListsByTagId) == 120, "tag ids run from 1 to 119");

// A pair's versions are never 0, so 0 marks an attribute the list lacks.
constexpr AttributeVersionRows buildRows() {
  // Ties the table to kListedTagIds, so a new element id means changing both together or the build
  // stops.
  static_assert(std::size(kListsByTagId) == kListedTagIds);
  // The braces zero every cell, which the loop depends on: a cell still at 0 is one that no pair
  // has filled.
  AttributeVersionRows rows{};
  for (std::size_t tag = 0; tag < std::size(kListsByTagId); ++tag) {
    // A missing list and a list without the attribute both leave zeros in the row. This flag keeps
    // them apart; the answers differ, as attributeVersionsOn shows.
    rows.hasList[tag] = kListsByTagId[tag] != nullptr;
    // The null test has to come first, since ids such as 0 and 5 have no list to read. The end
    // marker is tested before its pair is used, so it never writes a cell.
    for (const AttributeVersion* pair = kListsByTagId[tag]; pair && pair->id != Unknown; ++pair) {
      // Kept in its full type until after the range check. Narrowed first, a mask such as 0x10001
      // would become 0x1 and pass unnoticed.
      const VersionMask versions = pair->versions;
      // The rows are built for a constexpr variable, so reaching this throw is a compile error and
      // nothing is thrown at run time. A 0 is refused because it would read as an absent
      // attribute. The widest mask above, 0x1fff, fits easily.
      if (versions == 0 || versions > 0xffff) throw "a pair's versions must fit a row";
      // Indexed by tag id, then attribute id: tag 1 with Name is the cell that receives 0x7ff from
      // kAAttributes.
      uint16_t& cell = rows.versions[tag][std::size_t(pair->id)];
      // Were a list to hold {Id, 0x700} and later {Id, 0xffc}, the cell would keep 0x700, the same
      // answer versionsInList gives.
      if (cell == 0) cell = uint16_t(versions);  // the first pair counts, as in a scan
    }
  }
  return rows;
}

}  // namespace

// Gives null for id 0, for an element without a list such as id 5, and for ids from 120 up. The
// pointer leads to constant static data that nobody frees; a caller walks it until the Unknown id.
const AttributeVersion* attributeListFor(uint32_t tagId) {
  // The id is unsigned, so this one comparison covers both ends of the range.
  return tagId < std::size(kListsByTagId) ? kListsByTagId[tagId] : nullptr;
}

// Scans for the first pair with the id. From kHeadAttributes, Id gives 0x700 and Class gives 0. A
// null list gives 0 as well, so a caller that must tell no list from no pair has to test the
// pointer itself.
VersionMask versionsInList(const AttributeVersion* list, AttributeId id) {
  if (!list) return 0;
  // Relies on the end marker to stop. Asking for Unknown itself gives 0, because the loop ends
  // before that entry is compared.
  for (; list->id != Unknown; ++list) {
    if (list->id == id) return list->versions;
  }
  return 0;
}

// Computed at compile time, so there is no start-up work and no initialisation order to mind. The
// lists stay the one place to edit. A row trades space for speed: Align on h1 is one indexed read
// that yields 0x6da, with no scan of the pairs.
constexpr AttributeVersionRows kAttributeVersionRows = buildRows();

}  // namespace quarv
