// Writing lines held in the line form to an output stream.
#pragma once

#include <cstddef>

namespace quarv {

struct OutputStream;

// Writes the characters of count bytes of line form, as putChar would write
// each of them. Bytes the stream writes as they stand go into its buffer as
// a run; the rest is decoded and encoded for the stream. The text must have
// 15 readable bytes past count, as the line buffer has.
void writeLineForm(const char* text, std::size_t count, OutputStream* out);

// Writes a whole line: the spaces of its indentation, count bytes of line
// form, the tail character unless it is 0, and a newline, as putChar would
// write each of them. The text must have 15 readable bytes past count.
void writeLine(std::size_t spaces, const char* text, std::size_t count, char tail,
               OutputStream* out);

}  // namespace quarv
