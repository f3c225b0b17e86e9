/*
 * Maps charset names onto encodings through one constant table and judges whether a name suits an
 * output encoding. encodingByCharsetName scans the table and charsetNameFits builds on it, so a
 * name added to the table takes effect in both.
 */
#include "charsets/charset_aliases.h"

#include "base/string_helpers.h"
#include "charsets/encoding.h"

namespace quarv {
namespace {

// One spelling of a charset name. An encoding has a row per spelling and can be found only through
// its rows.
struct CharsetAlias {
  const char* name;
  Encoding encoding;
};

// The names in common use for each encoding; lookups scan the table.
constexpr CharsetAlias kCharsetAliases[] = {
    {"utf-8", Encoding::Utf8},
    {"utf8", Encoding::Utf8},
    {"unicode-1-1-utf-8", Encoding::Utf8},
    {"us-ascii", Encoding::Ascii},
    {"ascii", Encoding::Ascii},
    {"ansi_x3.4-1968", Encoding::Ascii},
    {"iso-8859-1", Encoding::Latin1},
    {"iso8859-1", Encoding::Latin1},
    {"iso_8859-1", Encoding::Latin1},
    {"iso-ir-100", Encoding::Latin1},
    {"latin1", Encoding::Latin1},
    {"latin-1", Encoding::Latin1},
    {"l1", Encoding::Latin1},
    {"windows-1252", Encoding::Win1252},
    {"cp1252", Encoding::Win1252},
    {"x-cp1252", Encoding::Win1252},
    {"iso-8859-15", Encoding::Latin0},
    {"iso8859-15", Encoding::Latin0},
    {"iso_8859-15", Encoding::Latin0},
    {"latin-9", Encoding::Latin0},
    {"latin9", Encoding::Latin0},
    {"latin0", Encoding::Latin0},
    {"l9", Encoding::Latin0},
    {"macintosh", Encoding::Mac},
    {"mac", Encoding::Mac},
    {"x-mac-roman", Encoding::Mac},
    {"csmacintosh", Encoding::Mac},
    {"ibm858", Encoding::Ibm858},
    {"ibm00858", Encoding::Ibm858},
    {"cp858", Encoding::Ibm858},
    {"cp00858", Encoding::Ibm858},
    {"shift_jis", Encoding::ShiftJis},
    {"shift-jis", Encoding::ShiftJis},
    {"sjis", Encoding::ShiftJis},
    {"x-sjis", Encoding::ShiftJis},
    {"windows-31j", Encoding::ShiftJis},
    {"ms_kanji", Encoding::ShiftJis},
    {"csshiftjis", Encoding::ShiftJis},
    {"big5", Encoding::Big5},
    {"big-5", Encoding::Big5},
    {"csbig5", Encoding::Big5},
    {"iso-2022-jp", Encoding::Iso2022},
    {"csiso2022jp", Encoding::Iso2022},
    {"utf-16", Encoding::Utf16},
    {"utf-16le", Encoding::Utf16le},
    {"utf-16be", Encoding::Utf16be},
};

}  // namespace

std::optional<Encoding> encodingByCharsetName(std::string_view name) {
  // The whole name must match a row, and spaces are not dropped: "UTF-8" finds the utf-8 row,
  // while the same name with a space after it finds none. The first match wins, so a name repeated
  // with another encoding would have no effect.
  for (const CharsetAlias& alias : kCharsetAliases)
    if (equalsNoCase(name, alias.name)) return alias.encoding;
  return std::nullopt;
}

bool charsetNameFits(std::string_view name, Encoding encoding) {
  const std::optional<Encoding> named = encodingByCharsetName(name);
  // A name outside the table fits no encoding, so callers cannot tell it from a known name that
  // does not fit.
  if (!named) return false;
  // "latin1" fits Latin1 but not Latin0, while "utf-16le" also fits Utf16be, since the UTF-16
  // forms count as one here.
  return *named == encoding || (isUtf16Encoding(*named) && isUtf16Encoding(encoding));
}

}  // namespace quarv
