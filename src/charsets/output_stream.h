// Character output: every byte the program writes, markup and messages alike,
// leaves through an OutputStream that applies the newline style and encodes
// each character for a ByteSink. The stream never escapes or substitutes: a
// character the encoding cannot carry is left out (the printer, which can ask
// canEncodeChar, decides beforehand whether to write a reference instead).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "charsets/byte_sink.h"
#include "charsets/encoding.h"
#include "charsets/encoding_names.h"

namespace quarv {

struct OutputStream {
  Encoding encoding = Encoding::Raw;
  int isoState = 0;  // ISO-2022 escape-sequence state, 0 to 5
  int newline = 0;   // a Newline code
  bool keepFile = false;
  ByteSink sink;
};

OutputStream* newOutputStream(std::FILE* file, Encoding encoding, int newline);
// Frees the stream and closes its file unless keepFile is set. Null and the
// shared standard-error stream are left alone.
void releaseOutputStream(OutputStream* stream);
// Frees a stream without closing its file; for streams over files the caller
// closes itself.
void freeOutputStream(OutputStream* stream);
// While a stream is buffered its bytes reach the file in large blocks; they
// are all there once buffering stops or the stream is freed or released. The
// shared standard-error stream is never buffered.
void startBuffering(OutputStream* stream);
void stopBuffering(OutputStream* stream);
// The process-wide stream on standard error (ascii), made on first use; its
// line ends follow the newline option of the document that writes to it.
OutputStream* standardErrorStream();

// putChar's general path: newlines and everything that needs encoding.
void putEncodedChar(uint32_t c, OutputStream* stream);

// Writes one character. Printable ASCII is its own byte in every encoding but
// UTF-16 and the ISO-2022 escape states, so most of markup is written here.
inline void putChar(uint32_t c, OutputStream* stream) {
  if (c >= 32 && c < 128 && !isUtf16Encoding(stream->encoding) && stream->isoState == 0)
    stream->sink.putByte(c);
  else
    putEncodedChar(c, stream);
}
// True when every ASCII character but the newline is its own byte in the
// stream, whatever came before it: in all encodings but UTF-16 and ISO-2022,
// where an escape changes how the bytes after it are written.
inline bool writesAsciiAsBytes(const OutputStream* stream) {
  return !isUtf16Encoding(stream->encoding) && stream->encoding != Encoding::Iso2022;
}
// Writes the characters in turn, as putChar would; runs of printable ASCII
// go to the sink whole.
void putChars(const uint32_t* chars, std::size_t count, OutputStream* stream);
// putSpaces' general path.
void putSpacesSlowly(std::size_t count, OutputStream* stream);
// Writes count spaces, as putChars would.
inline void putSpaces(std::size_t count, OutputStream* stream) {
  if (writesAsciiAsBytes(stream) && count <= 256) {
    if (char* out = stream->sink.room(count)) {
      std::memset(out, ' ', count);
      stream->sink.commit(count);
      return;
    }
  }
  putSpacesSlowly(count, stream);
}
// Writes a newline in the stream's style, as putChar would.
inline void putNewline(OutputStream* stream) {
  if (stream->newline == int(Newline::Lf) && writesAsciiAsBytes(stream))
    stream->sink.putByte('\n');
  else
    putEncodedChar('\n', stream);
}
// Writes U+FEFF for the UTF-8 and UTF-16 encodings, nothing otherwise.
void writeBom(OutputStream* stream);

// True when putChar writes c in the encoding rather than leaving it out.
// Values of 128 to 255 count as carried by ascii: they pass through as bytes,
// which keeps the UTF-8 bytes of message texts intact on the error stream.
bool canEncodeChar(uint32_t c, Encoding encoding);

}  // namespace quarv
