// The check mode of the command line: each input is run through the whole
// pipeline into memory and its output compared with its own bytes; nothing
// is written.
#pragma once

namespace quarv {

struct Document;

struct CheckOutcome {
  bool processed = false;  // the input was read and parsed
  bool differs = false;    // the cleaned output is not the input's bytes
};

// Checks the file at path, or standard input for a null path. Options
// changed for this input are undone, as after a save.
CheckOutcome checkInput(Document* doc, const char* path);

}  // namespace quarv
