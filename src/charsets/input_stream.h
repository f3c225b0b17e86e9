// InputStream: characters out of bytes. Everything the program reads passes
// through here: the bytes of a ByteSource are decoded in one of the fourteen
// encodings, newlines are folded to LF, tabs expanded, control characters
// dropped, vendor code pages mapped to Unicode and undecodable bytes repaired
// or dropped with a warning. The stream tracks the line and column of the next
// character and lets its reader push characters back.
//
// Characters are code points, except that big5 and shiftjis double-byte
// characters are delivered as lead byte * 256 + trail byte, and iso2022 bytes
// read in double-byte mode with bit 7 set; the output stream turns these raw
// values back into the same bytes.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <vector>

#include "base/text_buffer.h"
#include "charsets/byte_source.h"
#include "charsets/encoding.h"

namespace quarv {

class Reporter;

// What a stream needs from the document it is read for.
struct StreamSetup {
  Reporter* reporter = nullptr;  // bad characters and encoding mismatches; may be null
  uint32_t tabSize = 8;          // columns between tab stops; a tab expands to the next
  bool keepTabs = false;         // a tab is a character of XML content
};

struct InputStream {
  int isoState = 0;  // ISO-2022: 0 ASCII, 1 ESC, 2 ESC $, 3 ESC $ (, 4 ESC (, 5 double-byte
  std::vector<int32_t> pushback;  // characters given back; the last one is read first
  int pendingSpaces = 0;          // spaces still owed for a tab
  uint32_t lastColumn = 0;        // column before the last character taken from the source
  uint32_t column = 1;            // position of the next character
  uint32_t line = 1;
  Encoding encoding = Encoding::Raw;
  bool fromBuffer = false;
  bool keepsBytes = false;        // raw input: bytes from 0x80 up are delivered as kept bytes
  bool keptAny = false;           // such a byte was delivered
  bool nulIsReplacement = false;  // NUL is delivered as U+FFFD instead of dropped
  ByteSource source;
  StreamSetup setup;

  // A decoded unit read ahead of its turn (the one after a carriage return or
  // after an unpaired high surrogate). It still gets all the processing of a
  // unit fresh from the source.
  static constexpr int32_t kNoUnit = -2;
  int32_t lookahead = kNoUnit;

  bool hasPushback() const { return !pushback.empty(); }
};

InputStream* newFileInputStream(const StreamSetup& setup, std::FILE* file, Encoding encoding);
// The stream reads the buffer in place from its next position on; the buffer
// must outlive the stream.
InputStream* newBufferInputStream(const StreamSetup& setup, TextBuffer* buffer, Encoding encoding);
// Frees the stream; its byte source is released separately by closeByteSource.
void freeInputStream(InputStream* stream);
// closeByteSource without closing the file, then freeInputStream: the caller
// that opened a file closes it.
void closeInputStream(InputStream* stream);

// Switches the decoding, as when a byte-order mark announces the encoding.
void setStreamEncoding(InputStream* stream, Encoding encoding);

// readChar's general path: pushed-back characters, tabs, newlines, control
// characters and everything that needs decoding.
int32_t readDecodedChar(InputStream* stream);

// The next character, or -1 at the end. A printable ASCII byte means itself
// in every encoding but UTF-16 and the ISO-2022 escape states, so most bytes
// of markup are taken here without the general path.
inline int32_t readChar(InputStream* stream) {
  if (!isUtf16Encoding(stream->encoding) && stream->pushback.empty() &&
      stream->pendingSpaces == 0 && stream->lookahead == InputStream::kNoUnit &&
      stream->isoState == 0) {
    const int b = stream->source.getByte();
    if (b >= 32 && b < 128) {
      stream->lastColumn = stream->column++;
      return b;
    }
    if (b >= 0) stream->source.ungetByte(b);
  }
  return readDecodedChar(stream);
}
// Reads printable ASCII characters for as long as `take` accepts them, with
// the same effect as that many readChar calls; the first character refused
// stays unread. Reads nothing while readChar would need its general path
// (pushback, a tab's spaces, a read-ahead unit, UTF-16, ISO-2022 states).
// Returns how many characters were taken.
template <typename Take>
inline uint32_t readAsciiRun(InputStream* stream, Take take) {
  if (isUtf16Encoding(stream->encoding) || !stream->pushback.empty() ||
      stream->pendingSpaces != 0 || stream->lookahead != InputStream::kNoUnit ||
      stream->isoState != 0)
    return 0;
  uint32_t count = 0;
  for (;;) {
    const int b = stream->source.getByte();
    if (b < 32 || b >= 128 || !take(char(b))) {
      if (b >= 0) stream->source.ungetByte(b);
      break;
    }
    ++count;
  }
  if (count > 0) {
    stream->column += count;
    stream->lastColumn = stream->column - 1;
  }
  return count;
}
// Gives a character back to be read again; -1 is ignored.
void ungetChar(int32_t c, InputStream* stream);
// Consumes a byte-order mark at the start of the input and returns the
// encoding it announces (warning when that differs from the stream's); none
// when there is no mark.
std::optional<Encoding> readBom(InputStream* stream);
// True when nothing at all is left to read.
bool isEndOfInput(const InputStream* stream);

}  // namespace quarv
