/*
 * One table ties each encoding code to its option name and, where there is one, its charset name,
 * and linear scans answer lookups in both directions. The strings are literals, so returned
 * pointers stay valid for the whole run.
 */
#include "charsets/encoding_names.h"

#include <iterator>

#include "base/string_helpers.h"

namespace quarv {
namespace {

struct EncodingNameEntry {
  Encoding code;
  const char* charsetName;  // null where no charset name exists
  const char* optionName;
};

// The order matters for nothing but readability; lookups scan it.
constexpr EncodingNameEntry kEncodingNames[] = {
    {Encoding::Ascii, "us-ascii", "ascii"},     {Encoding::Latin0, "iso-8859-15", "latin0"},
    {Encoding::Latin1, "iso-8859-1", "latin1"}, {Encoding::Utf8, "utf-8", "utf8"},
    {Encoding::Mac, "macintosh", "mac"},        {Encoding::Win1252, "windows-1252", "win1252"},
    {Encoding::Ibm858, "ibm00858", "ibm858"},   {Encoding::Utf16le, "utf-16", "utf16le"},
    {Encoding::Utf16be, "utf-16", "utf16be"},   {Encoding::Utf16, "utf-16", "utf16"},
    {Encoding::Big5, "big5", "big5"},           {Encoding::ShiftJis, "shift_jis", "shiftjis"},
    {Encoding::Iso2022, nullptr, "iso2022"},    {Encoding::Raw, nullptr, "raw"},
};
// Both sides are 14 now; a new enumerator before Count without a row here stops the build.
static_assert(std::size(kEncodingNames) == std::size_t(Encoding::Count));

// Null for a code without a row, such as Count, so callers test the result before using it.
const EncodingNameEntry* entryFor(Encoding code) {
  for (const auto& entry : kEncodingNames)
    if (entry.code == code) return &entry;
  return nullptr;
}

}  // namespace

const char* charsetName(Encoding encoding) {
  const EncodingNameEntry* entry = entryFor(encoding);
  // A missing row and a null charset name both end here, so callers never receive null.
  return entry && entry->charsetName ? entry->charsetName : "unknown";
}

const char* encodingName(Encoding encoding) {
  const EncodingNameEntry* entry = entryFor(encoding);
  return entry ? entry->optionName : "unknown";
}

// Only option names match: "UTF8" gives Utf8, while "utf-8" gives nullopt.
std::optional<Encoding> encodingByName(std::string_view name) {
  for (const auto& entry : kEncodingNames)
    if (equalsNoCase(name, entry.optionName)) return entry.code;
  return std::nullopt;
}

}  // namespace quarv
