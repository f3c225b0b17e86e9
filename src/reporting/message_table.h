// The message catalogue: the text of every message code, general and
// accessibility alike, as one table in its fixed order. Codes are looked up
// by a linear search, so the first entry of a code is the one used.
#pragma once

#include <span>

namespace quarv {

struct MessageEntry {
  int code;
  const char* format;  // null only in the closing entry
};

// Every entry in table order, without the closing entry (which follows the
// last one in memory, so the table can also be walked up to a null format).
std::span<const MessageEntry> messageTable();

}  // namespace quarv
