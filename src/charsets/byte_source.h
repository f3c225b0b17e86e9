// ByteSource: the bytes under an InputStream, read one at a time from a C file
// stream (a file or standard input) or from a TextBuffer in memory. Both kinds
// can give bytes back: a file source keeps them on a stack (last in, first
// out); a buffer source steps its read position back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "base/file_io.h"
#include "base/text_buffer.h"

namespace quarv {

struct ByteSource {
  enum class Kind : uint8_t { File, Buffer };

  Kind kind = Kind::Buffer;
  std::FILE* file = nullptr;   // file sources
  TextBuffer pushedBack;       // file sources: bytes given back
  TextBuffer* text = nullptr;  // buffer sources: the bytes, read from text->next on
  bool sawEnd = false;         // file sources: a read met the end of the file

  // The next byte 0 to 255, or -1 at the end.
  int getByte() {
    if (kind == Kind::Buffer) return text->next < text->size ? text->data[text->next++] : -1;
    if (pushedBack.size) return popByte(&pushedBack);
    const int byte = readFileByte(file);
    if (byte == EOF) {
      sawEnd = true;
      return -1;
    }
    return byte;
  }

  // A buffer source ignores the value: the byte before the read position is
  // the one that was read.
  void ungetByte(int byte) {
    if (kind == Kind::Buffer) {
      if (text->next > 0) --text->next;
    } else if (byte >= 0) {
      appendByte(&pushedBack, uint8_t(byte));
    }
  }

  // True when no byte is left. A file source knows only after a read has met
  // the end of the file (the stream's end-of-file indicator, kept here so the
  // check costs no library call per byte).
  bool isEnd() const {
    if (kind == Kind::Buffer) return text->next >= text->size;
    return pushedBack.size == 0 && sawEnd;
  }
};

// A null file or buffer gives a source without bytes.
void initFileSource(ByteSource* source, std::FILE* file);
// The source reads the buffer in place; the buffer must outlive it.
void initBufferSource(ByteSource* source, TextBuffer* text);
// Up to `limit` of the next bytes; they stay in place and are read again.
std::string peekBytes(ByteSource* source, std::size_t limit);
// Releases the bytes given back and, when asked, closes a file source's file.
void closeByteSource(ByteSource* source, bool closeFile = false);

}  // namespace quarv
