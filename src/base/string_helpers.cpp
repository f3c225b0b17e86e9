/*
 * Copies, appends, compares, searches, folds and formats null-terminated bytes, settling null
 * pointers before a byte is read. The four three-way comparisons share one template, which stops
 * at the first difference, at a common terminator or at a byte bound. The case-insensitive search
 * runs one of them at each position. Callers must supply enough room for copyStringTo and
 * appendString, which take no size.
 */
#include "base/string_helpers.h"

#include <cstdio>
#include <cstring>

#include "base/ascii.h"
#include "base/memory.h"

namespace quarv {
namespace {

// The byte as a signed 8-bit value, which orders bytes above 127 before ASCII.
int signedByte(char c) {
  return static_cast<signed char>(c);
}

int signOf(int difference) {
  return difference > 0 ? 1 : difference < 0 ? -1 : 0;
}

int foldByte(char c) {
  return toLowerAscii(static_cast<unsigned char>(c));
}

// Shared by the four comparisons: n bounds the bytes looked at.
template <bool kIgnoreCase>
int compareBounded(const char* a, const char* b, std::size_t n) {
  if (!a || !b) return a == b ? 0 : a ? 1 : -1;
  for (std::size_t i = 0; i < n; ++i) {
    const bool differ = kIgnoreCase ? foldByte(a[i]) != foldByte(b[i]) : a[i] != b[i];
    // Folding decides whether the bytes differ, but the bytes as they stand give the sign:
    // ignoring case, "B" against "a" gives 66 - 97 and so -1, though b follows a once folded.
    if (differ) return signOf(signedByte(a[i]) - signedByte(b[i]));
    if (a[i] == '\0') return 0;
  }
  return 0;
}

template <int (*kFold)(int)>
char* foldInPlace(char* s) {
  if (!s) return s;
  for (char* p = s; *p; ++p) *p = static_cast<char>(kFold(static_cast<unsigned char>(*p)));
  return s;
}

}  // namespace

char* copyString(const char* s) {
  if (!s) return nullptr;
  const std::size_t length = std::strlen(s);
  auto* copy = static_cast<char*>(allocMemory(length + 1));
  std::memcpy(copy, s, length + 1);
  return copy;
}

char* copyStringN(const char* s, std::size_t n) {
  if (!s || n == 0) return nullptr;
  // Counted by hand because s need not have a terminator within its first n bytes, which strlen
  // would require.
  std::size_t length = 0;
  while (length < n && s[length]) ++length;
  auto* copy = static_cast<char*>(allocMemory(length + 1));
  std::memcpy(copy, s, length);
  copy[length] = '\0';
  return copy;
}

std::size_t copyStringBounded(char* dst, const char* src, std::size_t size) {
  if (!dst || !src) return size;
  if (size == 0) return 0;
  std::size_t copied = 0;
  while (copied + 1 < size && src[copied]) {
    dst[copied] = src[copied];
    ++copied;
  }
  dst[copied] = '\0';
  // With size 4, "abc" returns 1, the byte the terminator takes, while "abcd" stops after three
  // bytes with the d left over and returns 0.
  return src[copied] ? 0 : size - copied;
}

std::size_t copyStringTo(char* dst, const char* src) {
  if (!dst) return 0;
  if (!src) {
    *dst = '\0';
    return 0;
  }
  const std::size_t length = std::strlen(src);
  std::memcpy(dst, src, length + 1);
  return length;
}

std::size_t appendString(char* dst, const char* src) {
  if (!dst) return 0;
  // A null src only rewrites the terminator already there, so dst keeps its text and 0 comes back.
  return copyStringTo(dst + std::strlen(dst), src);
}

std::size_t stringLength(const char* s) {
  return s ? std::strlen(s) : 0;
}

int compareStrings(const char* a, const char* b) {
  return compareBounded<false>(a, b, static_cast<std::size_t>(-1));
}

int compareStringsNoCase(const char* a, const char* b) {
  return compareBounded<true>(a, b, static_cast<std::size_t>(-1));
}

int compareStringsN(const char* a, const char* b, std::size_t n) {
  // Tested before the pointers, so a null equals any string when n is 0.
  return n == 0 ? 0 : compareBounded<false>(a, b, n);
}

int compareStringsNoCaseN(const char* a, const char* b, std::size_t n) {
  return n == 0 ? 0 : compareBounded<true>(a, b, n);
}

bool equalsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (foldByte(a[i]) != foldByte(b[i])) return false;
  return true;
}

const char* findSubstringN(const char* text, std::size_t length, const char* pattern) {
  if (!text || !pattern) return nullptr;
  const std::size_t patternLength = std::strlen(pattern);
  if (patternLength > length) return nullptr;
  // With length 5 and a 2-byte pattern, p runs from 0 to 3. memcmp does not stop at null bytes, so
  // text must have length readable bytes.
  for (std::size_t p = 0; p + patternLength <= length; ++p)
    if (std::memcmp(text + p, pattern, patternLength) == 0) return text + p;
  return nullptr;
}

const char* findSubstringNoCase(const char* text, const char* pattern) {
  if (!text || !pattern) return nullptr;
  const std::size_t patternLength = std::strlen(pattern);
  for (const char* p = text;; ++p) {
    // Compared before the end test, so an empty pattern matches even in an empty text. The
    // comparison stops at the terminator of p and does not read beyond it.
    if (compareStringsNoCaseN(p, pattern, patternLength) == 0) return p;
    if (*p == '\0') return nullptr;
  }
}

char* toLowerInPlace(char* s) {
  return foldInPlace<toLowerAscii>(s);
}
char* toUpperInPlace(char* s) {
  return foldInPlace<toUpperAscii>(s);
}

std::size_t formatString(char* buffer, std::size_t size, const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  const std::size_t length = formatStringV(buffer, size, format, args);
  va_end(args);
  return length;
}

std::size_t formatStringV(char* buffer, std::size_t size, const char* format, std::va_list args) {
  if (!buffer || size == 0) return 0;
  if (!format) {
    buffer[0] = '\0';
    return 0;
  }
  const int wanted = std::vsnprintf(buffer, size, format, args);
  buffer[size - 1] = '\0';
  if (wanted < 0) {
    buffer[0] = '\0';
    return 0;
  }
  // vsnprintf reports the length the full text needs: with size 8, a result of 8 or of 12 means
  // the text was cut, and 7 is returned.
  return static_cast<std::size_t>(wanted) < size ? static_cast<std::size_t>(wanted) : size - 1;
}

}  // namespace quarv
