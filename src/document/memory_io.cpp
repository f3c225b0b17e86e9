#include "document/memory_io.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "base/text_buffer.h"
#include "charsets/encoding.h"
#include "charsets/input_stream.h"
#include "charsets/output_stream.h"
#include "config/config_file.h"
#include "document/document.h"

namespace quarv {
namespace {

// Buffers address at most 4 GB; the rest of a longer input is not read.
uint32_t bufferLength(std::size_t length) {
  return length > UINT32_MAX ? UINT32_MAX : uint32_t(length);
}

}  // namespace

int parseBytes(Document* doc, const void* bytes, std::size_t length) {
  if (!doc || (!bytes && length)) return kStatusInvalid;
  TextBuffer buffer;
  initTextBuffer(&buffer, bytes, bufferLength(length));
  InputStream* in =
      newBufferInputStream(doc, &buffer, int(getOptionInt(doc, OptionId::InputEncoding)));
  const int status = parseStream(doc, in);
  closeInputStream(in);
  return status;
}

int saveToString(Document* doc, std::string* text) {
  if (!doc || !text) return kStatusInvalid;
  char* data = nullptr;
  std::size_t size = 0;
  std::FILE* file = open_memstream(&data, &size);
  if (!file) return kStatusCannotOpen;
  OutputStream* out = newOutputStream(file, int(getOptionInt(doc, OptionId::OutputEncoding)),
                                      int(getOptionInt(doc, OptionId::Newline)));
  const int status = saveStream(doc, out);
  freeOutputStream(out);
  std::fclose(file);
  text->assign(data, size);
  std::free(data);
  return status;
}

int loadConfigBytes(Document* doc, const void* bytes, std::size_t length) {
  if (!doc || (!bytes && length)) return kStatusInvalid;
  TextBuffer buffer;
  initTextBuffer(&buffer, bytes, bufferLength(length));
  InputStream* in = newBufferInputStream(doc, &buffer, int(Encoding::Raw));
  const int status = readConfigStream(doc, in);
  closeInputStream(in);
  return status;
}

}  // namespace quarv
