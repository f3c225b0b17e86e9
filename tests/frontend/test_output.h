// Runs one of the documentation writers on a temporary stream and returns
// what it wrote.
#pragma once

#include <cstdio>
#include <string>

namespace quarv::test {

template <typename Write>
std::string captured(Write write) {
  std::FILE* stream = std::tmpfile();
  if (!stream) return "<no temporary file>";
  write(stream);
  std::string text;
  std::rewind(stream);
  char chunk[4096];
  for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, stream)) > 0;)
    text.append(chunk, got);
  std::fclose(stream);
  return text;
}

}  // namespace quarv::test
