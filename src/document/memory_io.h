// The pipeline over bytes in memory: parse from a buffer, save into a string,
// read configuration settings from a buffer. Used by the fuzz targets and the
// tests, which have no files to hand.
#pragma once

#include <cstddef>
#include <string>

namespace quarv {

struct Document;

// Parses the bytes in the input-encoding option's encoding; the parse status.
int parseBytes(Document* doc, const void* bytes, std::size_t length);
// Saves the document (output passes, printing, option restore) into text,
// which is replaced; the save status.
int saveToString(Document* doc, std::string* text);
// Reads configuration lines from the bytes as a file would be read: 1 when a
// setting was rejected, else 0.
int loadConfigBytes(Document* doc, const void* bytes, std::size_t length);

}  // namespace quarv
