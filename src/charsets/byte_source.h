// ByteSource: the bytes under an InputStream, read from a C file stream (a
// file or standard input) or from a TextBuffer in memory. A file source reads
// ahead into a window of its own, so that both kinds can hand out the bytes
// that follow as a run read in place. Both kinds can give bytes back: a
// buffer source steps its read position back; a file source steps back in
// its window when the byte given back is the one read there last, and keeps
// any other on a stack (last in, first out).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "base/file_io.h"
#include "base/text_buffer.h"

namespace quarv {

// Bytes readable in place; empty when none are (see ByteSource::peekRun).
struct ByteRun {
  const uint8_t* data = nullptr;
  uint32_t size = 0;
};

struct ByteSource {
  enum class Kind : uint8_t { File, Buffer };
  static constexpr uint32_t kWindowSize = 64 * 1024;

  Kind kind = Kind::Buffer;
  std::FILE* file = nullptr;          // file sources
  TextBuffer pushedBack;              // file sources: bytes given back outside the window
  std::unique_ptr<uint8_t[]> window;  // file sources: bytes read ahead of the stream
  uint32_t windowNext = 0;            // the next byte of the window to read
  uint32_t windowSize = 0;
  TextBuffer* text = nullptr;  // buffer sources: the bytes, read from text->next on
  bool sawEnd = false;         // file sources: a read met the end of the file

  // The next byte 0 to 255, or -1 at the end.
  int getByte() {
    if (kind == Kind::Buffer) return text->next < text->size ? text->data[text->next++] : -1;
    if (pushedBack.size) return popByte(&pushedBack);
    if (windowNext < windowSize) return window[windowNext++];
    return refill() ? window[windowNext++] : -1;
  }

  // A buffer source ignores the value: the byte before the read position is
  // the one that was read.
  void ungetByte(int byte) {
    if (kind == Kind::Buffer) {
      if (text->next > 0) --text->next;
    } else if (byte >= 0) {
      if (pushedBack.size == 0 && windowNext > 0 && window[windowNext - 1] == uint8_t(byte))
        --windowNext;
      else
        appendByte(&pushedBack, uint8_t(byte));
    }
  }

  // The bytes that follow, to be read in place and consumed with skipRun;
  // empty at the end and while bytes given back are pending. An empty run at
  // the end of a file counts as a read that met it.
  ByteRun peekRun() {
    if (kind == Kind::Buffer) return {text->data + text->next, text->size - text->next};
    if (pushedBack.size) return {};
    if (windowNext == windowSize && !refill()) return {};
    return {window.get() + windowNext, windowSize - windowNext};
  }
  // Consumes the first count bytes of the run peekRun gave.
  void skipRun(uint32_t count) {
    if (kind == Kind::Buffer)
      text->next += count;
    else
      windowNext += count;
  }

  // True when no byte is left. A file source knows only after a read has met
  // the end of the file (the stream's end-of-file indicator, kept here so the
  // check costs no library call per byte).
  bool isEnd() const {
    if (kind == Kind::Buffer) return text->next >= text->size;
    return pushedBack.size == 0 && windowNext == windowSize && sawEnd;
  }

 private:
  // Reads the next window of a file; false, noting the end, when none is left.
  bool refill();
};

// A null file or buffer gives a source without bytes.
void initFileSource(ByteSource* source, std::FILE* file);
// The source reads the buffer in place; the buffer must outlive it.
void initBufferSource(ByteSource* source, TextBuffer* text);
// Up to `limit` of the next bytes; they stay in place and are read again.
std::string peekBytes(ByteSource* source, std::size_t limit);
// Releases the bytes given back and read ahead and, when asked, closes a file
// source's file. Bytes read ahead are lost to the file's other readers.
void closeByteSource(ByteSource* source, bool closeFile = false);

}  // namespace quarv
