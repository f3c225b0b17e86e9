/*
 * Checks the conversion between single bytes and Unicode characters for four code pages, in both
 * directions. Chosen samples fix the decoders to known values, and a round trip over the bytes
 * above ASCII then ties each encoder to its decoder. The two directions signal failure
 * differently: a decoder returns 0 for an undefined byte, an encoder returns -1 for a character
 * the page lacks.
 */
#include "charsets/code_pages.h"

#include <gtest/gtest.h>

#include <set>

namespace quarv {
namespace {

struct Sample {
  uint32_t (*decode)(uint32_t);
  uint32_t byte;
  uint32_t codePoint;
};

// The five zeros are the bytes that Windows-1252 leaves undefined: 0x81, 0x8D, 0x8F, 0x90 and
// 0x9D.
constexpr Sample kSamples[] = {
    {decodeWin1252, 0x80, 0x20AC},  {decodeWin1252, 0x93, 0x201C},  {decodeWin1252, 0x9F, 0x0178},
    {decodeWin1252, 0x81, 0},       {decodeWin1252, 0x8D, 0},       {decodeWin1252, 0x8F, 0},
    {decodeWin1252, 0x90, 0},       {decodeWin1252, 0x9D, 0},       {decodeMacRoman, 0x80, 0x00C4},
    {decodeMacRoman, 0x8E, 0x00E9}, {decodeMacRoman, 0xDB, 0x20AC}, {decodeMacRoman, 0xF0, 0xF8FF},
    {decodeMacRoman, 0xFF, 0x02C7}, {decodeMacRoman, 0xCA, 0x00A0}, {decodeMacRoman, 0xD2, 0x201C},
    {decodeIbm858, 0x80, 0x00C7},   {decodeIbm858, 0xB0, 0x2591},   {decodeIbm858, 0xD5, 0x20AC},
    {decodeIbm858, 0xFF, 0x00A0},   {decodeIbm858, 0x9E, 0x00D7},   {decodeIbm858, 0xCD, 0x2550},
    {decodeLatin0, 0xA4, 0x20AC},   {decodeLatin0, 0xBE, 0x0178},   {decodeLatin0, 0xA5, 0x00A5},
};

TEST(CodePages, DecodeThePublishedMappings) {
  for (const Sample& sample : kSamples)
    EXPECT_EQ(sample.decode(sample.byte), sample.codePoint) << std::hex << sample.byte;
}

TEST(CodePages, LeaveAsciiAlone) {
  for (uint32_t c = 0; c < 128; ++c) {
    EXPECT_EQ(decodeMacRoman(c), c);
    EXPECT_EQ(decodeIbm858(c), c);
    EXPECT_EQ(decodeLatin0(c), c);
    EXPECT_EQ(decodeWin1252(c), c);
  }
  EXPECT_EQ(decodeWin1252(0xE9), 0xE9u);  // only 128 to 159 are mapped
}

TEST(CodePages, FullTablesMapEveryByteToADistinctNonAsciiCharacter) {
  for (const uint32_t* table : {kMacRomanTable, kIbm858Table}) {
    // A set drops duplicates, so 128 elements from 128 entries prove them distinct. The smallest
    // being at least 0xA0 rules out zeros, ASCII and the C1 controls.
    std::set<uint32_t> seen(table, table + 128);
    EXPECT_EQ(seen.size(), 128u);
    EXPECT_GE(*seen.begin(), 0xA0u);
  }
}

struct Codec {
  const char* name;
  uint32_t (*decode)(uint32_t);
  int (*encode)(uint32_t);
  // Both ends are included. For Windows-1252 the range stops at 0x9F, since the bytes above it
  // equal Latin-1 and have a test of their own.
  uint32_t first, last;  // the bytes the code page defines above ASCII
};

constexpr Codec kCodecs[] = {
    {"win1252", decodeWin1252, encodeWin1252, 0x80, 0x9F},
    {"mac", decodeMacRoman, encodeMacRoman, 0x80, 0xFF},
    {"ibm858", decodeIbm858, encodeIbm858, 0x80, 0xFF},
    {"latin0", decodeLatin0, encodeLatin0, 0xA0, 0xFF},
};

TEST(CodePages, EncodingInvertsDecodingForEveryDefinedByte) {
  for (const Codec& codec : kCodecs) {
    for (uint32_t byte = codec.first; byte <= codec.last; ++byte) {
      const uint32_t c = codec.decode(byte);
      // A decoded 0 names no character, so there is nothing to encode back.
      if (c == 0) continue;  // undefined in Windows-1252
      EXPECT_EQ(codec.encode(c), int(byte)) << codec.name << " " << std::hex << byte;
    }
  }
}

TEST(CodePages, EncodingRefusesCharactersTheCodePageLacks) {
  struct Missing {
    int (*encode)(uint32_t);
    uint32_t c;
  };
  // 0xA4 is missing from Latin-0 because that byte now means 0x20AC. 0x0141 would turn into 0x41,
  // the letter A, if an encoder merely kept the low byte, and 0x81 must not slip through as its
  // own byte in Windows-1252.
  constexpr Missing kMissing[] = {
      {encodeWin1252, 0x81},  {encodeWin1252, 0x4E00}, {encodeMacRoman, 0x4E00},
      {encodeMacRoman, 0xA4}, {encodeIbm858, 0x0131},  {encodeIbm858, 0x20AD},
      {encodeLatin0, 0xA4},   {encodeLatin0, 0xBC},    {encodeLatin0, 0x4E00},
      {encodeLatin0, 0x0141},
  };
  for (const Missing& missing : kMissing)
    EXPECT_EQ(missing.encode(missing.c), -1) << std::hex << missing.c;
}

TEST(CodePages, Windows1252CarriesLatin1AboveTheC1Range) {
  // From 0xA0 up the character and its byte are the same number; 0x20AC has to be looked up among
  // the bytes below that.
  EXPECT_EQ(encodeWin1252(0xE9), 0xE9);
  EXPECT_EQ(encodeWin1252(0xA0), 0xA0);
  EXPECT_EQ(encodeWin1252(0x20AC), 0x80);
}

}  // namespace
}  // namespace quarv
