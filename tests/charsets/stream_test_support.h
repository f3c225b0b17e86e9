// Helpers shared by the stream tests: running characters through an
// OutputStream into memory and bytes through an InputStream.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "charsets/encoding_names.h"
#include "charsets/input_stream.h"
#include "charsets/output_stream.h"
#include "document/document.h"

namespace quarv::test {

// The bytes an OutputStream writes for the characters.
inline std::string encodeChars(const std::vector<uint32_t>& chars, Encoding encoding,
                               Newline newline = Newline::Lf, bool withBom = false) {
  char* data = nullptr;
  std::size_t size = 0;
  std::FILE* file = open_memstream(&data, &size);
  OutputStream* out = newOutputStream(file, encoding, int(newline));
  if (withBom) writeBom(out);
  for (uint32_t c : chars) putChar(c, out);
  releaseOutputStream(out);
  std::string bytes(data, size);
  std::free(data);
  return bytes;
}

// Every character a buffer InputStream delivers for the bytes.
inline std::vector<int32_t> decodeBytes(std::string_view bytes, Encoding encoding,
                                        Document* doc = nullptr) {
  TextBuffer text;
  initTextBuffer(&text, bytes.data(), uint32_t(bytes.size()));
  InputStream* in = newBufferInputStream(streamSetupFor(doc), &text, encoding);
  std::vector<int32_t> chars;
  for (int32_t c = readChar(in); c != -1; c = readChar(in)) chars.push_back(c);
  closeInputStream(in);
  return chars;
}

}  // namespace quarv::test
