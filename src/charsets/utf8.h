// UTF-8 decoding and encoding with the program's own validity rules: overlong
// forms, values above U+10FFFF and the noncharacters U+FFFE and U+FFFF are
// errors, while the three-byte forms of surrogate code points are accepted
// (they round-trip text that came from unpaired UTF-16 surrogates).
#pragma once

#include <cstdint>

namespace quarv {

struct ByteSource;
struct ByteSink;

struct Utf8Decoded {
  int32_t value;    // the code point, what was decoded before an error, or -1 at the end
  uint32_t length;  // bytes consumed, the lead byte included
  bool error;
};

// Decodes the sequence that starts with the lead byte (-1 meaning the end of
// input). The continuation bytes come from a zero-terminated string, where a
// zero byte or a byte that is not a continuation ends the sequence unconsumed.
Utf8Decoded decodeUtf8(int lead, const char* continuation);
// The same with continuation bytes read from a byte source; a byte that breaks
// the sequence is given back to the source.
Utf8Decoded decodeUtf8(int lead, ByteSource* source);

struct Utf8Encoded {
  uint32_t length;  // bytes of the form; 0 for values of 2^31 and above
  bool error;       // U+FFFE, U+FFFF, above U+10FFFF
};

// Builds the form of c (up to six bytes) in the buffer when one is given, and
// sends it to the sink when one is given and c is valid.
Utf8Encoded encodeUtf8(uint32_t c, char* buffer, ByteSink* sink);

// Decodes the character at bytes[0]; c becomes U+FFFD on error. Returns the
// bytes consumed beyond the first: the next character starts at result + 1.
uint32_t getUtf8(const char* bytes, uint32_t* c);
// Writes the form of c, or EF BF BD for a character that has none, and returns
// the position after it. The buffer needs room for four bytes.
char* putUtf8(char* buffer, uint32_t c);

}  // namespace quarv
