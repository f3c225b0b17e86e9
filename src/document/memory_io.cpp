#include "document/memory_io.h"

#include <cstdint>

#include "base/text_buffer.h"
#include "charsets/encoding.h"
#include "charsets/input_stream.h"
#include "config/config_file.h"
#include "document/document.h"

namespace quarv {

int loadConfigBytes(Document* doc, const void* bytes, std::size_t length) {
  // Like parseBuffer, more than a buffer can hold is refused, not cut short.
  if (!doc || (!bytes && length) || length > UINT32_MAX) return kStatusInvalid;
  TextBuffer buffer;
  initTextBuffer(&buffer, bytes, uint32_t(length));
  InputStream* in = newBufferInputStream(streamSetupFor(doc), &buffer, Encoding::Raw);
  const int status = readConfigStream(optionsOf(doc), in);
  closeInputStream(in);
  return status;
}

}  // namespace quarv
