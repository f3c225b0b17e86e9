/*
 * Picks one of two fixed texts and writes it only if standard input is a terminal, so piped input
 * gets no notice.
 */
#include "frontend/stdin_notice.h"

#include <unistd.h>

namespace quarv {

const char* terminalInputNotice(bool filesProcessed) {
  return filesProcessed
             ? "quarv: reading standard input (end it with Ctrl-D); options after the last file "
               "start a new input\n"
             : "quarv: reading standard input (end it with Ctrl-D)\n";
}

void noticeTerminalInput(std::FILE* out, bool filesProcessed) {
  if (!isatty(STDIN_FILENO)) return;
  std::fputs(terminalInputNotice(filesProcessed), out);
  // Flushed so that the line shows before reading blocks.
  std::fflush(out);
}

}  // namespace quarv
