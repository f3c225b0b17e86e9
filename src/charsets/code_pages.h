// Single-byte code pages: Windows-1252 (also used to repair bytes 128-159 met
// in other encodings and numeric references in that range), Mac OS Roman in
// its form with the euro sign, IBM 858 and the ISO-8859-15 differences from
// ISO-8859-1.
#pragma once

#include <cstdint>

namespace quarv {

// Code points of the bytes 0x80 to 0x9F; 0 where the byte is undefined.
extern const uint32_t kWin1252Table[32];
// Code points of the bytes 0x80 to 0xFF.
extern const uint32_t kMacRomanTable[128];
extern const uint32_t kIbm858Table[128];

struct CodePageDifference {
  uint8_t byte;
  uint32_t codePoint;
};
// The eight bytes where ISO-8859-15 differs from ISO-8859-1.
extern const CodePageDifference kLatin0Differences[8];

// Decoding. decodeWin1252 maps 128 to 159 (0 when undefined) and returns any
// other value unchanged; the others take a byte and map 128 to 255.
uint32_t decodeWin1252(uint32_t c);
uint32_t decodeMacRoman(uint32_t byte);
uint32_t decodeIbm858(uint32_t byte);
uint32_t decodeLatin0(uint32_t byte);

// Encoding: the byte that stands for c, or -1 when the code page lacks it.
int encodeWin1252(uint32_t c);
int encodeMacRoman(uint32_t c);
int encodeIbm858(uint32_t c);
// ISO-8859-1 characters displaced by the differences (such as U+00A4, whose
// byte means the euro sign here) are lacking too.
int encodeLatin0(uint32_t c);

}  // namespace quarv
