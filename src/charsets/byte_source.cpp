#include "charsets/byte_source.h"

namespace quarv {
namespace {

// Stands in for a missing file or buffer; it never holds a byte, so reading
// never changes it.
TextBuffer noBytes;

}  // namespace

void initFileSource(ByteSource* source, std::FILE* file) {
  if (!file) {
    initBufferSource(source, nullptr);
    return;
  }
  freeTextBuffer(&source->pushedBack);
  source->kind = ByteSource::Kind::File;
  source->file = file;
  source->text = nullptr;
  source->sawEnd = false;
}

void initBufferSource(ByteSource* source, TextBuffer* text) {
  freeTextBuffer(&source->pushedBack);
  source->kind = ByteSource::Kind::Buffer;
  source->file = nullptr;
  source->text = text ? text : &noBytes;
  source->sawEnd = false;
}

void closeByteSource(ByteSource* source, bool closeFile) {
  freeTextBuffer(&source->pushedBack);
  if (closeFile && source->kind == ByteSource::Kind::File && source->file)
    std::fclose(source->file);
  source->file = nullptr;
  source->kind = ByteSource::Kind::Buffer;
  source->text = &noBytes;
}

}  // namespace quarv
