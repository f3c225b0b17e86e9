// Multi-column rows for the help and configuration tables: each column's
// text is cut into lines of at most its width, preferably at a space, and
// the rows are printed until every column is used up.
#pragma once

#include <array>
#include <cstddef>
#include <cstdio>
#include <string>
#include <tuple>

namespace quarv {

// The next line of a column of the given width. The text advances past the
// line (and past the space it was cut at) and becomes null when nothing is
// left; a null text gives an empty line.
std::string nextColumnLine(const char** text, std::size_t width);

// Prints rows with format, which takes one %s per column, while any column
// has text left.
template <std::size_t N>
void printColumns(std::FILE* out, const char* format, const std::array<std::size_t, N>& widths,
                  std::array<const char*, N> texts) {
  auto anyLeft = [&] {
    for (const char* text : texts)
      if (text) return true;
    return false;
  };
  while (anyLeft()) {
    std::array<std::string, N> lines;
    for (std::size_t i = 0; i < N; ++i) lines[i] = nextColumnLine(&texts[i], widths[i]);
    std::apply([&](const auto&... line) { std::fprintf(out, format, line.c_str()...); }, lines);
  }
}

}  // namespace quarv
