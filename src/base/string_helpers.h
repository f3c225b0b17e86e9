// Byte-string helpers used throughout the core in place of the C library's.
// Strings are null-terminated bytes; a null pointer is accepted everywhere.
// Case-insensitive operations fold ASCII letters only. Copies are allocated
// with allocMemory and released with freeMemory.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <initializer_list>
#include <string_view>

namespace quarv {

// A new copy; null for a null s.
char* copyString(const char* s);
// A new string of at most n bytes of s; null when s is null or n is 0.
char* copyStringN(const char* s, std::size_t n);
// Copies at most size - 1 bytes and terminates dst. Returns size minus the
// bytes copied, or 0 when src had to be cut; size when dst or src is null.
std::size_t copyStringBounded(char* dst, const char* src, std::size_t size);
// Copies src with its terminator; returns the length copied.
std::size_t copyStringTo(char* dst, const char* src);
// Appends src to the string in dst; returns the length appended.
std::size_t appendString(char* dst, const char* src);
// 0 for a null s.
std::size_t stringLength(const char* s);

// Comparisons return 0 when equal, otherwise 1 or -1 by the first differing
// bytes taken as signed 8-bit values; the case-insensitive forms find the
// first difference after folding but take the sign from the bytes as they
// stand. A null string equals only another null and orders before any string.
int compareStrings(const char* a, const char* b);
int compareStringsNoCase(const char* a, const char* b);
// The same over at most the first n bytes; 0 when n is 0.
int compareStringsN(const char* a, const char* b, std::size_t n);
int compareStringsNoCaseN(const char* a, const char* b, std::size_t n);

// Equality ignoring ASCII case, for names already held as views.
bool equalsNoCase(std::string_view a, std::string_view b);

// A cheap hash of a name's length and end bytes, for the small tables of the
// names a page met last; 0 for an empty name.
inline std::size_t nameEndsHash(std::string_view name) {
  if (name.empty()) return 0;
  const auto first = static_cast<unsigned char>(name.front());
  const auto last = static_cast<unsigned char>(name.back());
  return first * 7 ^ last * 13 ^ name.size() * 29;
}
// Whether the word equals one of the words, ignoring ASCII case.
inline bool equalsAnyNoCase(std::string_view word, std::initializer_list<std::string_view> words) {
  for (std::string_view candidate : words)
    if (equalsNoCase(word, candidate)) return true;
  return false;
}

// The first position from 0 to length - stringLength(pattern) where the
// pattern matches exactly; null if none.
const char* findSubstringN(const char* text, std::size_t length, const char* pattern);
// The first position in text where the pattern matches ignoring case; null if none.
const char* findSubstringNoCase(const char* text, const char* pattern);

// Fold the ASCII letters of s in place; return s.
char* toLowerInPlace(char* s);
char* toUpperInPlace(char* s);

// printf-style formatting of at most size - 1 characters. The byte at
// size - 1 is always set to 0, so the result is terminated even when cut.
// Returns the length of the text left in the buffer.
[[gnu::format(printf, 3, 4)]] std::size_t formatString(char* buffer, std::size_t size,
                                                       const char* format, ...);
[[gnu::format(printf, 3, 0)]] std::size_t formatStringV(char* buffer, std::size_t size,
                                                        const char* format, std::va_list args);

}  // namespace quarv
