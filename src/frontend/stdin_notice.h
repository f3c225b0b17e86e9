// The line shown before standard input is read from a terminal, where the
// program would otherwise seem to hang.
#pragma once

#include <cstdio>

namespace quarv {

// Writes the notice to `out` when standard input is a terminal.
void noticeTerminalInput(std::FILE* out, bool filesProcessed);
// The notice's text, one line with its newline.
const char* terminalInputNotice(bool filesProcessed);

}  // namespace quarv
