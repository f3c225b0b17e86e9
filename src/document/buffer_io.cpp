// Parsing from bytes in memory and saving into a sink: the same stages as
// for files, over a borrowed buffer and over a C stream whose writes go to
// the sink, so every byte passes through exactly the code a file's does.
#include <cstdint>
#include <cstdio>

#include "base/text_buffer.h"
#include "charsets/input_stream.h"
#include "charsets/output_stream.h"
#include "config/option_store.h"
#include "document/document.h"
#include "document/stages.h"

namespace quarv {
namespace {

using Sink = void (*)(void* user, const char* bytes, std::size_t length);

struct SinkTarget {
  Sink sink;
  void* user;
};

ssize_t writeToSink(void* cookie, const char* bytes, std::size_t length) {
  auto* target = static_cast<SinkTarget*>(cookie);
  if (length) target->sink(target->user, bytes, length);
  return ssize_t(length);
}

constexpr std::size_t kSinkBufferSize = 64 * 1024;

}  // namespace

int parseBufferStage(Document* doc, const void* bytes, std::size_t length) {
  if (!doc || (!bytes && length) || length > UINT32_MAX) return kStatusInvalid;
  doc->fileTimes = FileTimes{};
  TextBuffer buffer;
  initTextBuffer(&buffer, bytes, uint32_t(length));
  InputStream* in = newBufferInputStream(streamSetupFor(doc), &buffer,
                                         getOptionEncoding(doc, OptionId::InputEncoding));
  const int status = parseStreamStage(doc, in);
  closeInputStream(in);
  return status;
}

int saveSinkStage(Document* doc, Sink sink, void* user) {
  if (!doc || !sink) return kStatusInvalid;
  SinkTarget target{sink, user};
  const cookie_io_functions_t functions{nullptr, writeToSink, nullptr, nullptr};
  std::FILE* file = fopencookie(&target, "wb", functions);
  if (!file) return kStatusCannotOpen;
  std::setvbuf(file, nullptr, _IOFBF, kSinkBufferSize);
  OutputStream* out = newOutputStream(file, getOptionEncoding(doc, OptionId::OutputEncoding),
                                      int(getOptionInt(doc, OptionId::Newline)));
  const int status = saveStreamStage(doc, out);
  std::fclose(file);
  freeOutputStream(out);
  return status;
}

}  // namespace quarv
