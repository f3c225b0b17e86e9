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

  // Whether readChar may take bytes straight from the source: nothing given
  // back, no tab's spaces or read-ahead unit owed, and an encoding in which
  // a printable ASCII byte means itself (not UTF-16, no ISO-2022 escape
  // state). Kept up to date by every function below that changes one of
  // those, so that the hot paths test one flag.
  bool inPlace = false;

  bool hasPushback() const { return !pushback.empty(); }
};

// Sets inPlace from the fields it stands for.
inline void refreshInPlace(InputStream* stream) {
  stream->inPlace = !isUtf16Encoding(stream->encoding) && stream->pushback.empty() &&
                    stream->pendingSpaces == 0 && stream->lookahead == InputStream::kNoUnit &&
                    stream->isoState == 0;
}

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

// True while readChar takes bytes straight from the source (see inPlace).
inline bool readsInPlace(const InputStream* stream) {
  return stream->inPlace;
}
// The bytes ahead, for a reader that takes characters straight from them
// while readsInPlace holds; empty otherwise. Which bytes mean characters of
// their own is the reader's to know (printable ASCII in every such
// encoding); the run is consumed with takeInputRun.
inline ByteRun peekInputRun(InputStream* stream) {
  return readsInPlace(stream) ? stream->source.peekRun() : ByteRun{};
}
// Consumes the first `bytes` bytes of the run, which hold `chars` characters
// on the current line (no line break, tab or dropped control among them),
// with the effect of that many readChar calls.
inline void takeInputRun(InputStream* stream, uint32_t bytes, uint32_t chars) {
  stream->source.skipRun(bytes);
  if (chars > 0) {
    stream->column += chars;
    stream->lastColumn = stream->column - 1;
  }
}

// Consumes a line feed that is the first byte of the run, with the effect
// of a readChar call.
inline void takeInputNewline(InputStream* stream) {
  stream->source.skipRun(1);
  stream->lastColumn = stream->column;
  ++stream->line;
  stream->column = 1;
}

// The next character, or -1 at the end. A printable ASCII byte means itself
// in every encoding but UTF-16 and the ISO-2022 escape states, so most bytes
// of markup are taken here without the general path.
inline int32_t readChar(InputStream* stream) {
  const ByteRun run = peekInputRun(stream);
  if (run.size > 0 && run.data[0] >= 32 && run.data[0] < 128) {
    takeInputRun(stream, 1, 1);
    return run.data[0];
  }
  return readDecodedChar(stream);
}
// The next character without taking it, when it is a printable ASCII byte
// that readChar would take in place; -1 when readChar must be asked. Not
// taking the character leaves the stream as reading it and giving it back
// would, for everything read after it.
inline int32_t peekAsciiChar(InputStream* stream) {
  const ByteRun run = peekInputRun(stream);
  if (run.size == 0 || run.data[0] < 32 || run.data[0] >= 128) return -1;
  stream->lastColumn = stream->column;
  return run.data[0];
}
// Reads printable ASCII characters for as long as `take` accepts them, with
// the same effect as that many readChar calls; the first character refused
// stays unread. Reads nothing while readChar would need its general path
// (pushback, a tab's spaces, a read-ahead unit, UTF-16, ISO-2022 states).
// Returns how many characters were taken.
template <typename Take>
inline uint32_t readAsciiRun(InputStream* stream, Take take) {
  uint32_t count = 0;
  for (;;) {
    const ByteRun run = peekInputRun(stream);
    uint32_t taken = 0;
    while (taken < run.size && run.data[taken] >= 32 && run.data[taken] < 128 &&
           take(char(run.data[taken])))
      ++taken;
    takeInputRun(stream, taken, taken);
    count += taken;
    if (taken == 0 || taken < run.size) return count;
  }
}
// Gives a character back to be read again; -1 is ignored. The column goes
// back to that of the character read last.
void ungetChar(int32_t c, InputStream* stream);
// Consumes a byte-order mark at the start of the input and returns the
// encoding it announces (warning when that differs from the stream's); none
// when there is no mark.
std::optional<Encoding> readBom(InputStream* stream);
// True when nothing at all is left to read.
inline bool isEndOfInput(const InputStream* stream) {
  return stream->pushback.empty() && stream->pendingSpaces == 0 &&
         stream->lookahead == InputStream::kNoUnit && stream->source.isEnd();
}

}  // namespace quarv
