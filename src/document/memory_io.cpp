#include "document/memory_io.h"

#include <cstdint>

#include "base/text_buffer.h"
#include "charsets/encoding.h"
#include "charsets/input_stream.h"
#include "config/config_file.h"
#include "document/document.h"

namespace quarv {
namespace {

// Buffers address at most 4 GB; the rest of a longer input is not read.
uint32_t bufferLength(std::size_t length) {
  return length > UINT32_MAX ? UINT32_MAX : uint32_t(length);
}

}  // namespace

int loadConfigBytes(Document* doc, const void* bytes, std::size_t length) {
  if (!doc || (!bytes && length)) return kStatusInvalid;
  TextBuffer buffer;
  initTextBuffer(&buffer, bytes, bufferLength(length));
  InputStream* in = newBufferInputStream(streamSetupFor(doc), &buffer, Encoding::Raw);
  const int status = readConfigStream(optionsOf(doc), in);
  closeInputStream(in);
  return status;
}

}  // namespace quarv
