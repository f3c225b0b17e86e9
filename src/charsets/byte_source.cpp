/*
 * Sets up, refills, peeks into and closes a source that reads a C file stream through a window or
 * a TextBuffer in place. Setting up and closing drop the bytes given back, so none carry over into
 * the next input. A source with nothing to read points at one shared empty buffer, so text is not
 * null for a buffer source.
 */
#include "charsets/byte_source.h"

#include <algorithm>

namespace quarv {
namespace {

// Stands in for a missing file or buffer; it never holds a byte, so reading
// never changes it.
TextBuffer noBytes;

}  // namespace

bool ByteSource::refill() {
  if (!window) window = std::make_unique_for_overwrite<uint8_t[]>(kWindowSize);
  windowNext = 0;
  windowSize = uint32_t(readFileBytes(window.get(), kWindowSize, file));
  if (windowSize == 0) sawEnd = true;
  return windowSize > 0;
}

void initFileSource(ByteSource* source, std::FILE* file) {
  if (!file) {
    initBufferSource(source, nullptr);
    return;
  }
  freeTextBuffer(&source->pushedBack);
  source->kind = ByteSource::Kind::File;
  source->file = file;
  source->text = nullptr;
  // The window's block is kept for reuse and only its positions are reset. A file set earlier is
  // not closed.
  source->windowNext = source->windowSize = 0;
  source->sawEnd = false;
}

void initBufferSource(ByteSource* source, TextBuffer* text) {
  freeTextBuffer(&source->pushedBack);
  source->kind = ByteSource::Kind::Buffer;
  source->file = nullptr;
  source->window.reset();
  source->windowNext = source->windowSize = 0;
  source->text = text ? text : &noBytes;
  source->sawEnd = false;
}

std::string peekBytes(ByteSource* source, std::size_t limit) {
  std::string bytes;
  if (source->kind == ByteSource::Kind::Buffer) {
    const TextBuffer* text = source->text;
    if (text->next < text->size)
      bytes.assign(reinterpret_cast<const char*>(text->data) + text->next,
                   std::min<std::size_t>(limit, text->size - text->next));
    return bytes;
  }
  bytes.reserve(limit);
  // Reading "abcd" gives back d, c, b, a. If b ended one window and c began the next, d and c step
  // the new window back to 0, while b and a go on the stack, where a is read first.
  for (int byte; bytes.size() < limit && (byte = source->getByte()) >= 0;)
    bytes.push_back(char(byte));
  // Given back last first: the pushed-back bytes are a stack.
  for (std::size_t i = bytes.size(); i-- > 0;)
    source->ungetByte(static_cast<unsigned char>(bytes[i]));
  return bytes;
}

void closeByteSource(ByteSource* source, bool closeFile) {
  freeTextBuffer(&source->pushedBack);
  if (closeFile && source->kind == ByteSource::Kind::File && source->file)
    std::fclose(source->file);
  // What remains is an empty buffer source, so a second call finds no file to close.
  source->file = nullptr;
  source->window.reset();
  source->windowNext = source->windowSize = 0;
  source->kind = ByteSource::Kind::Buffer;
  source->text = &noBytes;
}

}  // namespace quarv
