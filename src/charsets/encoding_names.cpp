#include "charsets/encoding_names.h"

#include <iterator>

#include "base/string_helpers.h"

namespace quarv {
namespace {

struct EncodingNameEntry {
  int code;
  const char* charsetName;  // null where no charset name exists
  const char* optionName;
};

// The order matters for nothing but readability; lookups scan it.
constexpr EncodingNameEntry kEncodingNames[] = {
    {1, "us-ascii", "ascii"},  {2, "iso-8859-15", "latin0"}, {3, "iso-8859-1", "latin1"},
    {4, "utf-8", "utf8"},      {6, "macintosh", "mac"},      {7, "windows-1252", "win1252"},
    {8, "ibm00858", "ibm858"}, {9, "utf-16", "utf16le"},     {10, "utf-16", "utf16be"},
    {11, "utf-16", "utf16"},   {12, "big5", "big5"},         {13, "shift_jis", "shiftjis"},
    {5, nullptr, "iso2022"},   {0, nullptr, "raw"},
};
static_assert(std::size(kEncodingNames) == std::size_t(Encoding::Count));

const EncodingNameEntry* entryFor(int code) {
  for (const auto& entry : kEncodingNames)
    if (entry.code == code) return &entry;
  return nullptr;
}

}  // namespace

const char* charsetName(int code) {
  const EncodingNameEntry* entry = entryFor(code);
  return entry && entry->charsetName ? entry->charsetName : "unknown";
}

const char* encodingName(int code) {
  const EncodingNameEntry* entry = entryFor(code);
  return entry ? entry->optionName : "unknown";
}

int encodingByName(std::string_view name) {
  for (const auto& entry : kEncodingNames)
    if (equalsNoCase(name, entry.optionName)) return entry.code;
  return -1;
}

}  // namespace quarv
